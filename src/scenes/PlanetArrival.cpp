/*
 * Builds and runs the scene shown on reaching a section: background, planet, titles, description
 * and, after a delay, a back button. build must run first, as it sets the section number that the
 * later methods branch on. Sections 2, 3, 4 and 8 add a hunt: a star hidden in the scrolling
 * background for the first two, a code to type in for 4, a moon to rub clear for 8. Every hunt
 * ends in openSecret, which marks the secret and shows a dialog. Leaving goes through SceneFlow
 * once, with the section that sectionForLeaving returns.
 */
#include "scenes/PlanetArrival.h"

#include <algorithm>
#include <cstdio>

#include "content/C_STATIC_CLASS.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextField.h"
#include "engine/services/Random.h"
#include "platform/C_SOUND_MGR.h"
#include "platform/HostActivity.h"
#include "popups/CustomPopup.h"
#include "scenes/AchievementToast.h"
#include "scenes/SceneButton.h"
#include "scenes/ScrollingBackground.h"
#include "state/C_DATA_MANAGER.h"
#include "state/CaptainsLogText.h"
#include "state/SecretFlags.h"

namespace hullcraft {
namespace {

constexpr int kHuntEffectZ = 50;  // over the scenery and the planet, under the dialogs

// The row is not checked. This code asks for rows 0 to 15, so the table has to hold at least 16.
const std::string& findText(int row) {
    return C_STATIC_CLASS::getInstance()->gameText().find[static_cast<std::size_t>(row)];
}

const SECTION_DATA& sections() { return C_STATIC_CLASS::getInstance()->sectionData(); }

// The line is returned with zero scale and opacity, so it stays invisible until the action from
// growIn runs on it.
engine::Label* titleLine(const std::string& left, const std::string& right, float size, float x, float y) {
    engine::Label* label = engine::Label::create(left + " " + right, C_STATIC_CLASS::fontList[1], size);
    label->setPosition(x, y);
    label->setScale(0.0f);
    label->setOpacity(0);
    return label;
}

// Grows `label` in to its full size, or to the size at which it fits `width` if the line is wider:
// a long section name in the big secret-planet title stays on screen.
engine::FiniteTimeAction* growIn(const engine::Label* label, float delay, float width) {
    const float textWidth = label->getContentSize().width;
    const float scale = textWidth > width ? width / textWidth : 1.0f;
    return engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::Spawn::create({engine::ScaleTo::create(0.1f, scale), engine::FadeIn::create(0.1f)})});
}

}  // namespace

void PlanetArrival::build(const Visit& visit) {
    openScene();
    m_bCodeEntryShown = false;
    m_bMoonSecretDone = false;
    m_fSparkleCountdown = 0.1f;
    m_nSection = visit.section;
    m_leaveEvent = visit.leaveEvent;
    const float w = m_winSize.width;
    const float h = m_winSize.height;

    C_SOUND_MGR::init();
    C_DATA_MANAGER::init();
    C_SOUND_MGR::playEfsoundIfReady("sounds/planet.mp3");

    // The clamped record is for table lookups only. m_nSection keeps the number as given, and the
    // branches below compare that.
    const int record = sectionRecord();
    const SECTION_DATA& table = sections();
    // Created before the sections are told apart, because addStars hangs its stars on the first
    // copy of this background.
    m_pBackground = ScrollingBackground::create(table.bg_dir[static_cast<std::size_t>(record)]);
    m_pBackground->startScrolling(kBackgroundSecondsPerScreen);
    addChild(m_pBackground);

    // Sections 2 and 3 get a star hunt instead of a planet picture, and 0 and 1 get neither.
    // m_pPlanet stays null for all four, which is why the touch code checks it.
    if (m_nSection == 2) {
        setLittleStar();
    } else if (m_nSection == 3) {
        setDarkStar();
    } else if (m_nSection > 3) {
        // The moon's back goes in before the planet picture and at the same place, so it comes
        // into view as rubbing lowers the picture's opacity.
        if (m_nSection == 8) {
            setMoonBack();
        }
        m_pPlanet = engine::Sprite::create(table.img_dir[static_cast<std::size_t>(record)]);
        m_pPlanet->setPosition(w / 2, h / 2);
        addChild(m_pPlanet);
    }

    adBrixSectionCheck(m_nSection);
    googleAchievement(m_nSection);

    m_fPreviousTitleSize = visit.previousTitleSize;
    m_fReachedTitleSize = visit.reachedTitleSize;
    addTitles();

    engine::Label* description =
        engine::Label::create(table.explanation[static_cast<std::size_t>(record)], C_STATIC_CLASS::fontList[2], 22);
    description->setPosition(w / 2, h / 2 - 340);
    description->setOpacity(0);
    description->runAction(engine::Sequence::create({engine::DelayTime::create(2.0f), engine::FadeIn::create(0.5f)}));
    addChild(description);

    scheduleOnce([this](float) { setBtn(); }, kButtonDelaySeconds, "setBtn");
}

int PlanetArrival::sectionRecord() const {
    // The outer max keeps the upper bound at 0 or more even for an empty table; std::clamp is
    // undefined when its upper bound is below its lower one. A section of -1 gives record 0, and
    // one past the end gives the last record.
    const int last = std::max(0, std::min(kLastSection, sections().count - 1));
    return std::clamp(m_nSection, 0, last);
}

void PlanetArrival::addTitles() {
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    const SECTION_DATA& table = sections();
    // Only a section that has one before it names it: section 0, or a section number the tables
    // do not know, shows the reached line alone.
    if (m_nSection >= 1 && m_nSection <= kLastSection && m_nSection < table.count) {
        // The upper line names the record before the current one: on reaching section 5 it shows
        // record 4, and the reached line shows record 5. It grows in at 0.5 seconds, the reached
        // line at 1.2.
        engine::Label* left = titleLine(table.name[static_cast<std::size_t>(m_nSection - 1)], findText(0),
                                        m_fPreviousTitleSize, w / 2, h / 2 + 400);
        left->runAction(growIn(left, 0.5f, w - 2.0f * kTitleMargin));
        addChild(left);
    }
    engine::Label* reached = titleLine(table.name[static_cast<std::size_t>(sectionRecord())], findText(1),
                                       m_fReachedTitleSize, w / 2, h / 2 + 330);
    reached->runAction(growIn(reached, 1.2f, w - 2.0f * kTitleMargin));
    addChild(reached);
}

void PlanetArrival::setBtn() {
    // The timer started in build calls this; the check keeps a second call from adding another
    // button.
    if (m_pBackMenu != nullptr) {
        return;
    }
    SceneButtonStyle style;
    style.text = findText(2);
    style.font = C_STATIC_CLASS::fontList[1];
    style.fontSize = 24;
    m_pBackMenu = SceneButton::create(style, [this] { gotoBack(); }, {m_winSize.width / 2, 120});
    addChild(m_pBackMenu);
}

void PlanetArrival::gotoBack() {
    if (m_bLeaving) {
        return;
    }
    // Set before the change is requested and not reset here, so further taps while the scene is on
    // its way out do nothing.
    m_bLeaving = true;
    SceneFlow::go(m_leaveEvent, sectionForLeaving());
}

// Hangs kDecorationStars plain stars and one that can be tapped on the background's first copy, so
// they all scroll with it. open is the method run when that one is tapped, and menuScale is the
// smallest scale it is given.
void PlanetArrival::addStars(int secret, const char* particle, void (PlanetArrival::*open)(), float secretY,
                             float menuScale) {
    engine::Sprite* copy = m_pBackground->first();
    const float copyHeight = copy->getContentSize().height;
    const std::string& icon = C_STATIC_CLASS::getInstance()->secretData().icon_dir[static_cast<std::size_t>(secret)];
    for (int i = 0; i < kDecorationStars; ++i) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(icon);
        // For non-negative random values x lies in 120 to 669, y lies 100 to 499 below the top of
        // the copy, and the scale lies in 0.25 to 0.49.
        const float x = static_cast<float>(engine::Random::next() % 550 + 120);
        const float y = copyHeight - static_cast<float>(engine::Random::next() % 400) - 100;
        star->setPosition(x, y);
        star->setScale(0.25f + static_cast<float>(engine::Random::next() % 25) * 0.01f);
        engine::ParticleSystem* twinkle = engine::ParticleSystem::create(particle);
        const engine::Size size = star->getContentSize();
        twinkle->setPosition(size.width / 2, size.height / 2);
        star->addChild(twinkle);
        copy->addChild(star);
    }

    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(icon);
    const engine::Size size = picture->getContentSize();
    engine::ParticleSystem* twinkle = engine::ParticleSystem::create(particle);
    twinkle->setPosition(size.width / 2, size.height / 2 - 10);
    picture->addChild(twinkle);
    // The lambda reads m_pSecretStarMenu when the star is tapped, by which time this assignment is
    // done. The star is the menu's first child; its position is in menu coordinates and is turned
    // into the world point that sparkAt expects.
    m_pSecretStarMenu = SceneButton::createPicture(picture,
                                                   [this, open] {
                                                       sparkAt(m_pSecretStarMenu->convertToWorldSpace(
                                                           m_pSecretStarMenu->getChildren().front()->getPosition()));
                                                       (this->*open)();
                                                   },
                                                   {static_cast<float>(engine::Random::next() % 400 + 100), secretY});
    // Enlarges a small icon until its longer side measures kFingerPoints. If that were 40, a
    // 50-point icon would need 0.8, which wins over a menuScale of 0.5, while a 200-point icon
    // would need only 0.2 and keep 0.5. An icon without a size keeps menuScale, which avoids
    // dividing by zero.
    const float widest = std::max(size.width, size.height);
    m_pSecretStarMenu->setScale(widest > 0.0f ? std::max(menuScale, kFingerPoints / widest) : menuScale);
    copy->addChild(m_pSecretStarMenu);
}

void PlanetArrival::setLittleStar() {
    addStars(kLittleStarSecret, "effect/star_yellow.plist", &PlanetArrival::openSecret01, 700, 0.5f);
}

void PlanetArrival::setDarkStar() {
    addStars(kDarkStarSecret, "effect/star_purple.plist", &PlanetArrival::openSecret02, 600, 0.4f);
}

void PlanetArrival::setMoonBack() {
    engine::Sprite* moon = engine::Sprite::create("images/planet/moon_back.png");
    moon->setPosition(m_winSize.width / 2, m_winSize.height / 2);
    addChild(moon);
}

// A star can be tapped again and the code entered again during one visit, so markOpen may be
// called for a secret that is already open.
void PlanetArrival::openSecret(int secret, int titleRow, int messageRow) {
    SecretFlags::markOpen(secret);
    showDialog(findText(titleRow), findText(messageRow), "sounds/success.mp3");
}

void PlanetArrival::openSecret01() { openSecret(kLittleStarSecret, 3, 4); }

void PlanetArrival::openSecret02() { openSecret(kDarkStarSecret, 5, 6); }

void PlanetArrival::openSecret07() { openSecret(kMoonSecret, 7, 8); }

void PlanetArrival::showDialog(const std::string& title, const std::string& message, const char* sound) {
    // Passing this as the delegate brings the popup's button presses to the two handlers below,
    // which just close it.
    CustomPopup::showMessage(title, message, 0, 0, this);
    C_SOUND_MGR::playEfsoundIfReady(sound);
}

void PlanetArrival::onClickPositiveButton(CustomPopup* popup, int) { popup->dismiss(); }

void PlanetArrival::onClickNegativeButton(CustomPopup* popup, int) { popup->dismiss(); }

void PlanetArrival::popInsertText() {
    C_SOUND_MGR::playEfsoundIfReady("sounds/success.mp3");
    // Stays set until the scene is built again, so later taps on the planet do not add a second
    // field.
    m_bCodeEntryShown = true;
    const float w = m_winSize.width;
    const float h = m_winSize.height;

    m_pTextField =
        engine::TextField::create(findText(9), C_STATIC_CLASS::fontList[0], 28, {350, 35}, engine::TextHAlign::Left);
    m_pTextField->setPlaceholderColor({255, 255, 255});
    // Anchored at its left edge, so the 350-wide box runs from w / 2 - 200 to w / 2 + 150.
    m_pTextField->setAnchorPoint({0.0f, 0.5f});
    m_pTextField->setPosition(w / 2 - 200, h / 2);
    m_pTextField->setString("");
    addChild(m_pTextField);

    SceneButtonStyle type;
    type.text = findText(10);
    type.font = C_STATIC_CLASS::fontList[1];
    addChild(SceneButton::create(
        type, [this] { insertSecretNum(); }, {w / 2 + 168, h / 2 + 5}, SceneButton::Holder::PlainMenu));
    SceneButtonStyle answer;
    answer.frame = "btn_03.png";
    answer.text = findText(11);
    answer.font = C_STATIC_CLASS::fontList[1];
    addChild(SceneButton::create(
        answer, [this] { checkSecretNum(); }, {w / 2, h / 2 - 80}, SceneButton::Holder::PlainMenu));
}

void PlanetArrival::insertSecretNum() {
    if (m_pTextField != nullptr) {
        m_pTextField->attachWithKeyboard();
    }
}

void PlanetArrival::checkSecretNum() {
    if (m_pTextField == nullptr) {
        return;
    }
    // The comparison is exact, with no trimming or case folding. After a wrong answer the field
    // keeps its text, so the player can correct it and try again.
    if (m_pTextField->getString() == kSecretCode) {
        openSecret(kCodeSecret, 12, 13);
        return;
    }
    showDialog(findText(14), findText(15), "sounds/miracle.mp3");
}

// amount only runs down the countdown to the next sparkle; the opacity drops by one per call
// whatever amount is.
void PlanetArrival::setMoonOpecity(float amount, const engine::Vec2& point) {
    if (m_pPlanet == nullptr) {
        return;
    }
    const int opacity = m_pPlanet->getOpacity();
    // The rub that brings the opacity from 1 to 0 does not open the secret; the next one finds 0
    // and does. Starting from 255 that is the 256th call, and m_bMoonSecretDone keeps later rubs
    // from opening the dialog again.
    if (opacity == 0) {
        if (!m_bMoonSecretDone) {
            openSecret07();
            m_bMoonSecretDone = true;
        }
        return;
    }
    // Opacity counts in whole steps: each rub takes exactly one off, so 255 rubs clear the dust.
    m_pPlanet->setOpacity(static_cast<uint8_t>(opacity - 1));

    m_fSparkleCountdown -= amount;
    if (m_fSparkleCountdown > 0.0f) {
        return;
    }
    engine::ParticleSystem* sparkle = engine::ParticleSystem::create("effect/cross.plist");
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setScale(0.5f + static_cast<float>(engine::Random::next() % 50) * 0.01f);
    sparkle->setPosition(convertToNodeSpace(point));
    addChild(sparkle);
    C_SOUND_MGR::playEfsoundIfReady("sounds/warf3.mp3");
    // Gives 0.01 to 0.10. onTouchesMoved takes off 0.01 per call, so the next sparkle comes
    // roughly 1 to 10 rubs later.
    m_fSparkleCountdown = 0.01f + static_cast<float>(engine::Random::next() % 10) * 0.01f;
}

void PlanetArrival::adBrixSectionCheck(int section) {
    if (section < 0 || section > kLastSection) {
        return;
    }
    // The fixed part takes 17 characters and an int at most 11, so with the terminator 29 bytes
    // are enough.
    char name[48];
    std::snprintf(name, sizeof name, "Section_Complete_%d", section);
    C_DATA_MANAGER::getInstance()->AdbrixRetentionLog(name);
}

void PlanetArrival::googleAchievement(int section) {
    // Achievement record s - 1 belongs to section s; section 0 has none.
    const GOOGLE_DATA& achievements = C_STATIC_CLASS::getInstance()->googleData();
    if (section < 1 || section > kLastSection || section - 1 >= achievements.count) {
        return;
    }
    const std::string& id = achievements.text[static_cast<std::size_t>(section - 1)];
    C_DATA_MANAGER* data = C_DATA_MANAGER::getInstance();
    // The captain's log is updated even when the platform id is empty; only the platform call
    // below needs an id. The toast depends on what noteAchievement returned and on the host
    // wanting it shown.
    const bool earned =
        data != nullptr && data->log().noteAchievement(CaptainsLog::planetAchievement(section), data->getNowTime());
    if (!id.empty()) {
        HostActivity::get().googleAchievement(id);
    }
    if (earned && HostActivity::get().showsAchievementToast()) {
        AchievementToast::show(this, CaptainsLogText::achievementName(CaptainsLog::planetAchievement(section)));
    }
}

// Stars in 2 and 3, the code in 4, the moon in 8. onTouchesEnded ignores any section not listed
// here, so a new hunt has to be added to this test as well.
bool PlanetArrival::hasHunt() const { return m_nSection == 2 || m_nSection == 3 || m_nSection == 4 || m_nSection == 8; }

void PlanetArrival::sparkAt(const engine::Vec2& world) {
    engine::ParticleSystem* spark = engine::ParticleSystem::create("effect/cross.plist");
    spark->setName(kSparkName);
    spark->setAutoRemoveOnFinish(true);
    // Touch points and the star's place arrive in world coordinates, while the spark is a child of
    // this layer.
    spark->setPosition(convertToNodeSpace(world));
    addChild(spark, kHuntEffectZ);
}

void PlanetArrival::rippleAt(const engine::Vec2& world) {
    engine::Sprite* ripple = engine::Sprite::createWithSpriteFrameName("fire.png");
    ripple->setName(kRippleName);
    ripple->setColor({200, 230, 255});
    ripple->setOpacity(230);
    ripple->setScale(0.5f);
    ripple->setPosition(convertToNodeSpace(world));
    // Grows and fades over the same time, then removes itself, so repeated taps do not pile up
    // sprites.
    ripple->runAction(engine::Sequence::create({engine::Spawn::create({engine::ScaleTo::create(kRippleSeconds, 1.6f),
                                                                       engine::FadeOut::create(kRippleSeconds)}),
                                                engine::RemoveSelf::create()}));
    addChild(ripple, kHuntEffectZ);
}

bool PlanetArrival::onSecretStar(const engine::Vec2& world) const {
    if (m_pSecretStarMenu == nullptr || m_pSecretStarMenu->getChildren().empty()) {
        return false;
    }
    const engine::Node* star = m_pSecretStarMenu->getChildren().front();
    // The star's box is in the menu's coordinates, so the menu converts the point; that takes in
    // both its scale and the scrolling of the background. The planet is a direct child of the
    // layer, so onPlanet lets the layer convert.
    return star->getBoundingBox().containsPoint(m_pSecretStarMenu->convertToNodeSpace(world));
}

bool PlanetArrival::onPlanet(const engine::Vec2& world) const {
    return m_pPlanet != nullptr && m_pPlanet->getBoundingBox().containsPoint(convertToNodeSpace(world));
}

void PlanetArrival::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    // Each new rub on the moon sparkles at once, so the first stroke already shows it works.
    if (m_nSection == 8 && !touches.empty()) {
        m_fSparkleCountdown = 0.0f;
        // Only a move over the planet sets this again, so a plain tap on the moon still ends in a
        // ripple.
        m_bRubbed = false;
    }
}

void PlanetArrival::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (!hasHunt()) {
        return;
    }
    // Every touch in a hunt is answered: the planet of section 4 opens its code entry with a
    // spark, the moon of section 8 answers its rubbing as it clears; anything else ripples.
    for (engine::Touch* touch : touches) {
        const engine::Vec2 at = touch->getLocation();
        const bool planet = onPlanet(at);
        // popInsertText sets the flag, so this branch runs once per visit. The return also skips
        // the other touches that ended in the same event.
        if (m_nSection == 4 && planet && !m_bCodeEntryShown) {
            sparkAt(at);
            popInsertText();
            return;
        }
        // The secret star sparks from its own button callback, so here it only has to hold back
        // the ripple.
        const bool answered =
            onSecretStar(at) || (planet && m_nSection == 4) || (planet && m_nSection == 8 && m_bRubbed);
        if (!answered) {
            rippleAt(at);
        }
    }
}

void PlanetArrival::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (m_nSection != 8 || m_pPlanet == nullptr) {
        return;
    }
    // Each touch that moves over the planet counts as a rub, so two fingers in one event lower the
    // opacity by two.
    for (engine::Touch* touch : touches) {
        if (onPlanet(touch->getLocation())) {
            m_bRubbed = true;
            setMoonOpecity(0.01f, touch->getLocation());
        }
    }
}

}  // namespace hullcraft
