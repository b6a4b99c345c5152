/*
 * Works the window's lists at random from a timer on the GUI thread. A tick makes one weighted
 * draw and runs one command: files dropped or removed, or a user row changed, added or removed.
 * After a user command the published address table is read back and reduced to a mask of the
 * toggled addresses, and a mask that differs from the last one is logged with the times around the
 * command. The log starts in Start(), which must run before its first entry can be relied on. The
 * generator has a fixed seed, so the sequence of draws is the same in each run.
 */
#include "soak_operator.h"

#include <QItemSelectionModel>

#include "app/file_list.h"
#include "app/user_list.h"
#include "client_conn.h"
#include "sharing/published_tables.h"

namespace {

int Random(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

// A click on the row, as the operator makes it.
void Select(ListView& list, int row) {
    list.selectionModel()->select(list.model()->index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

}  // namespace

// Repeated addresses do no harm, since bits are only or-ed in. The toggled range must span at most
// 32 hosts to fit the mask, and the download, hang-up and upload hosts must lie below 64 to fit
// `fixed`. Host kToggledFirst + 2 gives 1 << 2, so mask 4.
std::uint32_t ToggledMask(const std::vector<std::uint32_t>& table, bool& fixedRolesHeld) {
    std::uint32_t mask = 0;
    std::uint64_t fixed = 0;
    fixedRolesHeld = true;
    for (const std::uint32_t addr : table) {
        const int host = LoopbackHost(addr);
        if (host >= kToggledFirst && host <= kToggledLast)
            mask |= 1u << (host - kToggledFirst);
        if ((host >= kDownloadFirst && host <= kHangUpHost) || (host >= kUploadFirst && host <= kUploadLast))
            fixed |= std::uint64_t{1} << host;
        if (host >= kNeverFirst && host <= kNeverLast)
            fixedRolesHeld = false;
    }
    // Walks every host number from the first download host to the hang-up host, so that range must
    // have no gaps: a number without a role would count as missing.
    for (int host = kDownloadFirst; host <= kHangUpHost; ++host)
        fixedRolesHeld = fixedRolesHeld && (fixed & (std::uint64_t{1} << host)) != 0;
    for (int host = kUploadFirst; host <= kUploadLast; ++host)
        fixedRolesHeld = fixedRolesHeld && (fixed & (std::uint64_t{1} << host)) != 0;
    return mask;
}

SoakOperator::SoakOperator(CShareDlg& dlg, const Scenario& scenario, Tally& tally)
    : m_dlg(dlg), m_scenario(scenario), m_tally(tally) {
    // The lambda holds `this`; the timer is a member, so the connection ends with the operator.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Step(); });
}

void SoakOperator::Start(std::chrono::milliseconds every) {
    // The baseline entry: mask 0, no toggled address let in, until the first logged change.
    m_changes.push_back({0, MonotonicNs(), m_mask});
    m_timer.start(every);
}

void SoakOperator::Stop() {
    m_timer.stop();
}

void SoakOperator::Step() {
    const int pick = Random(m_rng, 0, 99);
    // Taken before the command, so that a logged interval cannot start after the change it
    // describes.
    const std::int64_t beforeNs = MonotonicNs();
    m_tally.Add("operator.steps");
    if (pick < 25) {
        DropFiles();
    } else if (pick < 45) {
        RemoveFiles();
    } else if (pick < 88) {
        // Reached with picks 45 to 87, which also choose the command: 15 of them enable, 10
        // disable, 10 whitelist and 8 remove.
        ChangeToggledUser(pick);
        CheckPublished(beforeNs);
    } else if (pick < 96) {
        AddToggledUser();
        CheckPublished(beforeNs);
    } else {
        TouchNeverAllowedUser();
        CheckPublished(beforeNs);
    }
}

void SoakOperator::DropFiles() {
    std::vector<std::string> paths;
    for (int i = Random(m_rng, 1, 3); i > 0; --i)
        paths.push_back(
            m_scenario.churn[Random(m_rng, 0, static_cast<int>(m_scenario.churn.size()) - 1)].path);
    // Now and then a path that is listed already: it must not give a second row.
    if (Random(m_rng, 0, 9) == 0)
        paths.push_back(
            m_scenario.stable[Random(m_rng, 0, static_cast<int>(m_scenario.stable.size()) - 1)].path);
    const int before = m_dlg.m_fileList.GetItemCount();
    m_dlg.OnDropFiles(paths);
    m_tally.Add("operator.drops");
    // At most three churn paths were dropped, and the listed stable path may add nothing: from 10
    // rows, 13 passes and 14 fails.
    if (m_dlg.m_fileList.GetItemCount() > before + 3) {
        m_tally.Add("operator.FAIL_rows");
        m_tally.Add("failures");
    }
}

void SoakOperator::RemoveFiles() {
    const int stable = static_cast<int>(m_scenario.stable.size());
    const int rows = m_dlg.m_fileList.GetItemCount();
    // The stable files are taken to hold the first rows, and only rows after them are removed.
    // With 4 stable files and 6 rows, the draw is row 4 or 5; the same row drawn twice is selected
    // once.
    if (rows <= stable)
        return;
    m_dlg.m_fileList.clearSelection();
    for (int i = Random(m_rng, 1, 3); i > 0; --i)
        Select(m_dlg.m_fileList, Random(m_rng, stable, rows - 1));
    m_dlg.OnFileRemove();
    m_tally.Add("operator.file_removals");
}

bool SoakOperator::SelectUser(int host) {
    const int row = m_dlg.m_userList.FindItem(USER_COL_ADDRESS, LoopbackAddress(host));
    // Select() adds to the selection, so the old one must go first, or the next command would also
    // act on those rows. It is cleared even when the address has no row.
    m_dlg.m_userList.clearSelection();
    if (row < 0)
        return false;
    Select(m_dlg.m_userList, row);
    return true;
}

void SoakOperator::ChangeToggledUser(int action) {
    // Without a row for the drawn host, the step becomes an Add, which draws a host of its own.
    if (!SelectUser(Random(m_rng, kToggledFirst, kToggledLast)))
        return AddToggledUser();
    if (action < 60) {
        m_dlg.OnUserEnable();
        m_tally.Add("operator.enable");
    } else if (action < 70) {
        m_dlg.OnUserDisable();
        m_tally.Add("operator.disable");
    } else if (action < 80) {
        m_dlg.OnUserWhitelist();
        m_tally.Add("operator.whitelist");
    } else {
        m_dlg.OnUserRemove();
        m_tally.Add("operator.user_removals");
    }
}

// What the Add dialog's OK does with the address and information typed.
void SoakOperator::AddToggledUser() {
    const int host = Random(m_rng, kToggledFirst, kToggledLast);
    // Keeps one row per toggled address; a host already listed makes this step do nothing.
    if (m_dlg.m_userList.FindItem(USER_COL_ADDRESS, LoopbackAddress(host)) >= 0)
        return;
    AppendUserRow(m_dlg.m_userList, LoopbackAddress(host), OperatorInfo(host), STATUS_WHITELIST);
    m_dlg.SaveUserList();
    m_tally.Add("operator.adds");
}

// Rows that the server's notices made for never-allowed clients: disabled or removed, never let in.
void SoakOperator::TouchNeverAllowedUser() {
    if (!SelectUser(Random(m_rng, kNeverFirst, kNeverLast)))
        return;
    if (Random(m_rng, 0, 1) == 0) {
        m_dlg.OnUserDisable();
    } else {
        m_dlg.OnUserRemove();
    }
    m_tally.Add("operator.never_allowed_rows");
}

void SoakOperator::CheckPublished(std::int64_t beforeNs) {
    bool fixedRolesHeld = true;
    // Read straight after the command on the same thread, so the log relies on the command having
    // published its table by the time it returns.
    const std::uint32_t mask = ToggledMask(*g_allowedAddrs.Load(), fixedRolesHeld);
    if (!fixedRolesHeld) {
        m_tally.Add("operator.FAIL_roles");
        m_tally.Add("failures");
    }
    if (mask != m_mask) {
        m_changes.push_back({beforeNs, MonotonicNs(), mask});
        m_mask = mask;
    }
}
