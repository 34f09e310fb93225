// The planet arrival scenes: titles and their mend for section 0, the return button, the way out,
// and the four secrets; the secret planet's own section.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneFixture.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TextField.h"
#include "platform/DesktopHost.h"
#include "popups/CustomPopup.h"
#include "scenes/AchievementToast.h"
#include "scenes/C_PLANET.h"
#include "scenes/C_SECRET_PLANET.h"
#include "scenes/ScrollingBackground.h"
#include "state/C_DATA_MANAGER.h"

using hullcraft::C_PLANET;
using hullcraft::C_SECRET_PLANET;
using hullcraft::CustomPopup;
using hullcraft::PlanetArrival;
using hullcraft::SceneId;
using testing_support::Harness;

namespace {

class PlanetTest : public scene_tests::SceneTest {
protected:
    PlanetTest() {
        stubScene(SceneId::Game);
        stubScene(SceneId::Ending);
        store().setBoolForKey("effectsound", true);
    }
    // The section is stored before the scene is made, since the scene picks it up from there.
    // Out-of-range numbers may be passed on purpose. The returned layer belongs to the scene just
    // run, so fetch a new pointer after the next arrival.
    PlanetArrival* arrive(int section) {
        store().setIntegerForKey("now_section", section);
        h.run(C_PLANET::scene());
        return layer<PlanetArrival>();
    }
    static const hullcraft::C_STATIC_CLASS& content() { return *hullcraft::C_STATIC_CLASS::getInstance(); }
    // There is no range check, and the cast would turn -1 into a huge index, so pass only sections
    // that have a record.
    static std::string sectionName(int s) { return content().sectionData().name[static_cast<size_t>(s)]; }
    static std::string find(int row) { return content().gameText().find[static_cast<size_t>(row)]; }

    std::vector<CustomPopup*> dialogs() const {
        std::vector<CustomPopup*> found;
        // The search keeps only nodes that pass the dynamic_cast, which is why the static_cast
        // below is enough.
        for (engine::Node* n : h.findAll([](engine::Node* n) { return dynamic_cast<CustomPopup*>(n) != nullptr; })) {
            found.push_back(static_cast<CustomPopup*>(n));
        }
        return found;
    }
    // Walks a list of its own, so dismissing a dialog cannot disturb the loop. The step then lets
    // the dismissals take effect before a test counts dialogs again.
    void closeDialogs() {
        for (CustomPopup* dialog : dialogs()) {
            dialog->dismiss();
        }
        h.step();
    }
    long played(const std::string& effect) const {
        // Kept in a local so that begin and end belong to one container.
        const auto all = h.effectsPlayed();
        return std::count(all.begin(), all.end(), effect);
    }
    long hostCalls(const std::string& prefix) const {
        // rfind with position 0 can match only at the start, so "googleAchievement" counts such
        // calls whatever their argument, while a full call text narrows it to one argument.
        return std::count_if(h.hostCalls().begin(), h.hostCalls().end(),
                             [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }
    void tapButton(engine::Menu* menu) { h.tap(centre(menu->getChildren().front())); }
    bool flag(const std::string& key) { return store().getBoolForKey(key.c_str()); }
};

TEST_F(PlanetTest, TitlesNameTheSectionLeftAndTheSectionReached) {
    arrive(5);
    h.stepSeconds(2.6f);
    // Two neighbouring records are named: arriving at 5 joins name 4 with row 0 for the section
    // left, and name 5 with row 1 for the one reached.
    EXPECT_TRUE(h.showsText(sectionName(4) + " " + find(0)));
    EXPECT_TRUE(h.showsText(sectionName(5) + " " + find(1)));
    EXPECT_TRUE(h.showsText(content().sectionData().explanation[5]));
    EXPECT_EQ(played("sounds/planet.mp3"), 1);
    EXPECT_EQ(hostCalls("igawAdbrixRT(Section_Complete_5)"), 1);
    // The achievement list starts one section later than the section records, so section 5 uses
    // entry 4.
    EXPECT_EQ(hostCalls("googleAchievement(" + content().googleData().text[4] + ")"), 1);
}

TEST_F(PlanetTest, AnArrivalEarnsItsAchievementOnceInTheLogAndTheDesktopShowsAToast) {
    hullcraft::DesktopHost desktop;
    hullcraft::HostActivity* before = hullcraft::HostActivity::install(&desktop);
    hullcraft::C_DATA_MANAGER::init();
    hullcraft::C_DATA_MANAGER* data = hullcraft::C_DATA_MANAGER::getInstance();
    data->initDataAll();  // as the loading scene does: a new game, its log kept from the start
    const int index = hullcraft::CaptainsLog::planetAchievement(5);
    // Without this precondition the check after the arrival would prove nothing.
    ASSERT_FALSE(data->log().achievement(index).earned);
    arrive(5);
    h.step();
    EXPECT_TRUE(data->log().achievement(index).earned);
    EXPECT_EQ(data->log().achievement(index).playSeconds, data->getNowTime());
    EXPECT_NE(h.find(hullcraft::AchievementToast::kNodeName), nullptr);
    // Comparing the whole list also rules out a second or a wrong achievement.
    EXPECT_EQ(desktop.achievements(), std::vector<std::string>{content().googleData().text[4]});

    arrive(5);  // again (the secret planets come back to their sections): no second toast
    h.step();
    EXPECT_EQ(h.find(hullcraft::AchievementToast::kNodeName), nullptr);
    EXPECT_EQ(desktop.achievements().size(), 1u);
    // The desktop host is a local of this test, so the earlier host has to be back in place before
    // it is destroyed.
    hullcraft::HostActivity::install(before);
}

TEST_F(PlanetTest, ASectionWithoutOneBeforeItNamesNothingLeftAndEarnsNoAchievement) {
    struct Case {
        int stored;
        int shownRecord;
    };
    // Stored numbers outside the records are pulled to the nearest end: -1 shows record 0 and 30
    // shows record 21. Neither of them names a section left, even though record 21 has one before
    // it.
    for (auto [stored, shown] : {Case{0, 0}, Case{-1, 0}, Case{30, 21}}) {
        // Drops the calls of the previous case, so that the zero expected below concerns this
        // arrival alone.
        h.host().clear();
        PlanetArrival* planet = arrive(stored);
        ASSERT_NE(planet, nullptr) << "section " << stored;
        h.stepSeconds(2.6f);
        EXPECT_TRUE(h.showsText(sectionName(shown) + " " + find(1))) << "section " << stored;
        for (const std::string& text : h.labelTexts()) {
            // Looks for the "left" wording anywhere in a label, so it is caught whichever section
            // name stands in front of it.
            EXPECT_EQ(text.find(find(0)), std::string::npos) << "section " << stored << " shows " << text;
        }
        EXPECT_EQ(hostCalls("googleAchievement"), 0) << "section " << stored;
    }
}

TEST_F(PlanetTest, TheReturnButtonComesAfterThreeSecondsAndLeadsBackToTheGame) {
    PlanetArrival* planet = arrive(5);
    // The two waits bracket the moment: nothing at 2.9 s, the button at 3.1 s.
    h.stepSeconds(2.9f);
    EXPECT_EQ(planet->getBackMenu(), nullptr);
    h.stepSeconds(0.2f);
    ASSERT_NE(planet->getBackMenu(), nullptr);
    EXPECT_TRUE(h.showsText(find(2)));
    tapButton(planet->getBackMenu());
    expectFadeTo(SceneId::Game, 1.0f);
}

TEST_F(PlanetTest, AnOpenDialogHoldsTheReturnButton) {
    PlanetArrival* planet = arrive(2);
    h.stepSeconds(3.1f);
    tapButton(planet->getSecretStarMenu());
    ASSERT_EQ(dialogs().size(), 1u);
    h.stepSeconds(0.3f);
    tapButton(planet->getBackMenu());
    h.step();
    EXPECT_EQ(fade(), nullptr) << "the dialog takes the finger";
    closeDialogs();
    // The same tap that did nothing under the dialog now starts the fade, so it was the dialog
    // that held the button.
    tapButton(planet->getBackMenu());
    expectFadeTo(SceneId::Game, 1.0f);
}

TEST_F(PlanetTest, TheLastSectionLeadsToTheEnding) {
    PlanetArrival* planet = arrive(21);
    h.stepSeconds(3.1f);
    tapButton(planet->getBackMenu());
    // The last section differs twice from the others: it goes to Ending instead of Game, and its
    // fade lasts 2 s instead of 1 s.
    expectFadeTo(SceneId::Ending, 2.0f);
}

TEST_F(PlanetTest, TheCodeEntryShowsOnceWhenATouchEndsOnThePlanet) {
    PlanetArrival* planet = arrive(4);
    ASSERT_NE(planet->getPlanetPicture(), nullptr);
    h.tap({40, 40});
    EXPECT_FALSE(planet->isCodeEntryShown());
    EXPECT_EQ(planet->getTextField(), nullptr);

    // A point 120 above the centre still counts as on the planet.
    const engine::Vec2 onPlanet = centre(planet->getPlanetPicture()) + engine::Vec2(0, 120);
    h.tap(onPlanet);
    EXPECT_TRUE(planet->isCodeEntryShown());
    engine::TextField* field = planet->getTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(played("sounds/success.mp3"), 1);
    h.tap(onPlanet);
    // The same pointer shows that the second tap did not build a new field, which would also have
    // lost any text already entered.
    EXPECT_EQ(planet->getTextField(), field) << "shown at most once";
    EXPECT_EQ(played("sounds/success.mp3"), 1);
}

TEST_F(PlanetTest, OnlyTheExactCodeOpensTheGate) {
    PlanetArrival* planet = arrive(4);
    h.tap(centre(planet->getPlanetPicture()) + engine::Vec2(0, 120));
    ASSERT_NE(planet->getTextField(), nullptr);
    // Secrets are indexed from section 2 on: section 4 has entry 2, just as section 8 has entry 6
    // further down.
    const std::string secretFlag = content().secretData().is_open[2];
    const std::string questFlag = content().quest4Data().is_present[2];
    // A wrong capital at the end, one at the start, a trailing space and an empty entry: the
    // comparison neither ignores case nor trims.
    for (const char* wrong : {"We go past orion", "we go past Orion", "We go past Orion ", ""}) {
        planet->getTextField()->setString(wrong);
        planet->checkSecretNum();
        h.step();
        ASSERT_EQ(dialogs().size(), 1u) << "code '" << wrong << "'";
        EXPECT_EQ(dialogs().front()->getTitle(), find(14));
        EXPECT_EQ(dialogs().front()->getMessage(), find(15));
        EXPECT_FALSE(flag(secretFlag)) << "code '" << wrong << "'";
        closeDialogs();
    }
    // One sound for each of the four wrong codes, read before the right one is entered.
    EXPECT_EQ(played("sounds/miracle.mp3"), 4);

    // Typed through the keyboard the "Type" button attaches.
    planet->getTextField()->setString("");
    // Attaches the keyboard to the field; the typing below depends on it.
    planet->insertSecretNum();
    EXPECT_TRUE(h.type("We go past Orion"));
    planet->checkSecretNum();
    h.step();
    EXPECT_TRUE(flag(secretFlag));
    EXPECT_TRUE(flag(questFlag));
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs().front()->getTitle(), find(12));
}

TEST_F(PlanetTest, RubbingTheMoonCleanOpensItsSecretOnTheTwoHundredFiftySixthMove) {
    PlanetArrival* planet = arrive(8);
    engine::Sprite* dust = planet->getPlanetPicture();
    ASSERT_NE(dust, nullptr);
    const std::string secretFlag = content().secretData().is_open[6];
    const engine::Vec2 middle = centre(dust);
    h.press(middle);
    h.step();
    // Each move over the dust takes one step of opacity, so 255 moves bring it from 255 to 0. The
    // press before the loop takes none, otherwise the secret would open one move early.
    for (int i = 0; i < 255; ++i) {
        h.move(middle + engine::Vec2(static_cast<float>(i % 2), 0));
    }
    h.step();
    EXPECT_EQ(dust->getOpacity(), 0);
    EXPECT_FALSE(Harness::isShown(dust));
    EXPECT_FALSE(flag(secretFlag));
    EXPECT_TRUE(dialogs().empty());

    // The loop ended at i = 254 with offset 0, so this move repeats the same position. It still
    // counts: moves are counted, not distance, and the one after the dust has gone opens the
    // secret.
    h.move(middle);
    h.step();
    EXPECT_TRUE(flag(secretFlag));
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs().front()->getTitle(), find(7));
    EXPECT_TRUE(planet->isMoonSecretDone());

    // The finger is still down, so these moves would open the secret again if the visit did not
    // remember that it is done.
    for (int i = 0; i < 20; ++i) {
        h.move(middle + engine::Vec2(1, 0));
    }
    h.step();
    EXPECT_EQ(dialogs().size(), 1u) << "the moon opens once per visit";
    EXPECT_EQ(played("sounds/success.mp3"), 1);
    EXPECT_GT(played("sounds/warf3.mp3"), 0) << "sparkles while rubbing";
}

TEST_F(PlanetTest, MovesOffTheMoonDoNotRubIt) {
    PlanetArrival* planet = arrive(8);
    h.press({20, 20});
    // More moves than the 256 that open the secret on the moon, so an untouched opacity shows that
    // position matters.
    for (int i = 0; i < 300; ++i) {
        h.move({20.0f + static_cast<float>(i % 2), 20});
    }
    h.step();
    EXPECT_EQ(planet->getPlanetPicture()->getOpacity(), 255);
}

TEST_F(PlanetTest, TheLittleStarOpensItsSecretEachTimeAndScrollsWithTheBackground) {
    PlanetArrival* planet = arrive(2);
    engine::Menu* star = planet->getSecretStarMenu();
    ASSERT_NE(star, nullptr);
    // Hanging on the first background picture is what makes the star scroll along with the sky.
    EXPECT_EQ(star->getParent(), planet->getBackground()->first());
    EXPECT_GE(Harness::worldBox(star->getChildren().front()).size.width, PlanetArrival::kFingerPoints - 0.5f)
        << "drawn big enough for a fingertip";
    const std::string secretFlag = content().secretData().is_open[0];

    tapButton(star);
    EXPECT_TRUE(flag(secretFlag));
    EXPECT_TRUE(flag(content().quest4Data().is_present[0]));
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs().front()->getTitle(), find(3));
    closeDialogs();
    tapButton(star);
    // The flag is already set by the first tap, so only a new dialog can show that the second one
    // worked.
    EXPECT_EQ(dialogs().size(), 1u) << "the star can be found again";
    closeDialogs();

    const float startY = centre(star->getChildren().front()).y;
    h.stepSeconds(20.0f);
    // A fall of over 300 points in 20 s means a drift of more than 15 points a second. After 50 s
    // in all the star is above its start, which a steady fall could not give without wrapping
    // round.
    EXPECT_LT(centre(star->getChildren().front()).y, startY - 300) << "it drifts down with the sky";
    h.stepSeconds(30.0f);
    EXPECT_GT(centre(star->getChildren().front()).y, startY) << "and comes back from the top";
}

// Every touch in a hunt is answered: a spark (and the secret's sound) on the secret, a ripple
// anywhere else, the drifting decoration stars included.
TEST_F(PlanetTest, EveryTouchInAHuntSparksOnTheSecretAndRipplesElsewhere) {
    auto count = [this](const char* name) {
        return h.findAll([name](engine::Node* n) { return n->getName() == name; }).size();
    };
    for (int section : {2, 3, 4, 8}) {
        PlanetArrival* planet = arrive(section);
        h.step();
        h.tap({30.0f, h.winSize().height - 30.0f});
        EXPECT_EQ(count(PlanetArrival::kRippleName), 1u) << "section " << section << ": a miss ripples";
        // The ripple of the miss must be gone before the hit, or the later check for no ripple
        // would count the old one.
        h.stepSeconds(PlanetArrival::kRippleSeconds + 0.1f);
        EXPECT_EQ(count(PlanetArrival::kRippleName), 0u) << "section " << section << ": and the ripple goes";
        // The sound list keeps growing over the four sections, so the hit is measured against this
        // reading.
        const long successes = played("sounds/success.mp3");
        if (section == 2 || section == 3) {
            tapButton(planet->getSecretStarMenu());
        } else if (section == 4) {
            h.tap(centre(planet->getPlanetPicture()));
        } else {
            const engine::Vec2 moon = centre(planet->getPlanetPicture());
            h.press(moon);
            h.move(moon + engine::Vec2{4.0f, 0.0f});
            h.lift(moon + engine::Vec2{4.0f, 0.0f});
        }
        if (section == 8) {
            // This is a total for the whole test; it can be 1 because section 8 is the only one
            // here that is rubbed. A single rub does not open the moon's secret, so no success
            // sound is expected.
            EXPECT_EQ(played("sounds/warf3.mp3"), 1) << "the first rub on the moon sparkles and sounds";
            EXPECT_LT(planet->getPlanetPicture()->getOpacity(), 255);
        } else {
            EXPECT_EQ(count(PlanetArrival::kSparkName), 1u) << "section " << section << ": a hit sparks";
            EXPECT_EQ(played("sounds/success.mp3"), successes + 1) << "section " << section;
        }
        EXPECT_EQ(count(PlanetArrival::kRippleName), 0u) << "section " << section << ": a hit is no miss";
        closeDialogs();
    }
}

TEST_F(PlanetTest, TheSecretPlanetShowsItsOwnSection) {
    // The two stored sections differ on purpose: getting 3 rather than 15 shows which key the
    // secret planet obeys.
    store().setIntegerForKey("now_section", 15);
    store().setIntegerForKey("secret_select", 3);
    h.run(C_SECRET_PLANET::scene());
    PlanetArrival* planet = layer<PlanetArrival>();
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->getSection(), 3);
    ASSERT_NE(planet->getSecretStarMenu(), nullptr) << "the dark stars of section 3";
    EXPECT_GE(Harness::worldBox(planet->getSecretStarMenu()->getChildren().front()).size.width,
              PlanetArrival::kFingerPoints - 0.5f);
    EXPECT_EQ(hostCalls("igawAdbrixRT(Section_Complete_3)"), 1);
    h.stepSeconds(2.6f);
    bool bigTitle = false;
    for (engine::Node* n : h.findAll([](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; })) {
        auto* label = static_cast<engine::Label*>(n);
        // The text alone is not enough, as the size tells the big title from an ordinary one. If
        // several labels carry this text, the last one found decides.
        if (label->getString() == sectionName(3) + " " + find(1)) {
            bigTitle = label->getFontSize() == 64.0f;
        }
    }
    EXPECT_TRUE(bigTitle);

    tapButton(planet->getSecretStarMenu());
    EXPECT_TRUE(flag(content().secretData().is_open[1]));
    closeDialogs();
    // With the 2.6 s above this passes the three seconds after which the return button exists.
    h.stepSeconds(0.6f);
    tapButton(planet->getBackMenu());
    expectFadeTo(SceneId::Game, 1.0f);
}

TEST_F(PlanetTest, TheBigSecretPlanetTitlesStayOnScreen) {
    const float width = engine::Director::getInstance()->getWinSize().width;
    for (int section : {2, 3, 4, 8}) {
        store().setIntegerForKey("secret_select", section);
        h.run(C_SECRET_PLANET::scene());
        h.stepSeconds(2.6f);
        for (int row : {0, 1}) {
            // For section 2 this gives name 1 with row 0 and name 2 with row 1, the same pairing
            // as on the ordinary arrival.
            const std::string title = sectionName(row == 0 ? section - 1 : section) + " " + find(row);
            const auto labels = h.findAll([&](engine::Node* n) {
                auto* l = dynamic_cast<engine::Label*>(n);
                return l != nullptr && l->getString() == title;
            });
            // Requires a single match, so front() is valid and no second copy of the title goes
            // unmeasured.
            ASSERT_EQ(labels.size(), 1u) << title;
            const engine::Rect box = Harness::worldBox(labels.front());
            EXPECT_GE(box.getMinX(), 0.0f) << title;
            EXPECT_LE(box.getMaxX(), width) << title;
        }
    }
}

TEST_F(PlanetTest, TheSecretPlanetOfTheLastSectionLeadsToTheEnding) {
    // An ordinary section is stored next to the last one as the secret choice, so reaching Ending
    // shows that the way out follows the secret planet's section. Following section 5 would lead
    // to Game with a 1 s fade.
    store().setIntegerForKey("now_section", 5);
    store().setIntegerForKey("secret_select", 21);
    h.run(C_SECRET_PLANET::scene());
    h.stepSeconds(3.1f);
    tapButton(layer<PlanetArrival>()->getBackMenu());
    expectFadeTo(SceneId::Ending, 2.0f);
}

}  // namespace
