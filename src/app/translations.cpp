#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Whether messages are in the C locale, found as gettext finds their locale: LC_ALL, else LC_MESSAGES,
// else LANG; none set is C. Qt would take LANGUAGE even then.
bool MessagesInCLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) {
            return value == "C" || value == "POSIX" || value.startsWith("C.");
        }
    }
    return true;
}

}  // namespace

Translations::Translations() {
    if (MessagesInCLocale())
        return;
    const QLocale locale = QLocale::system();
    // Halvane's catalogues are built in (the package needs nothing else at run time); Qt's come with
    // Debian's qt6-translations-l10n, and a missing one only leaves Qt's own buttons in English.
    m_oursInstalled =
        m_ours.load(locale, QStringLiteral("halvane"), QStringLiteral("_"), QStringLiteral(":/i18n")) &&
        QCoreApplication::installTranslator(&m_ours);
    m_qtInstalled = m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                    QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations() {
    if (m_oursInstalled)
        QCoreApplication::removeTranslator(&m_ours);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
}

QString WithoutMnemonic(const QString& label) {
    QString plain;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == u'(' && i + 3 < label.size() && label[i + 1] == u'&' && label[i + 2] != u'&' &&
            label[i + 3] == u')') {
            i += 3;
        } else if (label[i] == u'&' && i + 1 < label.size()) {
            plain += label[++i];
        } else if (label[i] != u'&') {
            plain += label[i];
        }
    }
    return plain.trimmed();
}
