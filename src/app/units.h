// Byte counts, durations and percentages as the window shows them, worded in the desktop's language:
// the units and their order from the catalogues, the decimal separator from the locale (QLocale's
// default). Under the C locale with no catalogue: "512 B", "1.5 KiB", "3 min 20 s", "73 %". GUI thread.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

#include "sharing/transfer_progress.h"

class Units {
    Q_DECLARE_TR_FUNCTIONS(Units)

public:
    // "512 B", "1.5 KiB", "512.0 MiB", "8.0 EiB" (binary units, one decimal).
    static QString Bytes(std::int64_t bytes);
    // Whole seconds: "45 s", "3 min 20 s", "2 h 05 min".
    static QString Duration(std::int64_t seconds);
    // "73 %".
    static QString Percent(int percent);
    // What the "Sent" cell draws of `sent` with its figure: "512.0 MiB, 73 %", or the count alone.
    static QString Figure(std::int64_t sent, const ProgressFigure& figure);
    // What a narrow "Sent" cell draws instead: the percentage, or the count where there is none.
    static QString BriefFigure(std::int64_t sent, const ProgressFigure& figure);
};
