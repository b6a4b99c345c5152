// The file list's "Sent" column as drawn: bars from the window's own handling of "FILE " texts that
// arrive at known times, their colours, the tooltip, and the repaint when a download stops moving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/app_folders.h"
#include "app/file_list.h"
#include "app/progress_view.h"
#include "app/share_dlg.h"
#include "offline_window.h"
#include "test_util.h"

namespace {

using namespace std::chrono_literals;

struct TipCase {
    const char* name;
    std::int64_t sent;
    std::optional<std::int64_t> size;
    const char* remote;
    bool running;
    std::optional<double> rate;
    const char* tip;
};

TEST(TransferProgress, TooltipSaysRateTimeLeftAndWhatTheBarCounts) {
    const char* const resumed =
        "\nA resumed download counts from the point where it resumed: the bar shows the part sent on this "
        "connection.";
    const TipCase cases[] = {
        {"Running", 524288000, 734003200, "192.168.1.44", true, 10485760.0,
         "Sent 500.0 MiB of 700.0 MiB (71 %) to 192.168.1.44\nRunning: 10.0 MiB/s, about 20 s left."},
        {"RunningWithoutRateYet", 65536, 734003200, "192.168.1.44", true, std::nullopt,
         "Sent 64.0 KiB of 700.0 MiB (0 %) to 192.168.1.44\nRunning."},
        {"Stopped", 65536, 131072, "10.0.0.2", false, std::nullopt,
         "Sent 64.0 KiB of 128.0 KiB (50 %) to 10.0.0.2\nNot moving: nothing sent for 2 s."},
        {"Complete", 1843221, 1843221, "192.168.1.31", false, std::nullopt,
         "Sent 1.8 MiB of 1.8 MiB (100 %) to 192.168.1.31\nComplete."},
        {"CompleteEmptyFile", 0, 0, "", false, std::nullopt, "Sent 0 B of 0 B (100 %)\nComplete."},
        {"GrewAfterListing", 2048, 1024, "10.0.0.2", true, 1024.0,
         "Sent 2.0 KiB of 1.0 KiB to 10.0.0.2\nRunning: 1.0 KiB/s."},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool shortOfFull = c.size && c.sent < *c.size;
        EXPECT_EQ(ProgressTip(c.sent, c.size, c.remote, c.running, c.rate),
                  std::string(c.tip) + (shortOfFull ? resumed : ""));
    }
}

const QRgb kRunning = qRgb(0x9c, 0xc8, 0xf4);
const QRgb kComplete = qRgb(0xa8, 0xdc, 0xa8);
const QRgb kStopped = qRgb(0xd4, 0xd4, 0xd4);

class ProgressViewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_dlg.m_fileList.GetItemCount(), 0);
        m_dlg.m_progress->SetClock([this] { return m_now; });
        m_dlg.m_fileList.setColumnWidth(FILE_COL_SENT, 200);
    }
    void TearDown() override { m_dlg.CloseNotifications(); }
    // The lists a window of this test starts with: none.
    static void SetUpTestSuite() { RemoveListFiles(); }

    int AddFile(const std::string& name, std::int64_t size) {
        const int row = m_dlg.m_fileList.InsertItem(m_dlg.m_fileList.GetItemCount(), name);
        m_dlg.m_fileList.SetItemNumber(row, FILE_COL_SIZE, size);
        m_dlg.m_fileList.SetItemText(row, FILE_COL_PATH, "/srv/" + name);
        return row;
    }
    void Text(const std::string& sent, const std::string& name) {
        const std::string text = "FILE " + sent + " -> 127.0.0.2 0 /srv/" + name;
        m_dlg.WindowProc(WM_SERVER_NOTIFY, text.c_str());
    }

    // The fill of row `row`'s bar, read from the drawn list: the colour at its left end (0 when none of
    // the three fills is there) and how far right that colour reaches inside the bar. Runs of three
    // pixels, so that the figure's smoothed edges, greys among them, do not count.
    struct Fill {
        QRgb colour = 0;
        int width = 0;
        int room = 0;  // the bar's inner width
    };
    Fill FillOf(int row) {
        const QImage image =
            m_dlg.m_fileList.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect cell = m_dlg.m_fileList.visualRect(m_dlg.m_fileList.model()->index(row, FILE_COL_SENT));
        Fill fill;
        fill.room = cell.width() - 6;
        const int left = cell.left() + 3;
        for (int y = cell.top() + 3; y < cell.bottom() - 3; ++y) {
            for (const QRgb known : {kRunning, kComplete, kStopped}) {
                if (image.pixel(left, y) == known) {
                    fill.colour = known;
                }
            }
        }
        for (int y = cell.top() + 3; fill.colour != 0 && y < cell.bottom() - 3; ++y) {
            for (int x = left + 2; x < left + fill.room; ++x) {
                if (image.pixel(x, y) == fill.colour && image.pixel(x - 1, y) == fill.colour &&
                    image.pixel(x - 2, y) == fill.colour) {
                    fill.width = std::max(fill.width, x - left + 1);
                }
            }
        }
        return fill;
    }

    std::chrono::steady_clock::time_point m_now{std::chrono::hours(5)};
    FakeServer m_server;
    CShareDlg m_dlg{nullptr, m_server.Hooks()};
};

TEST_F(ProgressViewTest, BarsAndTooltipsFromTextsAtKnownTimes) {
    const int stopped = AddFile("stopped.bin", 400000);
    const int running = AddFile("running.bin", 4194304);
    const int big = AddFile("big.iso", 5000000000LL);
    const int empty = AddFile("empty.txt", 0);
    const int untouched = AddFile("untouched.bin", 1000);

    Text("100000", "stopped.bin");
    m_now += 3s;
    for (int i = 1; i <= 8; ++i) {  // 64 KiB every 100 ms
        m_now += 100ms;
        Text(std::to_string(i * 65536), "running.bin");
    }
    Text("5000000000", "big.iso");
    Text("0", "empty.txt");
    m_dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dlg));

    struct Expected {
        const char* name;
        int row;
        QRgb colour;
        double fraction;
        const char* sent;
    };
    const Expected rows[] = {{"StoppedAtAQuarter", stopped, kStopped, 0.25, "100000"},
                             {"RunningAtAnEighth", running, kRunning, 0.125, "524288"},
                             {"CompletePastFourGiB", big, kComplete, 1.0, "5000000000"},
                             {"EmptyFileComplete", empty, kComplete, 1.0, "0"},
                             {"NoDownloadNoBar", untouched, 0, 0.0, ""}};
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.name);
        const Fill fill = FillOf(e.row);
        EXPECT_EQ(fill.colour, e.colour);
        EXPECT_NEAR(fill.width, e.fraction * fill.room, 1.5);
        // The cell keeps its byte count.
        EXPECT_EQ(m_dlg.m_fileList.GetItemText(e.row, FILE_COL_SENT), e.sent);
    }

    // 458752 bytes in the 700 ms since the first text: 640 KiB/s.
    EXPECT_EQ(
        m_dlg.m_progress->ToolTipFor(running),
        "Sent 512.0 KiB of 4.0 MiB (12 %) to 127.0.0.2\nRunning: 640.0 KiB/s, about 6 s left.\nA resumed "
        "download counts from the point where it resumed: the bar shows the part sent on this connection.");
    EXPECT_EQ(m_dlg.m_progress->ToolTipFor(big), "Sent 4.7 GiB of 4.7 GiB (100 %) to 127.0.0.2\nComplete.");
    EXPECT_EQ(m_dlg.m_progress->ToolTipFor(untouched), "");

    // Hovering anywhere in a row shows its tooltip.
    const QRect nameCell = m_dlg.m_fileList.visualRect(m_dlg.m_fileList.model()->index(big, FILE_COL_NAME));
    QHelpEvent hover(QEvent::ToolTip, nameCell.center(),
                     m_dlg.m_fileList.viewport()->mapToGlobal(nameCell.center()));
    QApplication::sendEvent(m_dlg.m_fileList.viewport(), &hover);
    EXPECT_EQ(QToolTip::text().toStdString(), m_dlg.m_progress->ToolTipFor(big));
    QToolTip::hideText();
}

// Counts the paint events a widget receives while it lives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintCounter() override { m_widget->removeEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        m_count += e->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    QWidget* m_widget;
    int m_count = 0;
};

TEST_F(ProgressViewTest, ARowThatStopsMovingIsRepaintedAsStopped) {
    const int row = AddFile("a.bin", 1000000);
    Text("65536", "a.bin");
    m_now += 100ms;
    Text("131072", "a.bin");
    m_dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dlg));
    // The list paints the rows written before on a timer of its own (50 ms): that paint goes first.
    {
        const PaintCounter written(m_dlg.m_fileList.viewport());
        ASSERT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            return written.Count() > 0;
        })) << "the list did not paint the rows written before it was shown";
    }
    m_now += 1995ms;  // 5 ms before it stops counting as running
    m_dlg.m_fileList.viewport()->repaint();
    EXPECT_EQ(FillOf(row).colour, kRunning);
    // No text marks the moment: the view repaints by itself once it has passed. Only a paint event shows
    // that, as grab() paints whenever it is called; so the events are run without grabbing until one comes.
    PaintCounter paints(m_dlg.m_fileList.viewport());
    m_now += 5ms;
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return paints.Count() > 0;
    })) << "the list was not repainted after its running row stopped moving";
    EXPECT_EQ(FillOf(row).colour, kStopped);
}

}  // namespace
