// The desktop's language for the window, its dialogs and notices, and for the buttons and menus Qt draws
// itself. Under the C or POSIX locale nothing is loaded: the program speaks its English source, byte for
// byte, as a gettext program does.
#pragma once

#include <QTranslator>

#include <cstddef>

class Translations {
public:
    // Installs the catalogues for the system locale's languages (QLocale::uiLanguages: LANGUAGE first,
    // then the locale) into the application, unless messages are in the C locale. After
    // QCoreApplication exists; GUI thread.
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    QTranslator m_qt;
    QTranslator m_ours;
    bool m_qtInstalled = false;
    bool m_oursInstalled = false;
};

// A sentence with a count: English says "1 file" with the first; the second is the "%n files" text
// whose plural forms the catalogues give for every other count and language.
inline QString OneOrMany(std::size_t n, const QString& one, const QString& many) {
    return n == 1 ? one : many;
}

// A menu label as a button without mnemonics says it: without its '&', whether it marks a letter of the
// word or, as East Asian labels do, stands in "(&E)" after it; "&&" is a '&' of the text.
QString WithoutMnemonic(const QString& label);
