/*
 * Translates at drawing time: the delegate passes string cells through StatusWord and leaves other
 * value types to Qt's own formatting, so the model's data stays as stored.
 */
#include "app/status_words.h"

#include "sharing/user_rows.h"

QString StatusWord(const QString& status) {
    if (status == QLatin1String(STATUS_ENABLED))
        return StatusWords::tr("Enabled");
    if (status == QLatin1String(STATUS_WHITELIST))
        return StatusWords::tr("Whitelist");
    if (status == QLatin1String(STATUS_DISABLED))
        return StatusWords::tr("Disabled");
    return status;
}

QString StatusWords::displayText(const QVariant& value, const QLocale& locale) const {
    return value.typeId() == QMetaType::QString ? StatusWord(value.toString())
                                                : QStyledItemDelegate::displayText(value, locale);
}
