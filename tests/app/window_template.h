// The main window's controls against the rectangles of its template, for checks that hold under
// whatever fonts the desktop has: a text that fits keeps its rectangle, one that needs more room widens
// by exactly that, and the window grows by the most any text needs, the lists and the field with it.
// Measured from the controls' own size hints at the window's font, never from one font's pixels.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "app/link_static.h"
#include "app/receiving_panel.h"
#include "app/share_dlg.h"
#include "platform/gui_dialog_units.h"

// A control of the window and the rectangle its template gives it, in dialog units.
struct TemplatePlace {
    const char* name;
    QWidget* control;  // null when the window has none there
    QRect rect;
};

// The window's own label (not a link) whose top left corner is at `at`, in dialog units; null if none.
inline QLabel* LabelAt(QWidget& dlg, const DialogUnits& du, QPoint at) {
    for (QLabel* label : dlg.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (dynamic_cast<CLinkStatic*>(label) == nullptr && label->pixmap().isNull() &&
            label->pos() == QPoint(du.X(at.x()), du.Y(at.y()))) {
            return label;
        }
    }
    return nullptr;
}

// The texts that start where the template puts them and widen to the right: the labels of the two
// lists and of the field, and the receiving switch.
inline std::vector<TemplatePlace> LeftTexts(CShareDlg& dlg, const DialogUnits& du) {
    return {{"label of the user list", LabelAt(dlg, du, {11, 8}), {11, 8, 400, 8}},
            {"label of the file list", LabelAt(dlg, du, {11, 86}), {11, 86, 400, 8}},
            {"label of the URL field", LabelAt(dlg, du, {11, 187}), {11, 187, 278, 8}},
            {"receiving switch", dlg.m_receiving->Switch(), {11, 244, 66, 10}}};
}

// `rect` in dialog units, in pixels.
inline QRect Pixels(const DialogUnits& du, QRect rect) {
    return du.Rect(rect.x(), rect.y(), rect.width(), rect.height());
}

// What `place`'s text needs beyond its rectangle's width, in pixels; 0 when it fits.
inline int ExtraWidth(const DialogUnits& du, const TemplatePlace& place) {
    return std::max(0, place.control->sizeHint().width() - du.X(place.rect.width()));
}

// The window at its template's rectangles grown by what its texts need: its size, each text whole
// where the template starts it (Close at the window's right edge), the lists and the URL field wider by
// the window's growth, and the folder link after the switch at the template's gap. Left to right only.
inline void ExpectTemplatePlaces(CShareDlg& dlg) {
    const DialogUnits du = DialogUnits::Of(dlg.font());
    const std::vector<TemplatePlace> texts = LeftTexts(dlg, du);
    const TemplatePlace close{"Close", dlg.m_close, {351, 224, 50, 14}};
    int growth = ExtraWidth(du, close);
    for (const TemplatePlace& text : texts) {
        ASSERT_NE(text.control, nullptr) << text.name << " is not where the template starts it";
        growth = std::max(growth, ExtraWidth(du, text));
    }
    EXPECT_EQ(dlg.size(), QSize(du.X(412) + growth, du.Y(258)));

    for (const TemplatePlace& text : texts) {
        EXPECT_EQ(text.control->geometry(), Pixels(du, text.rect).adjusted(0, 0, ExtraWidth(du, text), 0))
            << text.name;
    }
    EXPECT_EQ(close.control->geometry(),
              Pixels(du, close.rect).translated(growth, 0).adjusted(-ExtraWidth(du, close), 0, 0, 0));

    const TemplatePlace spans[] = {{"user list", &dlg.m_userList, {11, 21, 389, 61}},
                                   {"file list", &dlg.m_fileList, {11, 99, 390, 83}},
                                   {"URL field", dlg.m_urls, {11, 198, 389, 12}}};
    for (const TemplatePlace& span : spans) {
        EXPECT_EQ(span.control->geometry(), Pixels(du, span.rect).adjusted(0, 0, growth, 0)) << span.name;
    }
    // The help link leaves Close the room its text takes.
    EXPECT_EQ(dlg.m_link.geometry(),
              Pixels(du, {44, 225, 300, 8}).adjusted(0, 0, growth - ExtraWidth(du, close), 0));

    const QWidget* receiving = dlg.m_receiving->Switch();
    const int gap = du.X(79) - (du.X(11) + du.X(66));
    EXPECT_EQ(dlg.m_receiving->FolderLink()->geometry(),
              QRect(receiving->geometry().right() + 1 + gap, du.Y(245), du.X(321), du.Y(8)));
}
