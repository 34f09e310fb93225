#include "SteadyPlayer.h"

#include <algorithm>
#include <cstdio>

#include "HeadlessGame.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "game/C_GAME.h"
#include "popups/CustomMenuSprite.h"
#include "popups/CustomPopup.h"
#include "popups/ManagementPopup.h"
#include "scenes/C_ENDING.h"
#include "scenes/C_INTRO.h"
#include "scenes/C_MAINLOADING.h"
#include "scenes/C_TUTORIAL.h"
#include "scenes/C_WARF.h"
#include "scenes/PlanetArrival.h"
#include "state/C_DATA_MANAGER.h"
#include "units/C_UNIT.h"

namespace autoplay {
namespace {

constexpr double kTapSeconds = 0.33;      // about three taps a second
constexpr double kReadSeconds = 0.4;      // a dialog is read (and has finished appearing) before OK
constexpr double kRubSeconds = 8.0;       // now and then a rub over a crowded stretch
constexpr double kOpenSeconds = 3.0;      // a popup that has not opened by then is given up
constexpr double kFirstBackoff = 20.0;    // seconds to the next visit after one that bought nothing
constexpr double kLongestBackoff = 240.0;
constexpr double kSellEvery = 180.0;      // a sale every three minutes, and whenever the hold is full
constexpr double kFullSaleGap = 60.0;     // but a hold full of what the next upgrades need waits
constexpr double kRicherBy = 1.25;        // a refused shop is visited again when the money has grown so
constexpr double kLongestWait = 900.0;    // ... or after this long whatever the money
constexpr int kRows = 16;                 // catalogue rows a popup can hold
constexpr int kSellableResources = 19;    // antimatter (the last) is never sold
constexpr int kMaxBuysPerVisit = 6;
constexpr int kQuestRows = 26;
constexpr int kWarpSection = 5;
constexpr int kPackCount = 4;
constexpr int kSecretTab = 3;
constexpr int kSurplusTimes = 3;  // a hold of more than three times a need sells that resource too
constexpr double kSecretRetry = 1800.0;

std::string named(const std::string& prefix, int i) {
    return prefix + std::to_string(i);
}

}  // namespace

SteadyPlayer::SteadyPlayer(HeadlessGame& game) : m_game(game), m_hand(game) {
    using G = Goal;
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
        e.antimatter = e.name == "material" || e.name == "shop";
    }
}

void SteadyPlayer::beforeFrame() {
    if (m_hand.isIdle() && m_game.gameSeconds() >= m_nextThink) {
        think();
        if (m_trace && m_doing != m_traced) {
            m_traced = m_doing;
            std::fprintf(stderr, "%10.1f  %s\n", m_game.gameSeconds(), m_doing.c_str());
        }
    }
    m_hand.beforeFrame();
}

void SteadyPlayer::pause(double seconds) {
    m_nextThink = m_game.gameSeconds() + seconds;
}

engine::Node* SteadyPlayer::shownNamed(const std::string& name) const {
    engine::Node* node = m_game.find(name);
    return HeadlessGame::isShown(node) ? node : nullptr;
}

double SteadyPlayer::shownMoney() const {
    const auto* label = dynamic_cast<const engine::Label*>(m_game.find("money_label"));
    if (label == nullptr) {
        return -1.0;
    }
    double value = 0.0;
    bool any = false;
    for (char c : label->getString()) {
        if (c >= '0' && c <= '9') {
            value = value * 10.0 + (c - '0');
            any = true;
        } else if (c != ',' && any) {
            break;
        }
    }
    return any ? value : -1.0;
}

double SteadyPlayer::shownWealth(const Errand& errand) const {
    if (!errand.antimatter) {
        return shownMoney();
    }
    // The resource panel lists the antimatter held in its last row.
    return static_cast<double>(labelNumber(named("resource_amount_", 19)));
}

bool SteadyPlayer::popupOpen() const {
    // A popup's own layer is clear; its board is what shows.
    const engine::Node* popup = m_game.find(hullcraft::ManagementPopup::kNodeName);
    return popup != nullptr && popup->isRunning();
}

int SteadyPlayer::labelNumber(const std::string& name) const {
    const auto* label = dynamic_cast<const engine::Label*>(m_game.find(name));
    if (label == nullptr) {
        return -1;
    }
    long long value = 0;
    bool any = false;
    for (char c : label->getString()) {
        if (c >= '0' && c <= '9') {
            value = std::min(value * 10 + (c - '0'), 2'000'000'000LL);
            any = true;
        } else if (c != ',' && any) {
            break;
        }
    }
    return any ? static_cast<int>(value) : -1;
}

bool SteadyPlayer::press(const engine::Node* node) {
    if (node == nullptr || !HeadlessGame::isShown(node)) {
        return false;
    }
    const engine::Vec2 at = HeadlessGame::centre(node);
    const engine::Size win = m_game.winSize();
    const bool onScreen = at.x >= 0 && at.y >= 0 && at.x <= win.width && at.y <= win.height;
    if (onScreen && !engine::ScrollView::clipsPoint(node, at)) {
        m_hand.tap(at);
        return true;
    }
    // Hidden by its list: drag the list until it shows.
    for (const engine::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (const auto* view = dynamic_cast<const engine::ScrollView*>(up)) {
            const engine::Rect box = view->getViewRectInWorld();
            const float reach = box.size.height * 0.8f;
            const float dy = std::clamp(box.getMidY() - at.y, -reach, reach);
            m_hand.drag({box.getMidX(), box.getMidY() - dy / 2.0f}, dy);
            m_hand.wait(6);
            return true;
        }
    }
    return false;
}

bool SteadyPlayer::pressNamed(const std::string& name) {
    return press(m_game.find(name));
}

void SteadyPlayer::think() {
    pause(0.1);
    if (m_game.isFading()) {
        return;
    }
    if (onDialog()) {
        return;
    }
    if (auto* title = m_game.shown<hullcraft::C_MAINLOADING>()) {
        m_doing = "title";
        engine::Menu* start = title->getStartMenu();
        if (start != nullptr && HeadlessGame::isShown(start) && !start->getChildren().empty()) {
            press(start->getChildren().front());
            pause(1.0);
        }
        return;
    }
    if (auto* intro = m_game.shown<hullcraft::C_INTRO>()) {
        m_doing = "intro";
        engine::Menu* skip = intro->getButtonMenu();
        if (skip != nullptr && HeadlessGame::isShown(skip) && !skip->getChildren().empty()) {
            press(skip->getChildren().front());
            pause(1.0);
        }
        return;
    }
    if (auto* ending = m_game.shown<hullcraft::C_ENDING>()) {
        m_doing = "ending";
        m_sawEnding = true;
        engine::Menu* done = ending->getButtonMenu();
        if (done != nullptr && HeadlessGame::isShown(done) && !done->getChildren().empty() && !m_endingPressed) {
            press(done->getChildren().front());
            m_endingPressed = true;
            pause(1.0);
        }
        return;
    }
    if (m_game.shown<hullcraft::PlanetArrival>() != nullptr) {
        onPlanet();
        return;
    }
    if (m_game.shown<hullcraft::C_WARF>() != nullptr) {
        m_doing = "warp";
        pause(0.3);
        return;
    }
    if (m_game.shown<hullcraft::C_GAME>() != nullptr) {
        if (m_endingPressed) {
            m_journeyDone = true;
        }
        onGame();
        return;
    }
    m_doing = "waiting for a screen";
}

bool SteadyPlayer::onDialog() {
    const auto open = m_game.findAll([](engine::Node* n) {
        return n->getName() == hullcraft::CustomPopup::kNodeName && n->isRunning();
    });
    if (open.empty()) {
        m_dialog = nullptr;
        return false;
    }
    auto* dialog = static_cast<hullcraft::CustomPopup*>(open.back());
    const double now = m_game.gameSeconds();
    if (dialog != m_dialog) {
        m_dialog = dialog;
        m_dialogSeen = now;
    }
    m_longestDialog = std::max(m_longestDialog, now - m_dialogSeen);
    m_doing = "reading \"" + dialog->getTitle() + "\"";
    if (now - m_dialogSeen < kReadSeconds) {
        pause(kReadSeconds - (now - m_dialogSeen));
        return true;
    }
    // Every question the game asks is answered yes: buy, warp, fly on.
    press(dialog->getOkButton());
    pause(0.3);
    return true;
}

void SteadyPlayer::onPlanet() {
    auto* planet = m_game.shown<hullcraft::PlanetArrival>();
    if (planet != m_planet) {
        m_planet = planet;
        m_starTried = false;
        ++m_planetScenes;
        if (m_secretPending >= 0 && m_game.gameSeconds() - m_secretPendingAt < 10.0) {
            m_secretVisited[m_secretPending] = true;
        }
        m_secretPending = -1;
    }
    m_doing = "planet of section " + std::to_string(planet->getSection());
    // The secret star of the early planets is worth a tap on the way.
    engine::Menu* star = planet->getSecretStarMenu();
    if (!m_starTried && star != nullptr && HeadlessGame::isShown(star) && !star->getChildren().empty()) {
        const engine::Vec2 at = HeadlessGame::centre(star->getChildren().front());
        if (at.y > 0 && at.y < m_game.winSize().height) {
            m_starTried = true;
            press(star->getChildren().front());
            pause(1.0);
            return;
        }
    }
    engine::Menu* back = planet->getBackMenu();
    if (back != nullptr && HeadlessGame::isShown(back) && !back->getChildren().empty()) {
        press(back->getChildren().front());
        pause(1.0);
        return;
    }
    pause(0.3);
}

void SteadyPlayer::onGame() {
    auto* game = m_game.shown<hullcraft::C_GAME>();
    const double now = m_game.gameSeconds();
    // The tutorial is a clear layer over the game: there when it is running, whatever its colour.
    const engine::Node* tutorial = m_game.find(hullcraft::C_TUTORIAL::kNodeName);
    if (tutorial != nullptr && tutorial->isRunning()) {
        m_doing = "tutorial";
        m_hand.tap({320.0f, 600.0f});
        pause(0.3);
        return;
    }
    if (!game->isPlaying()) {
        m_doing = "waiting for the game to start";
        return;
    }
    m_playing = true;
    if (m_errand >= 0) {
        runErrand();
        return;
    }
    if (popupOpen()) {
        m_doing = "closing a popup";
        pressNamed("popup_close");
        pause(0.5);
        return;
    }
    const auto* turbo = dynamic_cast<const engine::Label*>(m_game.find("turbo_label"));
    if (turbo != nullptr && turbo->getString() == "OFF") {
        m_doing = "turbo";
        pressNamed("btn_turbo");
        pause(0.5);
        return;
    }
    if (game->getCurrentSection() >= kWarpSection && labelNumber("warf_label") > 0) {
        m_doing = "warp";
        pressNamed("btn_warf");
        pause(0.5);
        return;
    }
    const hullcraft::C_DATA_MANAGER* data = hullcraft::C_DATA_MANAGER::getInstance();
    if (data != nullptr && data->isWarehouseFull() && m_sellSoon < 0.0 && now - m_lastSale > kFullSaleGap) {
        m_sellSoon = now + 2.0;  // the hold's notice first, then the sale
    }
    if (m_sellSoon >= 0.0 && now >= m_sellSoon) {
        m_errands.front().due = now;
        m_sellSoon = -1.0;
    }
    if (game->getCurrentSection() != m_lastSection) {
        // A new section may bring a planet or a secret to choose.
        m_lastSection = game->getCurrentSection();
        for (Errand& e : m_errands) {
            if (e.goals.front() == Goal::SelectBest) {
                e.due = std::min(e.due, now + 5.0);
            }
        }
    }
    for (size_t i = 0; i < m_errands.size(); ++i) {
        Errand& e = m_errands[i];
        const bool richer = e.refusedAt < 0.0 || shownWealth(e) >= std::max(e.refusedAt * kRicherBy, e.refusedAt + 10.0) ||
                            now >= e.due + kLongestWait;
        if (now >= e.due && richer && game->getCurrentSection() >= e.fromSection) {
            m_errand = static_cast<int>(i);
            m_stage = Stage::Opening;
            m_stageSince = now;
            m_goal = 0;
            m_tab = std::max(e.tab, 0);
            m_boughtThisVisit = false;
            m_pressesThisGoal = 0;
            m_lastPressed.clear();
            ++m_errandsRun;
            m_doing = "opening " + e.name;
            if (!pressNamed(e.opener)) {
                finishErrand(false);
            }
            pause(0.3);
            return;
        }
    }
    tapUnits();
}

bool SteadyPlayer::runErrand() {
    Errand& e = m_errands[static_cast<size_t>(m_errand)];
    const double now = m_game.gameSeconds();
    const bool open = popupOpen();
    m_doing = e.name + " popup";
    switch (m_stage) {
        case Stage::Opening:
            if (open) {
                m_stage = Stage::Working;
                m_stageSince = now;
                if (e.tab >= 0 && pressNamed(named("tab_", m_tab))) {
                    pause(0.3);
                    return true;
                }
            } else if (now - m_stageSince > kOpenSeconds) {
                finishErrand(false);
            }
            return true;
        case Stage::Working:
            if (!open) {
                finishErrand(m_boughtThisVisit);  // it closed itself (a scene change)
                return true;
            }
            while (m_goal < e.goals.size()) {
                if (workGoal(e.goals[m_goal])) {
                    pause(0.3);
                    return true;
                }
                ++m_goal;
                m_pressesThisGoal = 0;
                m_lastPressed.clear();
            }
            // The quest popup's goals run once on each of its tabs.
            if (e.name == "quest" && m_tab < 3) {
                ++m_tab;
                m_goal = 0;
                pressNamed(named("tab_", m_tab));
                pause(0.3);
                return true;
            }
            m_stage = Stage::Closing;
            m_stageSince = now;
            pressNamed("popup_close");
            pause(0.4);
            return true;
        case Stage::Closing:
            if (open && now - m_stageSince < kOpenSeconds) {
                pressNamed("popup_close");
                pause(0.4);
                return true;
            }
            finishErrand(m_boughtThisVisit);
            return true;
    }
    return true;
}

bool SteadyPlayer::workGoal(Goal goal) {
    switch (goal) {
        case Goal::BuyFirst: {
            if (m_pressesThisGoal == 0) {
                m_reserve.erase(m_errands[static_cast<size_t>(m_errand)].name);
            }
            if (m_pressesThisGoal > 0) {
                // The row it pressed still offers itself to be bought: refused (the dialog said why).
                if (shownNamed(m_lastPressed) != nullptr || m_pressesThisGoal >= kMaxBuysPerVisit) {
                    return false;
                }
                m_boughtThisVisit = true;
            }
            for (int i = 0; i < kRows; ++i) {
                if (engine::Node* buy = shownNamed(named("buy_", i))) {
                    noteRequirement(m_errands[static_cast<size_t>(m_errand)].name, i);
                    m_lastPressed = named("buy_", i);
                    ++m_pressesThisGoal;
                    return press(buy);
                }
            }
            return false;
        }
        case Goal::SelectBest: {
            if (m_pressesThisGoal > 0) {
                return false;
            }
            // The best is the one whose row shows the biggest figure; the later row wins a tie.
            int best = -1;
            double bestFigure = -1.0;
            bool bestInUse = false;
            for (int i = 0; i < kRows; ++i) {
                const bool inUse = shownNamed(named("inuse_", i)) != nullptr;
                if (!inUse && shownNamed(named("select_", i)) == nullptr) {
                    continue;
                }
                const double figure = rowFigure(i);
                if (figure >= bestFigure) {
                    best = i;
                    bestFigure = figure;
                    bestInUse = inUse;
                }
            }
            if (best < 0 || bestInUse) {
                return false;
            }
            ++m_pressesThisGoal;
            return press(shownNamed(named("select_", best)));
        }
        case Goal::SellAll: {
            for (int i = m_pressesThisGoal; i < kSellableResources; ++i) {
                m_pressesThisGoal = i + 1;
                const int held = labelNumber(named("amount_", i));
                if (held > 0 && !isReserved(i, held)) {
                    if (engine::Node* sell = m_game.find(named("sellall_", i))) {
                        m_boughtThisVisit = true;
                        return press(sell);
                    }
                }
            }
            return false;
        }
        case Goal::ClaimAll: {
            const std::string prefix = "quest" + std::to_string(m_tab + 1) + "_reward_";
            for (int i = m_pressesThisGoal; i < kQuestRows; ++i) {
                m_pressesThisGoal = i + 1;
                if (engine::Node* reward = shownNamed(named(prefix, i))) {
                    if (m_tab == kSecretTab) {
                        const double now = m_game.gameSeconds();
                        auto tried = m_secretTried.find(i);
                        if (m_secretVisited[i] || (tried != m_secretTried.end() && now - tried->second < kSecretRetry)) {
                            continue;
                        }
                        m_secretTried[i] = now;
                        m_secretPending = i;
                        m_secretPendingAt = now;
                    }
                    return press(reward);
                }
            }
            return false;
        }
        case Goal::BuyPack: {
            if (m_pressesThisGoal > 0) {
                return false;
            }
            ++m_pressesThisGoal;
            for (int i = 0; i < kPackCount; ++i) {
                if (engine::Node* pack = shownNamed(named("shop_buy_", i))) {
                    return press(pack);
                }
            }
            return false;
        }
    }
    return false;
}

void SteadyPlayer::finishErrand(bool boughtSomething) {
    Errand& e = m_errands[static_cast<size_t>(m_errand)];
    const double now = m_game.gameSeconds();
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
            e.refusedAt = shownWealth(e);
        } else if (e.goals.front() == Goal::SelectBest) {
            e.due = now + kLongestWait;  // new planets and secrets come with sections; see onGame
        }
    }
    m_errand = -1;
}

void SteadyPlayer::tapUnits() {
    m_doing = "tapping";
    const engine::Node* layer = m_game.find("unit_layer");
    const engine::Size win = m_game.winSize();
    // In reach: on screen, clear of the top and bottom bars and of every button and panel of the HUD
    // (a finger there would press it instead).
    std::vector<engine::Rect> covered;
    for (const char* name : {"top_bar", "bottom_bar", "cargo_panel", "resource_panel", "guide"}) {
        if (const engine::Node* n = shownNamed(name)) {
            covered.push_back(n->getWorldBoundingBox());
        }
    }
    for (const engine::Node* n : m_game.findAll([](engine::Node* node) {
             return node->getName().rfind("btn_", 0) == 0 || node->getName().rfind("mode_", 0) == 0;
         })) {
        if (HeadlessGame::isShown(n)) {
            covered.push_back(n->getWorldBoundingBox());
        }
    }
    const float margin = 12.0f;
    auto inReach = [&](const engine::Vec2& at) {
        if (at.x < margin || at.y < margin || at.x > win.width - margin || at.y > win.height - margin) {
            return false;
        }
        for (const engine::Rect& box : covered) {
            const engine::Rect grown{box.getMinX() - margin, box.getMinY() - margin, box.size.width + 2 * margin,
                                     box.size.height + 2 * margin};
            if (grown.containsPoint(at)) {
                return false;
            }
        }
        return true;
    };
    std::vector<engine::Vec2> targets;
    if (layer != nullptr) {
        const auto& children = layer->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // The ship and the drones carry names; a unit is a holder of its picture.
            auto* unit = dynamic_cast<hullcraft::C_UNIT*>(*it);
            if (unit == nullptr || unit->isDie() || !HeadlessGame::isShown(unit)) {
                continue;
            }
            const engine::Node* picture = unit->getSprite();
            if (picture == nullptr || !HeadlessGame::isShown(picture)) {
                continue;
            }
            const engine::Vec2 at = HeadlessGame::centre(picture);
            if (inReach(at)) {
                targets.push_back(at);
            }
        }
    }
    const double now = m_game.gameSeconds();
    if (targets.size() >= 3 && now >= m_nextRub) {
        m_nextRub = now + kRubSeconds;
        std::vector<engine::Vec2> path(targets.begin(), targets.begin() + std::min<size_t>(targets.size(), 6));
        std::sort(path.begin(), path.end(), [](const engine::Vec2& a, const engine::Vec2& b) { return a.x < b.x; });
        std::vector<engine::Vec2> rub;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            for (int k = 0; k < 4; ++k) {
                rub.push_back(path[i] + (path[i + 1] - path[i]) * (static_cast<float>(k) / 4.0f));
            }
        }
        rub.push_back(path.back());
        m_hand.rub(rub);
        pause(kTapSeconds);
        return;
    }
    if (targets.empty()) {
        pause(0.1);  // nothing in reach: look again soon
        return;
    }
    m_hand.tap(targets.front());
    pause(kTapSeconds);
}

void SteadyPlayer::noteRequirement(const std::string& errand, int row) {
    const engine::Node* right = m_game.find(named("row_right_", row));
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

double SteadyPlayer::rowFigure(int row) const {
    const engine::Node* right = m_game.find(named("row_right_", row));
    if (right == nullptr) {
        return -1.0;
    }
    for (const engine::Node* child : right->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label == nullptr || label->getString().empty()) {
            continue;
        }
        const std::string& text = label->getString();
        if (text[0] < '0' || text[0] > '9') {
            continue;
        }
        double value = 0.0;
        double scale = 0.0;
        for (char c : text) {
            if (c >= '0' && c <= '9') {
                if (scale > 0.0) {
                    value += (c - '0') * scale;
                    scale /= 10.0;
                } else {
                    value = value * 10.0 + (c - '0');
                }
            } else if (c == '.' && scale == 0.0) {
                scale = 0.1;
            } else if (c != ',') {
                break;
            }
        }
        return value;
    }
    return -1.0;
}

bool SteadyPlayer::isReserved(int resource, int held) const {
    for (const auto& [errand, need] : m_reserve) {
        if (need.resource == resource && static_cast<int64_t>(held) <= static_cast<int64_t>(need.weight) * kSurplusTimes) {
            return true;
        }
    }
    return false;
}

double SteadyPlayer::openDialogSeconds() const {
    return m_dialog != nullptr ? m_game.gameSeconds() - m_dialogSeen : 0.0;
}

std::string SteadyPlayer::where() const {
    std::string text = m_doing;
    if (auto* game = m_game.shown<hullcraft::C_GAME>()) {
        text += ", game scene in section " + std::to_string(game->getCurrentSection());
    }
    return text;
}

}  // namespace autoplay
