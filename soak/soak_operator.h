// The operator of the soak: on a timer of the GUI thread, every few milliseconds one change to the
// window's lists, through the window's own commands (drops, Remove, Enable, Disable, White List,
// Remove, and an Add as the Add dialog makes it). Addresses keep their roles (scenario.h): the
// whitelisted download addresses are never touched and the never-allowed ones never let in.
#pragma once

#include <QTimer>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/share_dlg.h"
#include "scenario.h"
#include "tally.h"

// When the set of toggled addresses the server lets in changed: the change took effect between
// `beforeNs` and `afterNs`; bit h - kToggledFirst of `mask` is set for each address let in afterwards.
struct AllowedChange {
    std::int64_t beforeNs;
    std::int64_t afterNs;
    std::uint32_t mask;
};

class SoakOperator {
public:
    SoakOperator(CShareDlg& dlg, const Scenario& scenario, Tally& tally);
    void Start(std::chrono::milliseconds every);
    void Stop();
    const std::vector<AllowedChange>& Changes() const { return m_changes; }

private:
    void Step();
    void DropFiles();
    void RemoveFiles();
    void ChangeToggledUser(int action);
    void AddToggledUser();
    void TouchNeverAllowedUser();
    bool SelectUser(int host);
    // After a user command: logs a change of the toggled addresses let in, checks the fixed roles.
    void CheckPublished(std::int64_t beforeNs);

    CShareDlg& m_dlg;
    const Scenario& m_scenario;
    Tally& m_tally;
    QTimer m_timer;
    std::mt19937 m_rng{7};
    std::uint32_t m_mask = 0;
    std::vector<AllowedChange> m_changes;
};

// The toggled hosts let in by `table`, as a mask; sets `fixedRolesHeld` to whether every download and upload
// address is in and no never-allowed address is.
std::uint32_t ToggledMask(const std::vector<std::uint32_t>& table, bool& fixedRolesHeld);
