/*
 * Sends simulated fingers, back key presses and typed text through the harness and checks which
 * handlers hear them, and in what order. Probe layers append what they hear to the one log owned
 * by their Fixture, so an expected list states both who was called and when. A test adds probes to
 * the running scene, registers them, drives the input and compares the whole log, so an extra call
 * fails it just as a missing one does. Text input takes another route, with typed characters going
 * to a single attached target instead of to layers.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// A layer that logs what it hears under its name and claims fingers when told to.
struct Probe : Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    // The answer given to onTouchBegan. With false the probe logs the began and then hears nothing
    // more of that finger.
    bool claim = true;
    static Probe* create(std::vector<std::string>* log, const std::string& name) {
        auto* p = new Probe();
        p->autorelease();
        p->log = log;
        p->name = name;
        return p;
    }
    bool onTouchBegan(Touch*) override {
        log->push_back(name + " began");
        return claim;
    }
    void onTouchMoved(Touch*) override { log->push_back(name + " moved"); }
    void onTouchEnded(Touch*) override { log->push_back(name + " ended"); }
    void onTouchesBegan(const std::vector<Touch*>&) override { log->push_back(name + " multi began"); }
    void onTouchesEnded(const std::vector<Touch*>&) override { log->push_back(name + " multi ended"); }
    // The answer given to the back key. A probe that declines still logs the call, so one press
    // can leave two entries, one from it and one from the handler behind it.
    bool takesBack = true;
    bool onBackKey() override {
        log->push_back(name + " back");
        return takesBack;
    }
};

struct Fixture {
    // Members are initialised in this order, so the harness exists before the scene is created.
    testing_support::Harness harness;
    Scene* scene = Scene::create();
    std::vector<std::string> log;
    Fixture() { harness.run(scene); }
    Probe* add(const std::string& name) {
        Probe* p = Probe::create(&log, name);
        scene->addChild(p);
        return p;
    }
};

}  // namespace

TEST(Touch, LowerPriorityNumberIsAskedFirstAndEqualOnesInRegistrationOrder) {
    Fixture f;
    f.add("late")->enableSingleTouch(0, false);
    // Registered second but asked first, since -128 is below 0. The two at 0 keep their order of
    // registration, in the ended round as well.
    f.add("first")->enableSingleTouch(-128, false);
    f.add("late2")->enableSingleTouch(0, false);
    f.harness.tap({10, 10});
    EXPECT_EQ(f.log, (std::vector<std::string>{"first began", "late began", "late2 began", "first ended",
                                               "late ended", "late2 ended"}));
}

TEST(Touch, SwallowingHandlerHidesTheFingerFromEverythingBelow) {
    Fixture f;
    f.add("popup")->enableSingleTouch(-200, true);
    f.add("scene")->enableSingleTouch(0, false);
    f.add("units")->enableMultiTouch();
    // Two steps give the two moved entries. The multi-touch layer stays silent too, so a swallowed
    // finger is kept from both kinds of handler.
    f.harness.drag({10, 10}, {50, 50}, 2);
    EXPECT_EQ(f.log, (std::vector<std::string>{"popup began", "popup moved", "popup moved", "popup ended"}));
}

TEST(Touch, AHandlerThatDoesNotClaimNeitherSwallowsNorHearsTheRest) {
    Fixture f;
    Probe* menu = f.add("menu");
    // The menu is registered as swallowing, but that takes effect only once it claims the finger,
    // so "units" still hears the whole tap.
    menu->claim = false;
    menu->enableSingleTouch(-128, true);
    f.add("units")->enableMultiTouch();
    f.harness.tap({10, 10});
    EXPECT_EQ(f.log, (std::vector<std::string>{"menu began", "units multi began", "units multi ended"}));
}

TEST(Touch, NonSwallowingHandlersShareTheFingerWithMultiTouchLayers) {
    Fixture f;
    f.add("scroll")->enableSingleTouch(-10, false);
    f.add("menu")->enableSingleTouch(-5, false);
    f.add("units")->enableMultiTouch();
    // Single-touch handlers come first by priority, -10 before -5, and the multi-touch layer
    // follows them in both rounds.
    f.harness.tap({10, 10});
    EXPECT_EQ(f.log, (std::vector<std::string>{"scroll began", "menu began", "units multi began", "scroll ended",
                                               "menu ended", "units multi ended"}));
}

TEST(Touch, RemovedPausedAndOffSceneHandlersHearNothing) {
    Fixture f;
    Probe* removed = f.add("removed");
    removed->enableSingleTouch(0, false);
    Probe* paused = f.add("paused");
    paused->enableSingleTouch(0, false);
    Probe* alive = f.add("alive");
    alive->enableSingleTouch(0, false);
    // Both changes come after registration. None of the three swallows, so the silence of two of
    // them can only come from being removed or paused.
    removed->removeFromParent();
    paused->pause();
    f.harness.tap({1, 1});
    EXPECT_EQ(f.log, (std::vector<std::string>{"alive began", "alive ended"}));
}

TEST(Touch, AHandlerRemovedMidTouchNeverHearsItsEnd) {
    Fixture f;
    Probe* dialog = f.add("dialog");
    dialog->enableSingleTouch(0, true);
    f.harness.press({1, 1});
    // The dialog has already claimed the finger here, so leaving the scene has to end that claim.
    // Otherwise the lift would add "dialog ended".
    dialog->removeFromParent();
    f.harness.lift({1, 1});
    EXPECT_EQ(f.log, (std::vector<std::string>{"dialog began"}));
}

TEST(Touch, LocationsAreInDesignPointsWithDeltas) {
    Fixture f;
    std::vector<Vec2> seen;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch* t) {
        seen.push_back(t->getLocation());
        return true;
    };
    listener->onTouchMoved = [&](Touch* t) { seen.push_back(t->getDelta()); };
    listener->onTouchEnded = [&](Touch* t) { seen.push_back(t->getStartLocation()); };
    Layer* layer = Layer::create();
    f.scene->addChild(layer);
    Director::getInstance()->getTouchDispatcher().addListener(listener, layer, 0);
    // One step from (100, 200) to (110, 180) gives a single delta of (10, -20). The end reports
    // the start location, which must still be the point of the press.
    f.harness.drag({100, 200}, {110, 180}, 1);
    EXPECT_EQ(seen, (std::vector<Vec2>{{100, 200}, {10, -20}, {100, 200}}));
}

TEST(BackKey, OnlyTheFrontMostHandlerThatTakesItHearsIt) {
    Fixture f;
    Probe* system = f.add("system");
    system->setBackKeyEnabled(true);
    Probe* popup = f.add("popup");
    popup->setBackKeyEnabled(true);
    f.harness.back();
    // The first press stopped at the popup, which is in front because it was added later. Now it
    // declines, so the second press logs popup and then system. With the popup's handling switched
    // off, the third reaches system alone, which makes four entries.
    popup->takesBack = false;
    f.harness.back();
    popup->setBackKeyEnabled(false);
    f.harness.back();
    EXPECT_EQ(f.log, (std::vector<std::string>{"popup back", "popup back", "system back", "system back"}));
}

TEST(BackKey, FrontMostFollowsDrawOrderNotRegistration) {
    Fixture f;
    Probe* top = f.add("top");
    Probe* bottom = f.add("bottom");
    top->setLocalZOrder(10);
    bottom->setLocalZOrder(1);
    top->setBackKeyEnabled(true);    // registered first, drawn last
    bottom->setBackKeyEnabled(true);
    Probe* behind = Probe::create(&f.log, "behind-top");
    top->addChild(behind, -1);        // drawn before its parent
    behind->setBackKeyEnabled(true);
    f.harness.back();
    // From the front the order is top, behind-top, bottom, because the child at -1 is drawn before
    // its parent but still within the parent's place at 10. Once top declines, behind-top takes
    // the key and bottom is never asked.
    top->takesBack = false;
    f.harness.back();
    EXPECT_EQ(f.log, (std::vector<std::string>{"top back", "top back", "behind-top back"}));
}

TEST(BackKey, NobodyTakesItWhenNoHandlerRuns) {
    Fixture f;
    Probe* idle = Probe::create(&f.log, "idle");
    idle->setBackKeyEnabled(true);  // never added to the scene
    // Asks the dispatcher directly, because its return value is what tells the caller that nobody
    // took the key.
    EXPECT_FALSE(Director::getInstance()->getKeyDispatcher().backKey());
    EXPECT_TRUE(f.log.empty());
}

TEST(TextInput, TypedTextGoesToTheAttachedTargetOnly) {
    Fixture f;
    struct Field : TextInputTarget {
        std::string text;
        void insertText(const std::string& s) override { text += s; }
        void deleteBackward() override {
            // Backspace can arrive when the text is empty, and pop_back on an empty string is
            // undefined.
            if (!text.empty()) text.pop_back();
        }
    } field;
    EXPECT_FALSE(f.harness.type("lost"));
    // Attaching also switches on the backend's text input and detaching switches it off. The
    // target is a local object, so it is detached before the test ends. "42" less one character
    // leaves "4", and the "x" typed afterwards must not be added.
    Director::getInstance()->getKeyDispatcher().attach(&field);
    EXPECT_TRUE(f.harness.backend().isTextInputActive());
    f.harness.type("42");
    f.harness.backspace();
    Director::getInstance()->getKeyDispatcher().detach(&field);
    EXPECT_FALSE(f.harness.type("x"));
    EXPECT_EQ(field.text, "4");
    EXPECT_FALSE(f.harness.backend().isTextInputActive());
}
