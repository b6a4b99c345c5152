// A dialog's controls at the rectangles of its template, in dialog units, as a layout: in English at
// the dialog font every control sits where the template puts it and the dialog has the template's
// size; a control whose text needs more room than its rectangle (a longer translation) widens, and
// the dialog grows to the right by as much, moving what stands right of it along; in a right-to-left
// language the whole is mirrored. Heights never change. The dialog's size is the layout's, fixed.
#pragma once

#include <QLayout>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

#include "platform/gui_dialog_units.h"

class TemplateLayout : public QLayout {
public:
    enum class Anchor {
        kFixed,    // where the template puts it, whatever happens around it
        kText,     // starts where the template says and is as wide as its text needs, at least its rectangle
        kFollow,   // keeps its width, and moves right when the kText control before it on its row grows;
                   // followers at one template x move together
        kStretch,  // spans what the template gives it and whatever the dialog grows by
        kRight,  // its right edge moves with the dialog's; as wide as its text needs, at least its rectangle
        kEdge,   // its right edge moves with the dialog's; the template's size (a button with an icon)
    };

    // `templateSize` in dialog units of `dialog`'s font, which the dialog has before this is made.
    TemplateLayout(QWidget* dialog, QSize templateSize);
    ~TemplateLayout() override;

    // Puts `widget` (a child of the dialog) at `rect`, in dialog units; a kFollow control names the
    // kText control it follows.
    void Place(QWidget* widget, QRect rect, Anchor anchor, QWidget* follows = nullptr);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

private:
    struct Entry {
        std::unique_ptr<QLayoutItem> item;
        QRect rect;  // pixels, as the template gives it
        Anchor anchor = Anchor::kText;
        int follows = -1;  // index of the kText entry a kFollow entry follows
    };
    // How far the dialog grows, and where each entry then goes (unmirrored), in pixels.
    int Growth(std::vector<QRect>* placed) const;
    int RightNeighbourExtra(std::size_t stretch, const std::vector<int>& extra) const;

    DialogUnits m_du;
    QSize m_template;  // pixels
    std::vector<Entry> m_entries;
};
