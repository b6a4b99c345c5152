// Files arriving: the bar of each file of an accepted batch, read from the desk's running uploads on the
// window's timer, which runs at the screen's frame only while uploads run and stops with the last batch.
#include <gtest/gtest.h>

#include <QPushButton>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "receiving_window.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

// An offer of `files` from kSender as the desk tells it, for an arrival window alone.
OfferNotice NoticeOf(const std::string& id, const std::vector<OfferedFile>& files) {
    OfferNotice notice;
    notice.id = id;
    notice.address = kSender;
    notice.files = files;
    for (const OfferedFile& file : files) {
        notice.total += file.size;
    }
    return notice;
}

// One batch of figures handed to an arrival window, and the bars expected after it (value per mille and
// the start of the figure drawn on it), per file of the batch.
struct FiguresCase {
    const char* name;
    std::vector<OfferedFile> files;
    std::vector<UploadProgress> uploads;
    std::vector<int> values;
    std::vector<std::string> texts;
};
void PrintTo(const FiguresCase& c, std::ostream* os) {
    *os << c.name;
}

class BarFiguresTest : public testing::TestWithParam<FiguresCase> {};

TEST_P(BarFiguresTest, EachFileTakesItsOwnFigure) {
    const FiguresCase& c = GetParam();
    ArrivalDlg arrival(nullptr, kSender, "/tmp/in", [] {});
    arrival.AddBatch(NoticeOf("b1", c.files));
    arrival.ShowProgress(c.uploads, Clock::now());
    for (std::size_t i = 0; i < c.files.size(); ++i) {
        const std::optional<BarFigure> bar = arrival.Figure("b1", i);
        ASSERT_TRUE(bar) << i;
        EXPECT_EQ(bar->perMille, c.values[i]) << i;
        EXPECT_EQ(bar->text.toStdString().rfind(c.texts[i], 0), 0u) << i << ": " << bar->text.toStdString();
    }
    arrival.close();
}

INSTANTIATE_TEST_SUITE_P(
    ReceivingProgress, BarFiguresTest,
    testing::Values(
        FiguresCase{"none_started", {{"a.bin", 1000}}, {}, {0}, {"waiting"}},
        FiguresCase{
            "part", {{"a.bin", 1000}}, {{"b1", 0, kSender, "a.bin", 400, 1000}}, {400}, {"400 B of 1000 B"}},
        FiguresCase{"all_but_one_byte",
                    {{"a.bin", 1000}},
                    {{"b1", 0, kSender, "a.bin", 999, 1000}},
                    {999},
                    {"999 B"}},
        FiguresCase{"beyond_an_int",
                    {{"big.iso", 6ULL << 30}},
                    {{"b1", 0, kSender, "big.iso", 3ULL << 30, 6ULL << 30}},
                    {500},
                    {"3.0 GiB of 6.0 GiB"}},
        FiguresCase{"empty_file", {{"e", 0}}, {{"b1", 0, kSender, "e", 0, 0}}, {1000}, {"0 B of 0 B"}},
        // The second file's name was numbered against the first: the figure finds it by its place.
        FiguresCase{"numbered_name",
                    {{"a.txt", 10}, {"a (1).txt", 20}},
                    {{"b1", 1, kSender, "a.txt", 15, 20}},
                    {0, 750},
                    {"waiting", "15 B of 20 B"}},
        FiguresCase{"another_batch_untouched",
                    {{"a.bin", 10}},
                    {{"b2", 0, kSender, "a.bin", 5, 10}},
                    {0},
                    {"waiting"}}),
    [](const testing::TestParamInfo<FiguresCase>& info) { return std::string(info.param.name); });

TEST(ReceivingProgress, TheRateIsTakenOverASecondOfFigures) {
    ArrivalDlg arrival(nullptr, kSender, "/tmp/in", [] {});
    arrival.AddBatch(NoticeOf("b1", {{"a.bin", 10 << 20}}));
    const Clock::time_point start = Clock::now();
    arrival.ShowProgress({{"b1", 0, kSender, "a.bin", 0, 10 << 20}}, start);
    arrival.ShowProgress({{"b1", 0, kSender, "a.bin", 1 << 20, 10 << 20}}, start + milliseconds(500));
    EXPECT_EQ(arrival.Figure("b1", 0)->text.toStdString(), "1.0 MiB of 10.0 MiB");
    arrival.ShowProgress({{"b1", 0, kSender, "a.bin", 2 << 20, 10 << 20}}, start + seconds(2));
    EXPECT_EQ(arrival.Figure("b1", 0)->text.toStdString(), "2.0 MiB of 10.0 MiB, 1.0 MiB/s");
    arrival.close();
}

// A batch of a thousand files is a thousand rows of one model in one view: no widget per file, so that
// adding, drawing and ending it does not grow the window's work with the batch.
TEST(ReceivingProgress, AThousandFilesAreRowsOfOneView) {
    ArrivalDlg arrival(nullptr, kSender, "/tmp/in", [] {});
    const qsizetype widgets = arrival.findChildren<QWidget*>().size();
    std::vector<OfferedFile> files;
    for (int i = 0; i < 1000; ++i) {
        files.push_back({"photo " + std::to_string(i) + ".jpg", 1000});
    }
    arrival.AddBatch(NoticeOf("b1", files));
    EXPECT_EQ(arrival.Model().rowCount(), 1000);
    EXPECT_EQ(arrival.findChildren<QWidget*>().size(), widgets);
    arrival.ShowProgress({{"b1", 999, kSender, "photo 999.jpg", 500, 1000}}, Clock::now());
    EXPECT_EQ(arrival.Figure("b1", 999)->perMille, 500);
    // Whole: the names the files were saved under, the newest kArrivedShown of them shown.
    BatchReport report{"b1", kSender, BatchReport::kComplete, {}};
    for (const OfferedFile& file : files) {
        report.saved.push_back(file.name);
    }
    arrival.Ended(report);
    EXPECT_EQ(arrival.ArrivedCount(), 1000u);
    EXPECT_EQ(arrival.SavedBytes(), 1000u * 1000u);
    EXPECT_EQ(arrival.findChildren<QWidget*>().size(), widgets);
    arrival.close();
}

// An address accepted until the end sends batch after batch: the oldest arrived rows give way, the counts
// keep every file.
TEST(ReceivingProgress, ArrivedRowsAreBoundedAndCountedWhole) {
    ArrivalDlg arrival(nullptr, kSender, "/tmp/in", [] {});
    const std::size_t batches = ArrivalModel::kArrivedShown / 100 + 3;
    for (std::size_t b = 0; b < batches; ++b) {
        const std::string id = "b" + std::to_string(b);
        std::vector<OfferedFile> files;
        BatchReport report{id, kSender, BatchReport::kComplete, {}};
        for (int i = 0; i < 100; ++i) {
            files.push_back({id + "-" + std::to_string(i), 7});
            report.saved.push_back(files.back().name);
        }
        arrival.AddBatch(NoticeOf(id, files));
        arrival.Ended(report);
    }
    EXPECT_EQ(arrival.ArrivedCount(), batches * 100);
    EXPECT_EQ(arrival.SavedBytes(), batches * 100 * 7);
    const std::vector<std::string> saved = arrival.Saved();
    ASSERT_EQ(saved.size(), ArrivalModel::kArrivedShown);
    EXPECT_EQ(saved.front(), "b3-0");
    EXPECT_EQ(saved.back(), "b" + std::to_string(batches - 1) + "-99");
    arrival.close();
}

class ArrivingTest : public ReceivingWindowTest {
protected:
    // Batch `files` offered and accepted with the question's button; its id.
    std::string Accepted(const std::vector<OfferedFile>& files) {
        const std::string id = Offer(files);
        OfferDlg* question = Question(id);
        EXPECT_NE(question, nullptr);
        if (question != nullptr) {
            question->AcceptButton()->click();
        }
        return id;
    }
    std::optional<BarFigure> BarOf(const std::string& id, std::size_t index) {
        ArrivalDlg* arrival = m_panel->ArrivalDialog(kSender);
        return arrival == nullptr ? std::nullopt : arrival->Figure(id, index);
    }
    // The per mille of a bar, -1 for none.
    int ValueOf(const std::string& id, std::size_t index) {
        const std::optional<BarFigure> bar = BarOf(id, index);
        return bar ? bar->perMille : -1;
    }
};

TEST_F(ArrivingTest, TheBarsFollowTheUploadsAndTheTimerStopsWithTheBatch) {
    SwitchOn();
    const std::string id = Accepted({{"a.bin", 1000}, {"b.bin", 4000}});
    ASSERT_TRUE(BarOf(id, 0));
    ASSERT_TRUE(BarOf(id, 1));
    // Accepted, nothing sent yet: looked at now and then, not every frame.
    EXPECT_TRUE(m_panel->ProgressTimer().isActive());
    EXPECT_GE(m_panel->ProgressTimer().interval(), 100);

    const std::string secret = m_desk.Wait(id, kSender).secret;
    UploadTicket first;
    OnWorker([&] {
        first = m_desk.BeginUpload(id, kSender, secret, 0, 1000);
        ASSERT_EQ(first.answer, BatchAnswer::kOk);
        ASSERT_TRUE(first.file->Write(0, std::string(400, 'a')));
        m_desk.Progress(id, 0, first.file->Received());
    });
    ASSERT_TRUE(ProcessUntil([&] { return ValueOf(id, 0) == 400; })) << ValueOf(id, 0);
    // While an upload runs the figures are read every frame, never more often.
    EXPECT_TRUE(m_panel->ProgressTimer().isActive());
    EXPECT_LT(m_panel->ProgressTimer().interval(), 100);
    EXPECT_GE(m_panel->ProgressTimer().interval(), 4);
    EXPECT_EQ(ValueOf(id, 1), 0);

    OnWorker([&] {
        ASSERT_TRUE(first.file->Write(400, std::string(600, 'a')));
        m_desk.Progress(id, 0, first.file->Received());
    });
    ASSERT_TRUE(ProcessUntil([&] { return ValueOf(id, 0) == 1000; }));
    OnWorker([&] { m_desk.FinishUpload(id, 0, std::move(first)); });
    // Between two uploads of a live batch: back to looking now and then.
    ASSERT_TRUE(ProcessUntil([&] { return m_panel->ProgressTimer().interval() >= 100; }));
    EXPECT_TRUE(m_panel->ProgressTimer().isActive());

    OnWorker([&] {
        UploadTicket second = m_desk.BeginUpload(id, kSender, secret, 1, 4000);
        ASSERT_EQ(second.answer, BatchAnswer::kOk);
        ASSERT_TRUE(second.file->Write(0, std::string(4000, 'b')));
        m_desk.Progress(id, 1, second.file->Received());
        m_desk.FinishUpload(id, 1, std::move(second));
    });
    // The batch is whole: its rows say so and nothing is read any more.
    ASSERT_TRUE(ProcessUntil([&] { return m_panel->ArrivalDialog(kSender)->Saved().size() == 2; }));
    EXPECT_EQ(m_panel->ArrivalDialog(kSender)->Saved(), (std::vector<std::string>{"a.bin", "b.bin"}));
    EXPECT_EQ(m_panel->ArrivalDialog(kSender)->SavedBytes(), 5000u);
    EXPECT_FALSE(m_panel->ProgressTimer().isActive());
}

TEST_F(ArrivingTest, FiguresFasterThanTheFrameAreDrawnOncePerTick) {
    SwitchOn();
    const std::string id = Accepted({{"a.bin", 20000}});
    const std::string secret = m_desk.Wait(id, kSender).secret;
    UploadTicket ticket;
    OnWorker([&] { ticket = m_desk.BeginUpload(id, kSender, secret, 0, 20000); });
    ASSERT_EQ(ticket.answer, BatchAnswer::kOk);
    int ticks = 0;
    int drawn = 0;
    QObject::connect(&m_panel->ProgressTimer(), &QTimer::timeout, [&] { ++ticks; });
    QObject::connect(&m_panel->ArrivalDialog(kSender)->Model(), &QAbstractItemModel::dataChanged,
                     [&] { ++drawn; });
    // A figure every byte, as fast as the thread can: far more figures than frames.
    std::atomic<bool> done{false};
    std::thread upload([&] {
        for (std::uint64_t received = 1; received <= 20000; ++received) {
            m_desk.Progress(id, 0, received);
        }
        done = true;
    });
    ProcessUntil([&] { return done.load(); });
    upload.join();
    ASSERT_TRUE(ProcessUntil([&] { return ValueOf(id, 0) == 1000; }));
    EXPECT_GE(ticks, 1);
    EXPECT_LE(drawn, ticks);
    OnWorker([&] { m_desk.FinishUpload(id, 0, std::move(ticket)); });
}

}  // namespace
