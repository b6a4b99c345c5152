// A label that is a hyperlink: link-coloured text on a transparent background, a hand cursor, a tooltip
// with its target, and a click that opens the target in the web browser. GUI thread only.
#pragma once

#include <QColor>
#include <QLabel>

#include <string>

class CLinkStatic : public QLabel {
public:
    explicit CLinkStatic(QWidget* parent = nullptr);

    // Takes the target from the text (or the text from the target), and sets up cursor and tooltip.
    // Call once the text is set, as a window binds the control.
    void SetUp();

    // The colour of the current state: hover, else visited, else normal.
    QColor CtlColor() const;

    bool IsHover() const { return m_bHover; }
    bool IsVisited() const { return m_bVisited; }
    const std::string& Target() const { return m_strTarget; }

    // Opens `target` in the browser without waiting for it; see OpenInBrowser for the result.
    virtual int OpenTarget(const std::string& target);

    // Beeps and explains the failure `code` in a message box.
    virtual void ShowOpenError(int code);

    void MarkVisited(bool visited);

    // What a click does: open the target, and become visited, or explain why it could not open.
    void OnClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void LoadHandCursor();
    void SetHover(bool hover);

    QColor m_colorLink{0, 0, 238};
    QColor m_colorVisited{0, 0, 238};
    QColor m_colorHover{0, 0, 238};
    bool m_bHover = false;
    bool m_bVisited = false;
    std::string m_strTarget;
};
