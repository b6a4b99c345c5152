#include "app/units.h"

#include <QLocale>

#include <charconv>
#include <iterator>

namespace {

// One decimal, rounded as printf rounds in the C locale (to_chars: whatever LC_NUMERIC says), with the
// locale's decimal separator but the digits 0-9 that every other figure of the window has (Qt's %1 and
// %n write them in every language): an Arabic locale's own digits would mix with them. No group
// separator, as "1023.9 KiB" always read.
QString OneDecimal(double value) {
    char text[32];
    const auto [end, error] =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 1);
    QString figure = QString::fromLatin1(text, error == std::errc() ? end - text : 0);
    const QLocale locale;
    if (locale.zeroDigit() == QLatin1String("0")) {
        figure.replace(u'.', locale.decimalPoint());
    }
    return figure;
}

}  // namespace

QString Units::Bytes(std::int64_t bytes) {
    const ScaledBytes scaled = ScaleBytes(bytes);
    // A count of bytes as it stands, without a group separator: at most four digits.
    if (scaled.unit == 0) {
        return tr("%1 B").arg(bytes);
    }
    const QString value = OneDecimal(scaled.value);
    switch (scaled.unit) {
        case 1:
            return tr("%1 KiB").arg(value);
        case 2:
            return tr("%1 MiB").arg(value);
        case 3:
            return tr("%1 GiB").arg(value);
        case 4:
            return tr("%1 TiB").arg(value);
        case 5:
            return tr("%1 PiB").arg(value);
        default:
            return tr("%1 EiB").arg(value);
    }
}

QString Units::Duration(std::int64_t seconds) {
    if (seconds < 60) {
        return tr("%1 s").arg(seconds);
    }
    if (seconds < 3600) {
        return tr("%1 min %2 s").arg(QString::number(seconds / 60), QString::number(seconds % 60));
    }
    return tr("%1 h %2 min")
        .arg(QString::number(seconds / 3600),
             QStringLiteral("%1").arg(seconds / 60 % 60, 2, 10, QLatin1Char('0')));
}

QString Units::Percent(int percent) {
    return tr("%1 %").arg(percent);
}

QString Units::Figure(std::int64_t sent, const ProgressFigure& figure) {
    if (!figure.percent) {
        return Bytes(sent);
    }
    //: A byte count and the percentage of the file it is: "512.0 MiB, 73 %".
    return tr("%1, %2").arg(Bytes(sent), Percent(*figure.percent));
}

QString Units::BriefFigure(std::int64_t sent, const ProgressFigure& figure) {
    return figure.percent ? Percent(*figure.percent) : Bytes(sent);
}
