/*
 * Turns a change in the player's rates into short lines beside the HUD labels. refresh() is given
 * the popup flag; its first call with nothing open only takes a snapshot, and after that each
 * change from open to closed leads to compare(). compare() measures afresh, checks each rate
 * against m_seen, builds the text with the figure helpers and fill(), and hands it to show(),
 * which places the plate and pulses the label. The new rates then become the snapshot for the next
 * closing.
 */
#include "game/GamePurchaseNotice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/C_STATIC_CLASS.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "game/GameHud.h"
#include "game/GameText.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/NumberStyle.h"
#include "state/PrefsStore.h"
#include "state/SpeedRules.h"

namespace hullcraft {

namespace {

constexpr int kSpeedRow = 54;
constexpr int kExtractionRow = 55;
constexpr int kHoldRow = 56;
constexpr int kWarpRow = 57;
constexpr int kMaxDecimals = 6;
constexpr float kNoticeSize = 20.0f;
constexpr float kRisePoints = 10.0f;
constexpr float kPlatePadding = 8.0f;
constexpr int kNoticeZ = 100;  // above the top layer's buttons
constexpr engine::Color4B kPlateColor{10, 14, 30, 240};
constexpr float kPulseScale = 1.35f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kEdgeMargin = 8.0f;  // a notice keeps this far inside the screen
constexpr engine::Color3B kGainColor{0, 255, 218};
constexpr engine::Color3B kLossColor{255, 100, 100};

// Rates differ when the change would show in the notice's own digits.
bool differs(float a, float b) {
    // The tolerance is absolute up to 1 and relative above it: for a = 0.5 a step must exceed
    // 0.000001, for a = 200 it must exceed 0.0002. A plain != would report float rounding as a
    // change.
    return std::fabs(static_cast<double>(a) - static_cast<double>(b)) > 1e-6 * std::max(1.0, std::fabs(double{a}));
}

}  // namespace

GamePurchaseNotice::Rates GamePurchaseNotice::measure() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    PrefsStore* prefs = PrefsStore::getInstance();
    Rates rates;
    const bool turbo = prefs->getBoolForKey(FixedKeys::kIsTurbo);
    // Halved while turbo runs, so that turbo starting or ending behind a popup is not reported as
    // a change of equipment.
    rates.speed = turbo ? dm->getSpeed() / 2.0f : dm->getSpeed();
    rates.extraction = dm->getExtractMultiplier();
    rates.warp = SpeedRules::warpMultiplier();
    const int warehouse = SpeedRules::selection(FixedKeys::kSelectedWarehouse, WAREHOUSE_DATA::kCapacity);
    // The selection indexes the weight table directly, so it has to lie from 0 to kCapacity - 1.
    rates.hold = C_STATIC_CLASS::getInstance()->warehouseData().weight[static_cast<std::size_t>(warehouse)];
    return rates;
}

std::string GamePurchaseNotice::signedFigure(double delta, int minDecimals) {
    const double size = std::fabs(delta);
    int decimals = minDecimals;
    // Zero stays out because log10(0) is minus infinity, which has no int value. For 0.004 log10
    // is about -2.4 and floor gives -3, so three decimals show the 4; 0.03 needs two.
    if (size > 0.0 && size < 1.0) {
        decimals = std::clamp(static_cast<int>(-std::floor(std::log10(size))), minDecimals, kMaxDecimals);
    }
    std::string figure = NumberStyle::real(size, decimals);
    // The size was formatted without its sign, so the sign is added once, here; a delta of 0 gets
    // "+".
    return (delta < 0.0 ? "-" : "+") + figure;
}

std::string GamePurchaseNotice::percentChange(float before, float after) {
    // From 1.0 to 1.2 this gives 20. With nothing to divide by, the plain difference is scaled
    // instead: 0 to 0.2 also gives 20.
    const double change = before > 0.0f ? (static_cast<double>(after) / before - 1.0) * 100.0
                                        : (static_cast<double>(after) - before) * 100.0;
    // From 10 percent up the figure is rounded to whole percent; below that it keeps at least one
    // decimal: 12.4 becomes "+12%", 2.5 stays "+2.5%".
    const int minDecimals = std::fabs(change) >= 10.0 ? 0 : 1;
    std::string figure = signedFigure(change, minDecimals);
    // "+2.0%" reads better as "+2%".
    if (figure.size() > 2 && figure.compare(figure.size() - 2, 2, ".0") == 0) {
        figure.resize(figure.size() - 2);
    }
    return figure + "%";
}

std::string GamePurchaseNotice::fill(int row, const std::string& figure) {
    std::string text = gameText(row);
    const std::size_t at = text.find("%s");
    if (at == std::string::npos) {
        return text.empty() ? figure : figure + " " + text;
    }
    return text.replace(at, 2, figure);
}

GamePurchaseNotice::GamePurchaseNotice(GameHud& hud, engine::Node* topLayer) : m_hud(hud), m_pTopLayer(topLayer) {}

void GamePurchaseNotice::refresh(bool popupOpen) {
    const bool closedNow = m_bWasOpen && !popupOpen;
    // Stored before either return below, so one closing is seen in one call only.
    m_bWasOpen = popupOpen;
    if (popupOpen) {
        return;
    }
    if (!m_bMeasured) {
        // Without this first snapshot the zeros in m_seen would make rates the player already has
        // look like gains.
        m_seen = measure();
        m_bMeasured = true;
        return;
    }
    // Everything that buys or selects sits behind a popup or a dialog: look when one closes.
    if (closedNow) {
        compare();
    }
}

void GamePurchaseNotice::compare() {
    const Rates now = measure();
    if (differs(now.speed, m_seen.speed)) {
        const std::string figure = signedFigure(static_cast<double>(now.speed) - m_seen.speed, 2);
        // Level with the view button under the speed and right of it: below the speed it covered the
        // button, and any higher it would rise into the save button.
        engine::Menu* view = m_hud.getModeButtonA();
        const engine::Node* viewButton =
            view != nullptr && !view->getChildren().empty() ? view->getChildren().front() : nullptr;
        // Without a view button show() gets no column, so Beside::Right has no effect and the line
        // goes 36 points below the centre of the speed label.
        show(fill(kSpeedRow, figure), m_hud.getSpeedLabel(), viewButton != nullptr ? 0.0f : -36.0f,
             now.speed > m_seen.speed, viewButton, Beside::Right);
    }
    if (differs(now.extraction, m_seen.extraction)) {
        // Shares the weight label with the hold line below; 52 and 26 points above its centre keep
        // the two at different heights when one closing brings both.
        show(fill(kExtractionRow, percentChange(m_seen.extraction, now.extraction)), m_hud.getWeightLabel(), 52.0f,
             now.extraction > m_seen.extraction, m_hud.getCargoPanel());
    }
    if (now.hold != m_seen.hold) {
        // Widened before subtracting, so neither the difference of two ints nor the change of sign
        // can overflow.
        const long long change = static_cast<long long>(now.hold) - m_seen.hold;
        const std::string figure = (change < 0 ? "-" : "+") + NumberStyle::whole(change < 0 ? -change : change);
        show(fill(kHoldRow, figure), m_hud.getWeightLabel(), 26.0f, change > 0, m_hud.getCargoPanel());
    }
    if (differs(now.warp, m_seen.warp)) {
        engine::Label* count = m_hud.getWarfLabel();
        show(fill(kWarpRow, percentChange(m_seen.warp, now.warp)), count, 0.0f, now.warp > m_seen.warp,
             count != nullptr ? count->getParent() : nullptr, Beside::Left);
    }
    // Taken over even where show() found no label, so a change is reported at most once.
    m_seen = now;
}

void GamePurchaseNotice::show(const std::string& text, engine::Label* value, float dy, bool gain,
                              const engine::Node* column, Beside beside) {
    if (value == nullptr || m_pTopLayer == nullptr) {
        return;
    }
    auto middleOf = [](const engine::Node* node) {
        return node->convertToWorldSpace({node->getContentSize().width / 2.0f, node->getContentSize().height / 2.0f});
    };
    engine::Vec2 centre = middleOf(value);
    if (column != nullptr) {
        centre.x = middleOf(column).x;
    }
    engine::Label* notice = engine::Label::create(text, C_STATIC_CLASS::fontList[0], kNoticeSize);
    notice->setName(kNoticeName);
    notice->setColor(gain ? kGainColor : kLossColor);
    // On a dark plate of its own, so it reads over the buttons and panels it passes.
    const engine::Size size = notice->getContentSize();
    // The padding is 8 points on the left and right but only 4 above and below.
    const engine::Size plateSize{size.width + 2.0f * kPlatePadding, size.height + kPlatePadding};
    engine::LayerColor* plate = engine::LayerColor::create(kPlateColor, plateSize.width, plateSize.height);
    plate->setName(kPlateName);
    // Without this, fading the plate would leave the text at full opacity until both are removed.
    plate->setCascadeOpacityEnabled(true);
    notice->setPosition(plateSize.width / 2.0f, plateSize.height / 2.0f);
    plate->addChild(notice);
    // Beside its value, but never out of the screen (a panel slid away takes its label along).
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float half = plateSize.width / 2.0f;
    if (beside == Beside::Left && column != nullptr) {
        centre.x = column->convertToWorldSpace({0.0f, 0.0f}).x - kEdgeMargin - half;
    } else if (beside == Beside::Right && column != nullptr) {
        centre.x = column->convertToWorldSpace({column->getContentSize().width, 0.0f}).x + kEdgeMargin + half;
        centre.y = middleOf(column).y;
    }
    // std::clamp needs its lower bound at or below the upper one. On a width of 640, a half of 100
    // gives 108 to 532; a half of 350 would give 358 to 282, so both bounds fall back to the
    // middle, 320.
    const float x = std::clamp(centre.x, std::min(half + kEdgeMargin, win.width / 2.0f),
                               std::max(win.width - half - kEdgeMargin, win.width / 2.0f));
    // The upper bound also leaves room for the rise, so the plate is still 8 points inside the
    // screen when it stops.
    const float y = std::clamp(centre.y + dy, kEdgeMargin + plateSize.height / 2.0f,
                               win.height - kEdgeMargin - plateSize.height / 2.0f - kRisePoints);
    // The plate is placed by its lower left corner, hence the half sizes taken off the centre.
    plate->setPosition(m_pTopLayer->convertToNodeSpace({x - half, y - plateSize.height / 2.0f}));
    // One step after the other: 1.4 s of rising at full opacity, 0.6 s of fading, then the plate
    // leaves the layer and takes its label along.
    plate->runAction(engine::Sequence::create({engine::MoveBy::create(kRiseSeconds, {0.0f, kRisePoints}),
                                               engine::FadeOut::create(kFadeSeconds), engine::RemoveSelf::create()}));
    m_pTopLayer->addChild(plate, kNoticeZ);

    // One pulse of the value (the HUD draws these labels at their natural size); a second
    // change before the first pulse ends starts it again from that size.
    value->stopActionByTag(kPulseTag);
    value->setScale(1.0f);
    engine::Action* pulse = engine::Sequence::create(
        {engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1.0f)});
    // The tag lets stopActionByTag() above find this pulse at the next change.
    pulse->setTag(kPulseTag);
    value->runAction(pulse);
}

}  // namespace hullcraft
