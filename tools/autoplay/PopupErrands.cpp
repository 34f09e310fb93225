/*
 * Runs the player's visits to the game's popups as a small state machine. startDue() picks the
 * first errand in the table that is due and presses its opener; step() then takes it through
 * Opening, Working and Closing and returns a short wait in seconds. While Working, each errand
 * goes through its goals in order, and workGoal() makes at most one press per call so that the
 * game can react in between. finishErrand() sets when the errand comes round again, from what the
 * visit achieved. holdFull(), sectionChanged() and planetArrived() press nothing; they only adjust
 * due times and what is remembered about secrets.
 */
#include "PopupErrands.h"

#include <algorithm>
#include <cstdint>

#include "ScreenControls.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/core/Node.h"
#include "engine/nodes/Label.h"
#include "session/HeadlessSession.h"

namespace autoplay {
namespace {

constexpr double kOpenSeconds = 3.0;    // a popup that has not opened by then is given up
constexpr double kFirstBackoff = 20.0;  // seconds to the next visit after one that bought nothing
constexpr double kLongestBackoff = 240.0;
constexpr double kSellEvery = 180.0;    // a sale every three minutes, and whenever the hold is full
constexpr double kFullSaleGap = 60.0;   // but a hold full of what the next upgrades need waits
constexpr double kRicherBy = 1.25;      // a refused shop is visited again when the money has grown so
constexpr double kLongestWait = 900.0;  // ... or after this long whatever the money
constexpr int kRows = 16;               // catalogue rows a popup can hold
constexpr int kSellableResources = 19;  // antimatter (the last) is never sold
constexpr int kMaxBuysPerVisit = 6;
constexpr int kQuestRows = 26;
// The shop errand is not started before this section.
constexpr int kWarpSection = 5;
constexpr int kPackCount = 4;
// Counted from 0, and the last tab the quest errand works through. Rewards on it are remembered
// between visits; see ClaimAll.
constexpr int kSecretTab = 3;
constexpr int kSurplusTimes = 3;  // a hold of more than three times a need sells that resource too
// Seconds before a secret that led to no planet scene is pressed again.
constexpr double kSecretRetry = 1800.0;

}  // namespace

PopupErrands::PopupErrands(const ScreenControls& screen) : m_screen(screen) {
    using G = Goal;
    // Table order is priority, since startDue() takes the first errand that is due, and "sell"
    // must stay first because startDue() reaches it through front(). After the goals come the tab
    // to press on opening (-1 for none), the first section it runs in, the first due time and the
    // starting back-off. The names matter as well: "sell", "quest", "material" and "shop" are
    // compared in the code.
    m_errands = {
        {"sell", "resource_area", {G::SellAll}, -1, 0, kSellEvery, 0},
        {"warehouse", "cargo_area", {G::BuyFirst, G::SelectBest}, -1, 0, 10, kFirstBackoff},
        {"engine", "btn_engine", {G::BuyFirst, G::SelectBest}, -1, 0, 12, kFirstBackoff},
        {"extract", "btn_extract", {G::BuyFirst, G::SelectBest}, -1, 0, 14, kFirstBackoff},
        {"ship", "btn_ship", {G::BuyFirst, G::SelectBest}, -1, 0, 16, kFirstBackoff},
        {"booster", "btn_booster", {G::BuyFirst, G::SelectBest}, -1, 0, 18, kFirstBackoff},
        {"rank", "btn_rank", {G::BuyFirst}, -1, 0, 20, kFirstBackoff},
        {"material", "btn_material", {G::BuyFirst, G::SelectBest}, -1, 0, 30, kFirstBackoff},
        {"planet", "btn_planet", {G::SelectBest}, -1, 0, 40, kFirstBackoff},
        {"secret", "btn_secret", {G::SelectBest}, -1, 0, 50, kFirstBackoff},
        {"quest", "btn_quest", {G::ClaimAll}, 0, 0, 60, kFirstBackoff},
        {"shop", "btn_shop", {G::BuyPack}, 1, kWarpSection, 0, kFirstBackoff},
    };
    for (Errand& e : m_errands) {
        // For these two, shownWealth() reads antimatter where the others read money.
        e.antimatter = e.name == "material" || e.name == "shop";
    }
}

// A negative m_sellSoon means no sale is planned, so repeated notices do not push a planned one
// back. After a sale at 100, a notice at 150 is ignored and one at 170 plans a sale for 172.
void PopupErrands::holdFull() {
    const double now = m_screen.now();
    if (m_sellSoon < 0.0 && now - m_lastSale > kFullSaleGap) {
        m_sellSoon = now + 2.0;  // the hold's notice first, then the sale
    }
}

void PopupErrands::sectionChanged() {
    // A new section may bring a planet or a secret to choose.
    const double now = m_screen.now();
    for (Errand& e : m_errands) {
        if (e.goals.front() == Goal::SelectBest) {
            // Only ever brings the visit forward. finishErrand() puts these errands off by
            // kLongestWait, so without this a new planet could wait that long to be chosen.
            e.due = std::min(e.due, now + 5.0);
        }
    }
}

// A planet scene that starts within ten seconds of pressing a secret is taken as the result of
// that press, and the secret is not pressed again. The pending mark is cleared either way, so one
// press can account for only one arrival.
void PopupErrands::planetArrived() {
    if (m_secretPending >= 0 && m_screen.now() - m_secretPendingAt < 10.0) {
        m_secretVisited[m_secretPending] = true;
    }
    m_secretPending = -1;
}

// Begins the first errand that is due, affordable by the refusal test and allowed in this section.
// Call it only when no errand is running, because it overwrites the state of the current visit. It
// also returns true when the opener could not be pressed; that errand has then already been
// finished and put off.
bool PopupErrands::startDue(int section) {
    const double now = m_screen.now();
    if (m_sellSoon >= 0.0 && now >= m_sellSoon) {
        m_errands.front().due = now;
        m_sellSoon = -1.0;
    }
    for (size_t i = 0; i < m_errands.size(); ++i) {
        Errand& e = m_errands[i];
        // A negative refusedAt means the last visit was not refused. Otherwise wealth must grow by
        // a quarter and by at least 10: refused at 100 waits for 125, refused at 4 waits for 14.
        // Being kLongestWait past due lets the visit through whatever the wealth.
        const bool richer = e.refusedAt < 0.0 ||
                            shownWealth(e) >= std::max(e.refusedAt * kRicherBy, e.refusedAt + 10.0) ||
                            now >= e.due + kLongestWait;
        if (now >= e.due && richer && section >= e.fromSection) {
            m_errand = static_cast<int>(i);
            m_stage = Stage::Opening;
            m_stageSince = now;
            m_goal = 0;
            // m_tab starts at 0 even when no tab is to be pressed; step() looks at e.tab to decide
            // about the press.
            m_tab = std::max(e.tab, 0);
            m_boughtThisVisit = false;
            m_pressesThisGoal = 0;
            m_lastPressed.clear();
            ++m_visits;
            m_doing = "opening " + e.name;
            if (!m_screen.pressNamed(e.opener)) {
                finishErrand(false);
            }
            return true;
        }
    }
    return false;
}

// Needs an errand begun by startDue(), because m_errand is used as an index. finishErrand() sets
// it back to -1, after which startDue() has to choose again.
double PopupErrands::step() {
    Errand& e = m_errands[static_cast<size_t>(m_errand)];
    const double now = m_screen.now();
    const bool open = m_screen.popupOpen();
    m_doing = e.name + " popup";
    switch (m_stage) {
        case Stage::Opening:
            if (open) {
                m_stage = Stage::Working;
                m_stageSince = now;
                if (e.tab >= 0 && m_screen.pressNamed(ScreenControls::named("tab_", m_tab))) {
                    return 0.3;
                }
            } else if (now - m_stageSince > kOpenSeconds) {
                finishErrand(false);
            }
            return 0.1;
        case Stage::Working:
            if (!open) {
                finishErrand(m_boughtThisVisit);  // it closed itself (a scene change)
                return 0.1;
            }
            while (m_goal < e.goals.size()) {
                // True means the goal made a press, so the same goal is asked again on the next
                // step. False means it has nothing left to do, and the next goal is tried at once
                // without waiting a step.
                if (workGoal(e.goals[m_goal])) {
                    return 0.3;
                }
                ++m_goal;
                m_pressesThisGoal = 0;
                m_lastPressed.clear();
            }
            // The quest popup's goals run once on each of its tabs.
            if (e.name == "quest" && m_tab < 3) {
                // Tabs 0 to 3 give four passes over the goals. workGoal() reads m_tab to build the
                // reward names, so it has to move before the goals restart.
                ++m_tab;
                m_goal = 0;
                m_screen.pressNamed(ScreenControls::named("tab_", m_tab));
                return 0.3;
            }
            m_stage = Stage::Closing;
            m_stageSince = now;
            m_screen.pressNamed("popup_close");
            return 0.4;
        case Stage::Closing:
            // The close button is pressed again until the popup goes or kOpenSeconds have passed.
            // Then the errand ends anyway, so a popup that will not close cannot hold it for good.
            if (open && now - m_stageSince < kOpenSeconds) {
                m_screen.pressNamed("popup_close");
                return 0.4;
            }
            finishErrand(m_boughtThisVisit);
            return 0.1;
    }
    return 0.1;
}

// Makes at most one press and returns whether it made one. m_pressesThisGoal carries the goal's
// progress between calls: a count of presses when buying or selecting, and the next row to look at
// when selling or claiming.
bool PopupErrands::workGoal(Goal goal) {
    switch (goal) {
        case Goal::BuyFirst: {
            // The first look at a shop forgets what this errand was saving for. noteRequirement()
            // fills it in again from the row on offer now, and if nothing is on offer nothing
            // stays reserved.
            if (m_pressesThisGoal == 0) {
                m_reserve.erase(m_errands[static_cast<size_t>(m_errand)].name);
            }
            if (m_pressesThisGoal > 0) {
                // The row it pressed still offers itself to be bought: refused (the dialog said why).
                if (m_screen.shownNamed(m_lastPressed) != nullptr || m_pressesThisGoal >= kMaxBuysPerVisit) {
                    return false;
                }
                // The button pressed last time is gone, so that purchase went through.
                m_boughtThisVisit = true;
            }
            for (int i = 0; i < kRows; ++i) {
                if (engine::Node* buy = m_screen.shownNamed(ScreenControls::named("buy_", i))) {
                    // The requirement is read before the press, while the row still shows it. If
                    // the purchase is refused, the note keeps SellAll from selling what it needs.
                    noteRequirement(m_errands[static_cast<size_t>(m_errand)].name, i);
                    m_lastPressed = ScreenControls::named("buy_", i);
                    ++m_pressesThisGoal;
                    return m_screen.press(buy);
                }
            }
            return false;
        }
        case Goal::SelectBest: {
            if (m_pressesThisGoal > 0) {
                return false;
            }
            // The best is the one whose row shows the biggest figure (read as its explanation says);
            // the later row wins a tie.
            int best = -1;
            double bestFigure = -1.0;
            bool bestInUse = false;
            for (int i = 0; i < kRows; ++i) {
                const bool inUse = m_screen.shownNamed(ScreenControls::named("inuse_", i)) != nullptr;
                // A row with neither mark cannot be chosen and is skipped. The row in use stays in
                // the comparison so that a worse one does not replace it.
                if (!inUse && m_screen.shownNamed(ScreenControls::named("select_", i)) == nullptr) {
                    continue;
                }
                // Travel speed carries the ship farthest; extraction and warp distance count half.
                double figure = m_screen.rowFigure(i);
                if (!m_screen.rowSays(i, "Travel speed") && !m_screen.rowSays(i, "Speed, extraction and warps")) {
                    // Only the part above 1.0 is halved: an extraction figure of 1.6 counts as 1.3
                    // and loses to a travel speed of 1.4.
                    figure = 1.0 + (figure - 1.0) / 2.0;
                }
                if (figure >= bestFigure) {
                    best = i;
                    bestFigure = figure;
                    bestInUse = inUse;
                }
            }
            // There is nothing to press when no row can be chosen or the best one is already in
            // use.
            if (best < 0 || bestInUse) {
                return false;
            }
            ++m_pressesThisGoal;
            return m_screen.press(m_screen.shownNamed(ScreenControls::named("select_", best)));
        }
        case Goal::SellAll: {
            // Continues after the last resource looked at, so each is tried at most once per
            // visit, even if pressing its button changed nothing.
            for (int i = m_pressesThisGoal; i < kSellableResources; ++i) {
                m_pressesThisGoal = i + 1;
                const int held = m_screen.labelNumber(ScreenControls::named("amount_", i));
                if (held > 0 && !isReserved(i, held)) {
                    if (engine::Node* sell = m_screen.game().find(ScreenControls::named("sellall_", i))) {
                        m_boughtThisVisit = true;
                        return m_screen.press(sell);
                    }
                }
            }
            return false;
        }
        case Goal::ClaimAll: {
            // The reward names count tabs from 1 while m_tab counts from 0, so tab 0 looks for
            // "quest1_reward_" and so on.
            const std::string prefix = "quest" + std::to_string(m_tab + 1) + "_reward_";
            for (int i = m_pressesThisGoal; i < kQuestRows; ++i) {
                m_pressesThisGoal = i + 1;
                if (engine::Node* reward = m_screen.shownNamed(ScreenControls::named(prefix, i))) {
                    if (m_tab == kSecretTab) {
                        const double now = m_screen.now();
                        auto tried = m_secretTried.find(i);
                        // Passes over a secret whose planet scene was already seen, or one pressed
                        // less than kSecretRetry seconds ago, and goes on to the next row.
                        if (m_secretVisited[i] ||
                            (tried != m_secretTried.end() && now - tried->second < kSecretRetry)) {
                            continue;
                        }
                        m_secretTried[i] = now;
                        // Left for planetArrived(), which marks this secret as visited if a planet
                        // scene follows soon enough.
                        m_secretPending = i;
                        m_secretPendingAt = now;
                    }
                    return m_screen.press(reward);
                }
            }
            return false;
        }
        case Goal::BuyPack: {
            if (m_pressesThisGoal > 0) {
                return false;
            }
            // Counted before the search, so the shop gets one look per visit whether or not a pack
            // is shown. m_boughtThisVisit is not set here, so the next visit follows the back-off
            // and the wealth test in startDue().
            ++m_pressesThisGoal;
            for (int i = 0; i < kPackCount; ++i) {
                if (engine::Node* pack = m_screen.shownNamed(ScreenControls::named("shop_buy_", i))) {
                    return m_screen.press(pack);
                }
            }
            return false;
        }
    }
    return false;
}

// Ends the visit and sets the next one. Selling and quests come round at fixed intervals whatever
// they achieved. A purchase brings the errand back after 3 seconds with its back-off reset, since
// more may be affordable. A visit without one waits for the back-off, which then grows by 1.6 up
// to the limit: 20, 32, 51.2, 81.9 and so on to 240.
void PopupErrands::finishErrand(bool boughtSomething) {
    Errand& e = m_errands[static_cast<size_t>(m_errand)];
    const double now = m_screen.now();
    e.refusedAt = -1.0;
    if (e.name == "sell") {
        e.due = now + kSellEvery;
        m_lastSale = now;
    } else if (e.name == "quest") {
        e.due = now + 120.0;
    } else if (boughtSomething) {
        e.backoff = kFirstBackoff;
        e.due = now + 3.0;
    } else {
        e.due = now + e.backoff;
        e.backoff = std::min(e.backoff * 1.6, kLongestBackoff);
        if (e.goals.front() == Goal::BuyFirst || e.goals.front() == Goal::BuyPack) {
            // Recorded in the errand's own currency and compared by startDue() with what is shown
            // later.
            e.refusedAt = shownWealth(e);
        } else if (e.goals.front() == Goal::SelectBest) {
            e.due = now + kLongestWait;  // new planets and secrets come with sections; see onGame
        }
    }
    m_errand = -1;
}

// Reads from the right side of a row which resource the upgrade needs and how much, and keeps it
// under the errand's name for isReserved(). A row that is not found, or that names no sellable
// resource, leaves no reservation.
void PopupErrands::noteRequirement(const std::string& errand, int row) {
    const engine::Node* right = m_screen.game().find(ScreenControls::named("row_right_", row));
    const hullcraft::C_STATIC_CLASS* content = hullcraft::C_STATIC_CLASS::getInstance();
    if (right == nullptr || content == nullptr) {
        return;
    }
    // The row reads "<needs> : <resource>", and the weight is the next label after it.
    const auto& resources = content->resourceData();
    int resource = -1;
    for (const engine::Node* child : right->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label == nullptr) {
            continue;
        }
        const std::string& text = label->getString();
        if (resource >= 0) {
            int weight = 0;
            // Keeps the digits and passes over the rest, so "1,200 kg" gives 1200. The cap is
            // applied at each digit, so the next multiplication by ten still fits in an int.
            for (char c : text) {
                if (c >= '0' && c <= '9') {
                    weight = std::min(weight * 10 + (c - '0'), 100'000'000);
                }
            }
            m_reserve[errand] = {resource, weight};
            return;
        }
        const size_t colon = text.find(" : ");
        if (colon != std::string::npos) {
            // Skips the three characters of " : ", so "Needs : Iron" leaves "Iron", which must
            // match a resource name exactly.
            const std::string name = text.substr(colon + 3);
            for (int r = 0; r < resources.count && r < kSellableResources; ++r) {
                if (!name.empty() && resources.name[static_cast<size_t>(r)] == name) {
                    resource = r;
                }
            }
            if (resource < 0) {
                return;
            }
        }
    }
}

// One errand's need is enough to hold a resource back. With a need of 200, a hold of 600 is kept
// and 601 may be sold; the sale then takes the whole amount, not just the surplus.
bool PopupErrands::isReserved(int resource, int held) const {
    for (const auto& [errand, need] : m_reserve) {
        if (need.resource == resource &&
            static_cast<int64_t>(held) <= static_cast<int64_t>(need.weight) * kSurplusTimes) {
            return true;
        }
    }
    return false;
}

double PopupErrands::shownWealth(const Errand& errand) const {
    if (!errand.antimatter) {
        return m_screen.shownMoney();
    }
    // The resource panel lists the antimatter held in its last row.
    return static_cast<double>(m_screen.labelNumber(ScreenControls::named("resource_amount_", 19)));
}

}  // namespace autoplay
