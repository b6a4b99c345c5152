/*
 * Derives a dialog's base units from the metrics of its font.
 */
#include "platform/gui_dialog_units.h"

#include <QFontMetrics>
#include <QWidget>

DialogUnits DialogUnits::Of(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Rounds the average to nearest: 351 / 26 = 13, (13 + 1) / 2 = 7.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

DialogUnits UseDialogFont(QWidget& dialog) {
    QFont font = dialog.font();
    font.setPointSize(8);
    dialog.setFont(font);
    return DialogUnits::Of(font);
}
