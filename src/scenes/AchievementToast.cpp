/*
 * Shows a band with a title and the achievement's name that animates itself in and out. show()
 * builds the band, hangs it on the parent and starts one action sequence, which ends by removing
 * the band, so the caller has nothing to keep or clean up.
 */
#include "scenes/AchievementToast.h"

#include <limits>

#include "content/C_STATIC_CLASS.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "state/CaptainsLogText.h"

namespace hullcraft {

namespace {
constexpr float kHeight = 96.0f;
constexpr float kMargin = 24.0f;
}  // namespace

void AchievementToast::show(engine::Node* parent, const std::string& achievement) {
    if (parent == nullptr) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float width = win.width - 2.0f * kMargin;
    engine::LayerColor* band = engine::LayerColor::create({8, 0, 24, 210}, width, kHeight);
    band->setName(kNodeName);
    // Starts just above the visible area, ready to slide down.
    band->setPosition(kMargin, win.height);
    parent->addChild(band, std::numeric_limits<int>::max());

    engine::Label* title =
        engine::Label::create(CaptainsLogText::text(CaptainsLogText::kToastTitle), C_STATIC_CLASS::fontList[1], 20.0f);
    title->setColor({156, 255, 0});
    title->setPosition(width / 2.0f, kHeight - 28.0f);
    band->addChild(title);
    engine::Label* name = engine::Label::create(achievement, C_STATIC_CLASS::fontList[0], 28.0f);
    name->setColor({0, 255, 218});
    name->setPosition(width / 2.0f, 32.0f);
    // Long names are shrunk to leave 10 points on each side: at width 600 a name of 725 is scaled
    // by 580 / 725 = 0.8.
    if (name->getContentSize().width > width - 20.0f) name->setScale((width - 20.0f) / name->getContentSize().width);
    band->addChild(name);

    // Slides down by 96 + 24 = 120 points, leaving a margin of 24 above the band. The whole run
    // takes 0.3 + 3 + 0.5 = 3.8 seconds.
    band->runAction(engine::Sequence::create({engine::MoveBy::create(0.3f, {0.0f, -kHeight - kMargin}),
                                              engine::DelayTime::create(kSeconds), engine::FadeOut::create(0.5f),
                                              engine::RemoveSelf::create()}));
}

}  // namespace hullcraft
