// The user list's Status column in the desktop's language. The rows keep the stored word ("Enabled",
// "Whitelist", "Disabled", as user.txt and every decision read it); only what is drawn is translated.
#pragma once

#include <QCoreApplication>
#include <QStyledItemDelegate>

// The stored `status` as the owner reads it; an unknown word as it is.
QString StatusWord(const QString& status);

class StatusWords : public QStyledItemDelegate {
    Q_DECLARE_TR_FUNCTIONS(StatusWords)

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
