/*
 * Tests the one popup class that serves materials, planets and secrets, which differ in how an
 * entry becomes available. A material is bought with antimatter, a planet is marked as reached
 * from the distance travelled while the list is built, and a secret must already be marked open in
 * the store. State that the list reads on opening is therefore stored before open is called. After
 * a purchase or selection the tests compare speed or drop rate with the value taken just before,
 * to show that the bonus applies at once.
 */
#include <string>

#include "PopupFixture.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Label.h"
#include "popups/SelectionPopup.h"

using namespace hullcraft;
using popup_tests::PopupFixture;

namespace {

// Index of the resource that materials are paid with.
constexpr int kAntimatter = 19;

class SelectionPopups : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        prefs().setBoolForKey("effectsound", true);
    }
    // Call this before opening the planet list, because the reached flags are written during
    // opening.
    static void travelled(double km) {
        prefs().setDoubleForKey("now_distance", km);
        dm().initNowDistance();
    }
};

TEST_F(SelectionPopups, AMaterialCostingExactlyTheAntimatterHeldIsBoughtAndOneMoreIsNot) {
    const MATERIAL_DATA& materials = C_STATIC_CLASS::getInstance()->materialData();
    struct Case { int short_by; bool bought; };
    // The refused case has to come first: a purchase leaves material 0 available, and the later
    // case would then find nothing to buy.
    for (auto [shortBy, bought] : {Case{1, false}, Case{0, true}}) {
        auto* popup = open<SelectionPopup>(ManagementPopupId::Material);
        setResource(kAntimatter, materials.price[0] - shortBy);
        harness.step();
        EXPECT_EQ(static_cast<engine::Label*>(harness.find("antimatter_held"))->getString(),
                  std::to_string(materials.price[0] - shortBy) + " kg") << "the header follows the stock";
        const float speed = dm().getSpeed();
        testing_support::StoreCommits commits;
        popup->buyItem(0);
        EXPECT_EQ(commits.count(), bought ? 1 : 0) << "a purchase reaches the disk in one step";
        const std::string what = "short by " + std::to_string(shortBy);
        EXPECT_EQ(lastEffect(), bought ? "sounds/success.mp3" : "sounds/miracle.mp3") << what;
        EXPECT_EQ(answerDialog(), bought ? rows(popup, 11, 12) : rows(popup, 13, 14)) << what;
        EXPECT_EQ(dm().getResource(kAntimatter), bought ? 0 : materials.price[0] - shortBy) << what;
        EXPECT_EQ(popup->isAvailable(0), bought) << what;
        // The selection is 0 in both cases, yet the in-use marker below appears just after the
        // purchase. The marker needs the entry to be available as well as selected.
        EXPECT_EQ(prefs().getIntegerForKey("selected_material"), 0) << what;
        EXPECT_EQ(dm().getSpeed() > speed, bought) << what << ": a travel-speed material counts at once";
        harness.step();
        EXPECT_EQ(shown("inuse_0"), bought) << what;
        EXPECT_EQ(shown("buy_0"), !bought) << what;
        popup->doClose(nullptr);
    }
}

TEST_F(SelectionPopups, AnExtractionMaterialBoughtRaisesTheDropsAtOnce) {
    const MATERIAL_DATA& materials = C_STATIC_CLASS::getInstance()->materialData();
    // Type 2 is the kind that raises the drop rate. The assertion stops the test at once if the
    // content table changes, instead of letting the comparison below fail for an unclear reason.
    ASSERT_EQ(materials.type[1], 2);
    auto* popup = open<SelectionPopup>(ManagementPopupId::Material);
    setResource(kAntimatter, materials.price[1]);
    const float drops = dm().getResSpeed();
    popup->buyItem(1);
    EXPECT_GT(dm().getResSpeed(), drops);
    EXPECT_EQ(harness.hostCalls().back(), "igawAdbrixRT(Material_Buy_1)");
}

TEST_F(SelectionPopups, APlanetExactlyAtTheDistanceTravelledIsReachedWhenTheListIsBuilt) {
    const PLANET_DATA& planets = C_STATIC_CLASS::getInstance()->planetData();
    // Exactly the distance of planet 1, so the comparison has to include equality, while planet 2
    // must stay locked.
    travelled(planets.distance[1]);
    auto* popup = open<SelectionPopup>(ManagementPopupId::Planet);
    EXPECT_TRUE(prefs().getBoolForKey(planets.is_pre[1].c_str()));
    EXPECT_FALSE(prefs().getBoolForKey(planets.is_pre[2].c_str()));
    EXPECT_TRUE(shown("select_1"));
    EXPECT_TRUE(shown("locked_2"));
    EXPECT_FALSE(shown("select_2"));
    // Taken before the tap, as the planet's bonus is expected to raise it.
    const float speed = dm().getSpeed();
    harness.tap(centreOf("select_1"));
    EXPECT_EQ(answerDialog(), rows(popup, 9, 10));
    EXPECT_EQ(prefs().getIntegerForKey("selected_planet"), 1);
    EXPECT_GT(dm().getSpeed(), speed);
    harness.step();
    EXPECT_TRUE(shown("inuse_1"));
    EXPECT_TRUE(shown("select_0"));
}

TEST_F(SelectionPopups, AStoredSelectionThatIsNotAvailableShowsOnlyTheAvailabilityElement) {
    // element is the node that must show in place of the in-use and select ones: a buy button for
    // a material, a lock for a planet or secret.
    struct Case { ManagementPopupId id; const char* key; const char* element; };
    for (auto [id, key, element] : {Case{ManagementPopupId::Material, "selected_material", "buy_2"},
                                    Case{ManagementPopupId::Planet, "selected_planet", "locked_2"},
                                    Case{ManagementPopupId::Secret, "selected_secret", "locked_2"}}) {
        // Stores index 2 as selected without making it available, a state that selecting through
        // the popup would refuse.
        prefs().setIntegerForKey(key, 2);
        auto* popup = open<SelectionPopup>(id);
        const std::string name = managementPopupName(id);
        EXPECT_TRUE(shown(element)) << name;
        EXPECT_FALSE(shown("inuse_2")) << name;
        EXPECT_FALSE(shown("select_2")) << name;
        EXPECT_FALSE(popup->isAvailable(2)) << name;
        popup->selectItem(2);
        EXPECT_EQ(dialog(), nullptr) << name << ": nothing to select";
        popup->doClose(nullptr);
        // Planets and secrets use the same node names, such as locked_2, so the old popup has to
        // be gone before the next lookup.
        harness.step();
    }
}

TEST_F(SelectionPopups, SecretsAreOnlyReadAndADiscoveredOneIsSelectedWithItsBonus) {
    const SECRET_DATA& secrets = C_STATIC_CLASS::getInstance()->secretData();
    ASSERT_EQ(secrets.type[1], 2);
    // Secret 1 is opened through the store before the list is built, and secret 0 is left closed
    // to show that building the list opens nothing, unlike with planets.
    prefs().setBoolForKey(secrets.is_open[1].c_str(), true);
    auto* popup = open<SelectionPopup>(ManagementPopupId::Secret);
    EXPECT_FALSE(prefs().getBoolForKey(secrets.is_open[0].c_str())) << "opening the list discovers nothing";
    EXPECT_TRUE(shown("locked_0"));
    const float drops = dm().getResSpeed();
    popup->selectItem(1);
    EXPECT_EQ(lastEffect(), "sounds/success.mp3");
    EXPECT_EQ(answerDialog(), rows(popup, 10, 11));
    EXPECT_EQ(prefs().getIntegerForKey("selected_secret"), 1);
    // Secret 1 has type 2, asserted above, and that type raises the drop rate here as it does for
    // materials.
    EXPECT_GT(dm().getResSpeed(), drops);
}

}  // namespace
