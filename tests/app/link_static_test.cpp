// The hyperlink label: its target and tooltip, its hover and visited states, and what a click does.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QTest>

#include <string>
#include <vector>

#include "app/link_static.h"

namespace {

// Opens nothing: answers with a fixed result and records what it was asked.
class FakeLink : public CLinkStatic {
public:
    // Replaces the real open, so no program starts; the test chooses the outcome by setting
    // `result` before the click.
    int OpenTarget(const std::string& target) override {
        opened.push_back(target);
        return result;
    }
    void ShowOpenError(int code) override { errors.push_back(code); }

    int result = 0;
    std::vector<std::string> opened;
    std::vector<int> errors;
};

TEST(LinkStatic, TargetComesFromTheTextAndShowsAsTooltipWithAHandCursor) {
    FakeLink link;
    link.setText(QStringLiteral("file:///opt/halvane/help.html"));
    // SetUp() comes after setText(), because the target and the tooltip are taken from the label's
    // text.
    link.SetUp();
    EXPECT_EQ(link.Target(), "file:///opt/halvane/help.html");
    EXPECT_EQ(link.toolTip(), link.text());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link.CtlColor(), QColor(0, 0, 238));
    EXPECT_FALSE(link.autoFillBackground());

    FakeLink empty;
    empty.SetUp();
    EXPECT_EQ(empty.Target(), "");
    EXPECT_TRUE(empty.text().isEmpty());
    QTest::mouseClick(&empty, Qt::LeftButton);
    // A link without text still asks to open its empty target, exactly once.
    EXPECT_EQ(empty.opened, std::vector<std::string>{""});
}

TEST(LinkStatic, AClickOpensTheTargetAndEitherMarksVisitedOrExplainsTheFailure) {
    struct Row {
        const char* name;
        std::vector<int> results;  // of the successive clicks
        bool visited;
        std::vector<int> errors;
    };
    // 33 counts as opened; 31, 2 and -5 are failures. In the last row the first click marks the
    // link visited and the second, with 2, clears the mark and reports only that 2.
    const Row rows[] = {
        {"Opened", {33}, true, {}},
        {"NoAssociation", {31}, false, {31}},
        {"NegativeIsAFailure", {-5}, false, {-5}},
        {"FailureAfterSuccessClearsVisited", {33, 2}, false, {2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeLink link;
        link.setText(QStringLiteral("file:///h.html"));
        link.resize(200, 20);
        link.SetUp();
        for (const int result : row.results) {
            link.result = result;
            QTest::mouseClick(&link, Qt::LeftButton);
        }
        // Each click opens the target again, whether or not the link is already visited or the
        // last open failed.
        EXPECT_EQ(link.opened, std::vector<std::string>(row.results.size(), "file:///h.html"));
        EXPECT_EQ(link.IsVisited(), row.visited);
        EXPECT_EQ(link.errors, row.errors);
    }
}

TEST(LinkStatic, HoverLastsWhileThePointerIsOverIt) {
    FakeLink link;
    link.SetUp();
    // The enter and leave events are sent directly to the link, so the result does not depend on
    // where the real pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.IsHover());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.IsHover());
    // A right click opens nothing.
    QTest::mouseClick(&link, Qt::RightButton);
    // Covers the whole test: neither hovering nor the right click may reach OpenTarget().
    EXPECT_TRUE(link.opened.empty());
}

}  // namespace
