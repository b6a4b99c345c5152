// Dialog units: the window's layout is given in units of its font, a quarter of the average character
// width across and an eighth of the character height down, so that it grows with the font.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

struct DialogUnits {
    int baseX = 0;  // average width of the font's letters, in pixels
    int baseY = 0;  // height of the font, in pixels

    // The base units of `font`, measured as dialog templates measure them: the 52 letters' width.
    static DialogUnits Of(const QFont& font);

    int X(int du) const { return MulDivRound(du, baseX, 4); }
    int Y(int du) const { return MulDivRound(du, baseY, 8); }
    QRect Rect(int x, int y, int width, int height) const { return {X(x), Y(y), X(width), Y(height)}; }

    // a * b / c rounded half away from zero, for a, b >= 0 and c > 0.
    static int MulDivRound(int a, int b, int c) { return (a * b + c / 2) / c; }
};

// Gives `dialog` the font its layout is measured in (the desktop's font at 8 points, the size the
// dialogs were laid out for) and returns its dialog units.
DialogUnits UseDialogFont(QWidget& dialog);
