/*
 * Builds the start screen, prepares a new save and holds START back until the sprite atlas and the
 * stored defaults are both ready. build() requests the atlas, loads content and saved game, and
 * schedules tick() and the guide's lines. When the atlas arrives, spritesLoaded() registers its
 * frames, starts the sound and, on a first run, the chain saveData1(), saveData2(). These paths
 * meet in tick() through m_bAtlasLoaded and m_bSetUp. It clears m_bStartPending, after which
 * update() swaps the loading line for the button and gotoGame() accepts taps.
 */
#include "scenes/C_MAINLOADING.h"

#include <climits>

#include "app/BuildVersion.h"
#include "app/SceneFlow.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Random.h"
#include "platform/C_SOUND_MGR.h"
#include "popups/CustomPopup.h"
#include "popups/PopupWidgets.h"
#include "scenes/GuideFigure.h"
#include "scenes/SceneButton.h"
#include "scenes/ScrollingBackground.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {
namespace {

constexpr int kAboveEverything = INT_MAX;
constexpr int kAtlasCapacity = 29;
constexpr const char* kMakerNotice = "(c) 2026 Corvash. All rights reserved.";

// Preloaded one by one in soundLoding(); a new effect needs an entry here to be loaded along with
// them.
const char* const kEffects[] = {
    "sounds/button1.wav", "sounds/button2.wav", "sounds/button3.wav", "sounds/warf.mp3",    "sounds/warf1.mp3",
    "sounds/warf2.mp3",   "sounds/warf3.mp3",   "sounds/boom1.wav",   "sounds/getitem.wav", "sounds/getmoney.mp3",
    "sounds/miracle.mp3", "sounds/planet.mp3",  "sounds/success.mp3", "sounds/fail.mp3",
};

// Rows 2 to 4 are the title, 5 the loading line, 6 and 7 the progress captions, 8 and 9 the quit
// dialog. The row is not range-checked, and the content tables must be loaded first.
const std::string& mainloadingText(int row) {
    return C_STATIC_CLASS::getInstance()->gameText().mainloading[static_cast<std::size_t>(row)];
}

engine::Label* addLine(engine::Node* parent, const std::string& text, const std::string& font, float size,
                       const engine::Color3B& color, float x, float y) {
    engine::Label* label = engine::Label::create(text, font, size);
    label->setColor(color);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

engine::Scene* C_MAINLOADING::scene() { return sceneHolding(create()); }

C_MAINLOADING* C_MAINLOADING::create() {
    auto* layer = new C_MAINLOADING();
    layer->autorelease();
    layer->build();
    return layer;
}

std::string C_MAINLOADING::distanceLine(const std::string& caption, float kilometres) {
    return caption + " : " + PopupWidgets::groupedReal(kilometres) + " km";
}

void C_MAINLOADING::build() {
    m_nGuideBusy = 0;
    openScene();
    setBackKeyEnabled(true);
    // The flags are reset before the atlas is requested, so the callback's m_bAtlasLoaded = true
    // cannot be overwritten here.
    m_bStartPending = true;
    m_bAtlasLoaded = false;
    // False on a first run, which makes spritesLoaded() start the writing of defaults.
    m_bSetUp = PrefsStore::init().getBoolForKey(FixedKeys::kFirst);
    // First-run defaults, written to the store by soundLoding() and saveData1().
    m_bDefaultMusic = m_bDefaultEffects = m_bDefaultVibration = true;

    engine::Director::getInstance()->getTextureCache().addImageAsync(kAtlasPicture, [this](engine::Texture* texture) {
        spritesLoaded(texture);
    });

    // The content tables, fonts first, then everything the game reads from them.
    const int language = engine::DeviceLanguage::code();
    // Must come before the labels are built, as their texts and fonts are taken from these tables.
    C_STATIC_CLASS::init();
    C_STATIC_CLASS::setFont(language, 2);
    C_STATIC_CLASS::getInstance()->loadAll(language);

    // The saved game.
    PrefsStore::init();
    C_SOUND_MGR::init();
    C_DATA_MANAGER::init();
    C_DATA_MANAGER::getInstance()->initDataAll();

    const float w = m_winSize.width;
    const float h = m_winSize.height;
    m_pBackground = ScrollingBackground::create("images/bg/bg_10.jpg");
    addChild(m_pBackground);

    m_pGuide = GuideFigure::create(0.75f);
    m_pGuide->setPosition(w / 2 + 30, 250);
    m_pGuide->play(0);
    addChild(m_pGuide);

    buildTitle();

    m_strLoadingText = mainloadingText(5);
    m_pLoadingLabel = engine::Label::create(m_strLoadingText, C_STATIC_CLASS::fontList[0], 20);
    m_pLoadingLabel->setColor({156, 255, 0});
    m_pLoadingLabel->setPosition(w / 2, h / 2 + 140);
    addChild(m_pLoadingLabel, kAboveEverything);
    // The two moves cancel out, so the line bobs by 5 points without drifting away over time.
    m_pLoadingLabel->runAction(engine::RepeatForever::create(engine::EaseBackInOut::create(
        engine::Sequence::create({engine::MoveBy::create(1.0f, {0, 5}), engine::MoveBy::create(1.0f, {0, -5})}))));

    buildProgress();

    // Interval 0 runs tick() every frame until it unschedules itself.
    schedule([this](float dt) { tick(dt); }, 0.0f, "tick");
    loadData();

    buildFooter();

    schedule([this](float) { introText(); }, kGuideLineSeconds, "introText");

    // The stored switch is passed on inverted: true becomes 0 and false becomes 1.
    C_DATA_MANAGER::getInstance()->setScreenKeepOn(PrefsStore::init().getBoolForKey(FixedKeys::kScreenKeepOn) ? 0 : 1);
    scheduleUpdate();
}

void C_MAINLOADING::buildTitle() {
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    const std::string& font = C_STATIC_CLASS::fontList[1];
    addLine(this, mainloadingText(2), font, 30, {255, 255, 255}, w / 2, h / 2 + 380);
    addLine(this, mainloadingText(3), font, 76, {0, 255, 218}, w / 2, h / 2 + 300);
    addLine(this, mainloadingText(4), font, 24, {255, 188, 0}, w / 2, h / 2 + 220);
}

void C_MAINLOADING::buildProgress() {
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    const std::string& font = C_STATIC_CLASS::fontList[0];
    addLine(this, distanceLine(mainloadingText(6), PrefsStore::init().getFloatForKey(FixedKeys::kNowDistance)), font,
            26, {255, 46, 180}, w / 2, h / 2 + 60);
    const std::string time = mainloadingText(7) + " : " +
                             C_STATIC_CLASS::intToTimeFormat1(PrefsStore::init().getIntegerForKey(FixedKeys::kNowTime));
    addLine(this, time, font, 20, {255, 255, 255}, w / 2, h / 2 + 20);
}

void C_MAINLOADING::buildFooter() {
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    const std::string& font = C_STATIC_CLASS::fontList[0];
    addLine(this, std::string("version ") + kBuildVersion, font, 14, {0, 255, 218}, 80, h - 30);
    addLine(this, kMakerNotice, font, 14, {0, 255, 218}, w / 2, 30);
    engine::Sprite* logo = engine::Sprite::create("images/corvash.png");
    logo->setPosition(w - 80, h - 30);
    addChild(logo);
}

// Works from the file paths, not from the texture it is handed. The batch is created once, even if
// the callback should run again.
void C_MAINLOADING::spritesLoaded(engine::Texture*) {
    engine::Director::getInstance()->getSpriteFrameCache().addSpriteFramesWithFile(kAtlasFrames);
    if (m_pAtlasBatch == nullptr) {
        m_pAtlasBatch = engine::SpriteBatchNode::create(kAtlasPicture, kAtlasCapacity);
        addChild(m_pAtlasBatch);
    }
    if (!m_bSetUp) {
        // The defaults wait one second after the atlas has arrived; saveData2() follows 0.2
        // seconds later, so a first run shows START no sooner than about 1.2 seconds after the
        // atlas.
        scheduleOnce([this](float) { saveData1(); }, 1.0f, "saveData1");
    }
    soundLoding();
    // Set last, so tick() cannot offer START before the frames are registered and the sound is set
    // up.
    m_bAtlasLoaded = true;
}

void C_MAINLOADING::soundLoding() {
    if (!m_bSetUp) {
        // Stored ahead of setIsSound() and the start of the music, so a first run has a value for
        // the music switch by then.
        PrefsStore::init().setBoolForKey(FixedKeys::kBgSound, m_bDefaultMusic);
    }
    C_SOUND_MGR* sound = C_SOUND_MGR::getInstance();
    sound->setIsSound();
    sound->preloadBgsound("sounds/mainbgsound.mp3");
    sound->playBgsound("sounds/mainbgsound.mp3", true);
    for (const char* effect : kEffects) {
        sound->preloadEfsound(effect);
    }
}

// Writes the other defaults and zeroes distance and money. It runs only while kFirst is unset;
// otherwise it would wipe a player's progress.
void C_MAINLOADING::saveData1() {
    PrefsStore& store = PrefsStore::init();
    store.setBoolForKey(FixedKeys::kEffectSound, m_bDefaultEffects);
    store.setBoolForKey(FixedKeys::kVibrate, m_bDefaultVibration);
    store.setBoolForKey(FixedKeys::kPush, true);
    store.setDoubleForKey(FixedKeys::kNowDistance, 0.0);
    store.setDoubleForKey(FixedKeys::kMoney, 0.0);
    C_SOUND_MGR::getInstance()->setIsSound();
    scheduleOnce([this](float) { saveData2(); }, 0.2f, "saveData2");
}

// kFirst is written after all the defaults. If the game is closed before this point, the next
// start goes through the first-run steps again.
void C_MAINLOADING::saveData2() {
    m_bSetUp = true;
    PrefsStore::init().setBoolForKey(FixedKeys::kFirst, true);
    C_DATA_MANAGER::getInstance()->AdbrixFirstTimeExperienceLog("FirstloadingComplete");
}

void C_MAINLOADING::loadData() { m_bSetUp = PrefsStore::init().getBoolForKey(FixedKeys::kFirst); }

// Acts once, when the atlas is loaded and the defaults are stored; a returning player waits for
// the atlas alone.
void C_MAINLOADING::tick(float) {
    if (!m_bAtlasLoaded || !m_bStartPending || !m_bSetUp) {
        return;
    }
    m_bStartPending = false;
    SceneButtonStyle style;
    style.text = "START";
    style.font = C_STATIC_CLASS::fontList[1];
    style.fontSize = 24;
    m_pStartMenu =
        SceneButton::create(style, [this] { gotoGame(); }, {m_winSize.width / 2, m_winSize.height / 2 + 140});
    // Created hidden at the place of the loading line; update() shows one and hides the other
    // together.
    m_pStartMenu->setVisible(false);
    addChild(m_pStartMenu);
    m_pBackground->startScrolling(kBackgroundSecondsPerScreen);
    unschedule("tick");
}

void C_MAINLOADING::update(float) {
    // Runs every frame but has no effect until tick() has created the button.
    if (!m_bStartPending && m_pStartMenu != nullptr) {
        m_pStartMenu->setVisible(true);
        m_pLoadingLabel->setVisible(false);
    }
}

void C_MAINLOADING::gotoGame() {
    if (m_bStartPending) {
        return;
    }
    SceneFlow::go(FlowEvent::StartTapped);
}

void C_MAINLOADING::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    for (engine::Touch* touch : touches) {
        // The touch is converted to this layer's space because the guide's bounding box is given
        // in its parent's coordinates. While m_nGuideBusy is 1, further taps are ignored, so
        // reactions don't pile up.
        if (m_nGuideBusy == 0 && m_pGuide->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) {
            m_nGuideBusy = 1;
            m_pGuide->play(1);
            scheduleOnce([this](float) { introText(); }, 1.5f, "guideReaction");
            return;
        }
    }
}

// Reached from the repeating schedule and, 1.5 seconds after a tap, from the guide's reaction.
// Both return the guide to animation 0 and make it tappable again.
void C_MAINLOADING::introText() {
    m_nGuideBusy = 0;
    m_pGuide->play(0);
    const TEXTBOX_DATA& lines = C_STATIC_CLASS::getInstance()->textboxData();
    const int r = engine::Random::next();
    // Picks among the first ten lines, for example 27 % 10 = 7, so the table must hold at least
    // ten.
    autoDeleteTextbox(lines.text[static_cast<std::size_t>(r % 10)], static_cast<int>(m_winSize.width / 2 - 150), 400,
                      2.0f, 16, 0, 255, 218);
}

void C_MAINLOADING::autoDeleteTextbox(const std::string& text, int x, int y, float duration, float size, int r, int g,
                                      int b) {
    engine::Sprite* bubble = engine::Sprite::createWithSpriteFrameName("textbox_s.png");
    bubble->setPosition(static_cast<float>(x), static_cast<float>(y));
    bubble->setScale(0.0f);
    // Lets the label fade in together with the bubble instead of standing there at full strength.
    bubble->setCascadeOpacityEnabled(true);
    engine::Label* label = engine::Label::create(text, C_STATIC_CLASS::fontList[1], size);
    label->setColor({static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
    const engine::Size box = bubble->getContentSize();
    label->setPosition(box.width / 2, box.height / 2);
    bubble->addChild(label);
    addChild(bubble);
    // The spawn lasts as long as its longest part, 0.5 seconds. With a duration of 2 the bubble
    // removes itself after 2.5 seconds, so no pointer to it is kept.
    bubble->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::ScaleTo::create(0.2f, 1.0f), engine::FadeIn::create(0.2f),
                               engine::MoveTo::create(0.5f, {static_cast<float>(x), static_cast<float>(y + 10)})}),
        engine::DelayTime::create(duration),
        engine::RemoveSelf::create(),
    }));
    C_SOUND_MGR::playEfsoundIfReady("sounds/success.mp3");
}

bool C_MAINLOADING::onBackKey() {
    // Leaves opening the dialog to the scheduler instead of doing it inside the key handler.
    // Returning true reports the key as handled.
    scheduleOnce([this](float) { gameCloseCallBack(); }, 0.0f, "gameCloseCallBack");
    return true;
}

void C_MAINLOADING::gameCloseCallBack() {
    // Pressing back again while the dialog is open must not stack a second one or end the session
    // twice.
    if (m_bExitDialogOpen) {
        return;
    }
    // Passing this makes the scene the receiver of both button callbacks below.
    CustomPopup::showMessage(mainloadingText(8), mainloadingText(9), 1, 0, this);
    engine::audio().pauseMusic();
    m_bExitDialogOpen = true;
    C_SOUND_MGR::playEfsoundIfReady("sounds/fail.mp3");
    C_DATA_MANAGER::getInstance()->setEndSession();
}

void C_MAINLOADING::onClickPositiveButton(CustomPopup* popup, int) {
    C_SOUND_MGR::getInstance()->stopBgsound();
    popup->dismiss();
    engine::Director::getInstance()->end();
}

// Takes back what gameCloseCallBack() did: the music resumes, the session starts again, and
// clearing the flag lets the back key open the dialog once more.
void C_MAINLOADING::onClickNegativeButton(CustomPopup* popup, int) {
    engine::audio().resumeMusic();
    m_bExitDialogOpen = false;
    popup->dismiss();
    C_DATA_MANAGER::getInstance()->setStartSession();
}

}  // namespace hullcraft
