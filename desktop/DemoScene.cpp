/*
 * Builds a single animated scene from code and reacts to touches and the back key. create makes
 * the scene and build adds the layers of content, then registers the touch and key handlers. Most
 * movement runs by itself through repeating actions, while the button and onTouch drive the
 * counter, the text field and the sparks. The scene keeps plain pointers to the counter label and
 * the text field, which are owned as its children.
 */
#include "DemoScene.h"

#include <algorithm>
#include <string>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/ArmatureLibrary.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextField.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/DeviceLanguage.h"

using engine::Vec2;

namespace {

constexpr const char* kDisplayFont = "fonts/Expansivabold.ttf";
constexpr int kDemoTouchPriority = 0;  // after the menu's buttons

// Both pointers refer to string literals, so a Line can be returned and copied without owning
// anything.
struct Line {
    const char* text;
    const char* font;
};

// The line under the title and the font the game uses for text in that language.
Line lineFor(int language) {
    // Every language other than Korean and Japanese gets the English line.
    switch (language) {
        case engine::DeviceLanguage::Korean: return {"우주 여행을 시작합니다", "fonts/DaumSemiBold.ttf"};
        case engine::DeviceLanguage::Japanese: return {"宇宙の旅が始まります", ""};
        default: return {"The journey through space begins", ""};
    }
}

engine::Sprite* frameSprite(const char* frame, float x, float y, float scale) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    return sprite;
}

}  // namespace

// build runs outside the constructor, on a complete object that is already autoreleased. The
// caller gets no ownership and has to run or retain the scene before the pool is drained.
DemoScene* DemoScene::create() {
    auto* scene = new DemoScene();
    scene->autorelease();
    scene->build();
    return scene;
}

DemoScene::DemoScene() = default;

engine::Rect DemoScene::titlePanel(const engine::Size& win) {
    // In a 640x960 window this gives x = 110 and y = 770, so the panel is centred and its top edge
    // at 920 lies 40 points below the window's top.
    return {win.width / 2.0f - 210.0f, win.height - 190.0f, 420.0f, 150.0f};
}

void DemoScene::build() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // addUnits and addButton look up pictures by frame name, so the sheet is registered before
    // they run.
    engine::Director::getInstance()->getSpriteFrameCache().addSpriteFramesWithFile("images/ui/hullcraft_ui.plist");
    addBackground(win);
    addUnits(win);
    addEffects(win);
    addGuide(win);
    addTitle(win);
    addButton(win);
    addTextField(win);

    engine::TouchListener* listener = engine::TouchListener::create();
    // The return value of onTouch tells the dispatcher whether this listener takes the touch.
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouch(touch); };
    engine::Director::getInstance()->getTouchDispatcher().addListener(listener, this, kDemoTouchPriority);
    engine::Director::getInstance()->getKeyDispatcher().addBackKeyHandler(
        this, [] {
            engine::Director::getInstance()->end();
            return true;
        });
}

void DemoScene::onEnter() {
    engine::Scene::onEnter();
    // Music starts on entering rather than in build, so a scene that is built but not shown stays
    // silent.
    engine::audio().playMusic("sounds/mainbgsound.mp3", true);
}

void DemoScene::addBackground(const engine::Size& win) {
    // A deep blue under everything, in case the starfield is missing.
    addChild(engine::LayerColor::create({10, 14, 40, 255}, win.width, win.height), -10);
    engine::Sprite* sky = engine::Sprite::create("images/bg/bg_06.jpg");
    const engine::Size size = sky->getContentSize();
    sky->setPosition(win.width / 2.0f, win.height / 2.0f);
    // A picture without a size would lead to a division by zero, so the scale is left alone then.
    if (size.width > 0.0f && size.height > 0.0f) {
        // The larger ratio makes the picture cover the window and cuts off what sticks out. For a
        // 640x960 picture in a 540x960 window the ratios are about 0.84 and 1, so the scale is 1
        // and 50 points are lost on each side.
        sky->setScale(std::max(win.width / size.width, win.height / size.height));
    }
    addChild(sky, -5);
}

void DemoScene::addUnits(const engine::Size& win) {
    engine::Sprite* planet = frameSprite("unit_planet_03.png", win.width * 0.72f, win.height * 0.60f, 0.9f);
    planet->runAction(engine::RepeatForever::create(engine::RotateBy::create(40.0f, 360.0f)));
    addChild(planet);

    // x and y are fractions of the window, so the units keep their places at other window sizes.
    // seconds is the time for one way of the bobbing, and also sets the speed of the spin.
    struct Drift {
        const char* frame;
        float x, y, scale, seconds;
    };
    for (const Drift& d : {Drift{"unit_res_green.png", 0.20f, 0.70f, 0.45f, 3.0f},
                           Drift{"unit_res_blue.png", 0.45f, 0.52f, 0.35f, 4.0f},
                           Drift{"unit_res_red.png", 0.82f, 0.35f, 0.40f, 3.5f},
                           Drift{"unit_res_fire.png", 0.30f, 0.35f, 0.50f, 2.5f},
                           Drift{"unit_res_ufo.png", 0.60f, 0.75f, 0.70f, 5.0f}}) {
        engine::Sprite* unit = frameSprite(d.frame, win.width * d.x, win.height * d.y, d.scale);
        // The two moves cancel out, so the unit is back at its start whenever the sequence repeats
        // and does not wander off. With 3 seconds the bob takes 6 seconds, while the separate spin
        // below takes 9 for a full turn.
        unit->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(d.seconds, {0.0f, 40.0f}), engine::MoveBy::create(d.seconds, {0.0f, -40.0f})})));
        unit->runAction(engine::RepeatForever::create(engine::RotateBy::create(d.seconds * 3.0f, 360.0f)));
        addChild(unit);
    }

    engine::Sprite* ship = frameSprite("t_ship2.png", win.width * 0.5f, win.height * 0.40f, 0.8f);
    // The pulse ends at 0.8, the scale the ship starts with, so the loop has no visible jump.
    ship->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(1.5f, 0.85f), engine::ScaleTo::create(1.5f, 0.8f)})));
    addChild(ship, 1);
}

void DemoScene::addTitle(const engine::Size& win) {
    const engine::Rect panel = titlePanel(win);
    engine::LayerColor* back = engine::LayerColor::create({24, 34, 84, 235}, panel.size.width, panel.size.height);
    back->setPosition(panel.origin);
    addChild(back, 5);

    engine::Label* title = engine::Label::create("HULLCRAFT", kDisplayFont, 52.0f);
    // Half the band down from the panel's top centres the title in its band. The subtitle does the
    // same from the bottom, and as the bands take 85 and 55 of the panel's 150 points, 10 stay
    // free between them.
    title->setPosition(panel.getMidX(), panel.getMaxY() - kTitleBand / 2.0f);
    addChild(title, 6);

    const Line line = lineFor(engine::DeviceLanguage::code());
    engine::Label* subtitle = engine::Label::create(line.text, line.font, 24.0f);
    subtitle->setPosition(panel.getMidX(), panel.getMinY() + kSubtitleBand / 2.0f);
    subtitle->setColor({255, 220, 120});
    addChild(subtitle, 6);

    // Kept in a member because the button's handler rewrites the text on each click.
    m_counter = engine::Label::create("Taps: 0", kDisplayFont, 26.0f);
    m_counter->setPosition(win.width / 2.0f, 330.0f);
    addChild(m_counter, 6);
}

void DemoScene::addButton(const engine::Size& win) {
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName("btn_mode.png");
    // The pressed look is the same frame in a darker tint, which needs a second sprite, as the
    // colour belongs to the sprite.
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName("btn_mode.png");
    pressed->setColor({170, 170, 170});
    auto clicked = [this](engine::MenuItemSprite* sender) {
        ++m_taps;
        m_counter->setString("Taps: " + std::to_string(m_taps));
        engine::audio().playEffect("sounds/button1.wav", false);
        // The zero vector stands for the button's anchor point, so the sparks appear where the
        // button is, whatever its parents' positions.
        spark(sender->convertToWorldSpaceAR({}), "effect/plenet_boom.plist");
    };
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, pressed, nullptr, clicked);
    engine::Label* word = engine::Label::create("TAP", kDisplayFont, 22.0f);
    // The word is a child of the button, so its position is measured from the button's lower left
    // corner and half the size is the middle.
    word->setPosition(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f);
    item->addChild(word, 1);
    engine::Menu* menu = engine::Menu::createWithItems({item});
    // With the menu at the origin, the item's position below can be read as scene coordinates.
    menu->setPosition(0.0f, 0.0f);
    item->setPosition(win.width / 2.0f, 260.0f);
    addChild(menu, 7);
}

void DemoScene::addTextField(const engine::Size& win) {
    const engine::Size box{360.0f, 48.0f};
    engine::LayerColor* back = engine::LayerColor::create({0, 0, 0, 160}, box.width + 16.0f, box.height + 8.0f);
    // The layer is placed by its lower left corner, the field by its centre. In a 640 wide window
    // the layer starts at (132, 142) and the field's box at (140, 146), which leaves a border of 8
    // points at the sides and 4 above and below.
    back->setPosition(win.width / 2.0f - box.width / 2.0f - 8.0f, 170.0f - box.height / 2.0f - 4.0f);
    addChild(back, 6);
    engine::TextField* field = engine::TextField::create("click and type", "", 26.0f, box, engine::TextHAlign::Center);
    field->setAnchorPoint({0.5f, 0.5f});
    field->setPosition(win.width / 2.0f, 170.0f);
    field->setMaxLength(24);
    addChild(field, 7);
    m_field = field;
}

void DemoScene::addEffects(const engine::Size& win) {
    engine::ParticleSystem* twinkle = engine::ParticleSystem::create("effect/star_yellow.plist");
    // These are the planet's coordinates from addUnits, so the two have to be changed together for
    // the twinkle to stay on it.
    twinkle->setPosition(win.width * 0.72f, win.height * 0.60f);
    addChild(twinkle, 2);
}

void DemoScene::addGuide(const engine::Size& win) {
    const std::string folder = "images/armature/spacegirl/";
    // The armature is created by name below, so its files have to be registered first.
    engine::ArmatureLibrary::getInstance().addArmatureFileInfo(folder + "spacegirl0.png", folder + "spacegirl0.plist",
                                                               folder + "spacegirl.ExportJson");
    engine::Armature* girl = engine::Armature::create("spacegirl");
    girl->setPosition(win.width * 0.84f, win.height * 0.13f);
    girl->setScale(0.6f);
    girl->play(0);
    addChild(girl, 3);
}

// A touch on the field opens the keyboard and is claimed. Any other touch closes the keyboard,
// leaves sparks and returns false, so it is not claimed although it had an effect.
bool DemoScene::onTouch(engine::Touch* touch) {
    const Vec2 at = touch->getLocation();
    if (m_field != nullptr) {
        if (m_field->getWorldBoundingBox().containsPoint(at)) {
            m_field->attachWithKeyboard();
            return true;
        }
        m_field->detachWithKeyboard();
    }
    spark(at, "effect/touch.plist");
    return false;
}

void DemoScene::spark(const Vec2& at, const char* description) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(description);
    burst->setPosition(at);
    // Removal waits for the system to finish, which an endless description would never do. The
    // stop after 0.3 seconds ends the emission, the remaining particles die out, and the node then
    // leaves the scene. The callback's plain pointer is to the node that runs the action.
    burst->setAutoRemoveOnFinish(true);
    // A burst, whatever the description says about its duration.
    burst->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.3f), engine::CallFunc::create([burst] { burst->stopSystem(); })}));
    addChild(burst, 8);
}
