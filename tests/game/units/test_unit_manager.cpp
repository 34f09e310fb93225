/*
 * The tests here cover how the unit manager keeps, finds, damages and drops units, and how a
 * destroyed unit shows its reward. Most follow one path: create a unit, spawn it in the layer, pin
 * it to a known point, look it up with checkTouchUnit and hit it with attackUnit. The manager's
 * entries and the layer's children are separate records of the same units, so several tests check
 * both after a removal or a scene change. Hit points and resources are drawn at random on
 * creation, and tests that need a particular value create units until one has it.
 */
#include "UnitsFixture.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/ParticleSystem.h"
#include "units/AsteroidKinds.h"
#include "units/BossKinds.h"
#include "units/DrifterKinds.h"
#include "units/FragmentKinds.h"
#include "units/PlanetKinds.h"

namespace units_test {
namespace {

constexpr engine::Vec2 kSpot{320.0f, 600.0f};

// Counts direct children only; particles nested deeper are not included.
int particlesIn(const engine::Node* node) {
    int n = 0;
    for (engine::Node* child : node->getChildren()) {
        n += dynamic_cast<engine::ParticleSystem*>(child) != nullptr ? 1 : 0;
    }
    return n;
}

TEST_F(UnitsTest, TheNewestOfTwoOverlappingUnitsIsHitAndTheOtherIsUntouched) {
    C_UNIT* older = spawn(mgr().createStone(1));
    C_UNIT* newer = spawn(mgr().createStone(1));
    // Both units share one point, so only the order of creation can decide which is found.
    pin(older, kSpot);
    pin(newer, kSpot);

    ASSERT_EQ(mgr().checkTouchUnit(kSpot), newer);
    mgr().attackUnit(newer, kSpot);
    EXPECT_TRUE(newer->isDie());
    EXPECT_FALSE(older->isDie());

    // The second tap at the same place reaches the unit underneath, then nothing.
    EXPECT_EQ(mgr().checkTouchUnit(kSpot), older);
    mgr().attackUnit(older, kSpot);
    EXPECT_TRUE(older->isDie());
    // Both units are dead but no frame has run since, so a dead unit stops answering touches at
    // once and not when its remains are cleared away.
    EXPECT_EQ(mgr().checkTouchUnit(kSpot), nullptr);
}

TEST_F(UnitsTest, ATapOnARemovedOrDestroyedUnitDoesNothing) {
    C_UNIT* unit = spawn(mgr().createStone(1));
    pin(unit, kSpot);
    mgr().attackUnit(unit, kSpot);
    // The balances are read after the fatal tap, so they already hold the reward. A second payout
    // for the same unit would show as a difference.
    const double money = dm().getMoney();
    const int stones = dm().getStone(NAMEINFO::STONE_BASIC);
    mgr().attackUnit(unit, kSpot);
    EXPECT_EQ(dm().getMoney(), money);
    EXPECT_EQ(dm().getStone(NAMEINFO::STONE_BASIC), stones);
}

TEST_F(UnitsTest, ThirtyHitPointsTakeExactlyThirtyTapsWithTwentyNineHitEffects) {
    C_UNIT* planet = nullptr;
    // First planets draw 30 hit points or more, so this looks for the weakest one. The limit on
    // tries turns an endless search into a failed assertion.
    for (int tries = 0; tries < 2000 && planet == nullptr; ++tries) {
        C_UNIT* candidate = mgr().createStone(17);
        if (candidate->getHp() == 30) {
            planet = candidate;
        }
    }
    ASSERT_NE(planet, nullptr) << "no first planet drew 30 hit points";
    spawn(planet, UnitSchedule::kBehindShipZ);
    pin(planet, kSpot);
    // The hit sound is counted from here on, so one played earlier does not disturb the total.
    const int zapsBefore = count("sounds/warf3.mp3");

    for (int tap = 1; tap <= 29; ++tap) {
        mgr().attackUnit(planet, kSpot);
        EXPECT_FALSE(planet->isDie()) << "tap " << tap;
    }
    EXPECT_EQ(count("sounds/warf3.mp3") - zapsBefore, 29);
    // No frame passes between the taps, so all 29 effects are still attached to the planet.
    EXPECT_EQ(particlesIn(planet), 29);
    EXPECT_EQ(count("sounds/boom1.wav"), 0);

    mgr().attackUnit(planet, kSpot);
    EXPECT_TRUE(planet->isDie());
    // The fatal tap plays the death sound instead of the hit sound: the hit count stays at 29
    // while the other goes from 0 to 1.
    EXPECT_EQ(count("sounds/warf3.mp3") - zapsBefore, 29);
    EXPECT_EQ(count("sounds/boom1.wav"), 1);
    EXPECT_EQ(mgr().checkTouchUnit(kSpot), nullptr);
}

TEST_F(UnitsTest, OffScreenRemovalUsesFixedLimitsAndKeepsUnitsOnThem) {
    struct Case {
        engine::Vec2 at;
        bool removed;
    };
    // The cases sit on and just beyond each limit: y below -400, x above 900 and x below -200 are
    // removed, while the exact values stay. A unit far above the screen, at y = 5000, also stays,
    // since units enter from above.
    const Case cases[] = {
        {{300.0f, -401.0f}, true}, {{300.0f, -400.0f}, false}, {{900.0f, 500.0f}, false},
        {{900.5f, 500.0f}, true},  {{-200.0f, 500.0f}, false}, {{-200.5f, 500.0f}, true},
        {{300.0f, 5000.0f}, false},
    };
    // These references keep removed units alive, so they can still be examined after the manager
    // and the layer have let go of them.
    std::vector<engine::RefPtr<C_UNIT>> units;
    for (const Case& c : cases) {
        C_UNIT* unit = spawn(mgr().createStone(0));
        pin(unit, c.at);
        units.emplace_back(unit);
    }
    mgr().deleteOverUnit();
    for (size_t i = 0; i < units.size(); ++i) {
        const Case& c = cases[i];
        const bool inLayer = units[i]->getParent() == m_layer;
        EXPECT_EQ(!inLayer, c.removed) << "at (" << c.at.x << ", " << c.at.y << ")";
        // The pairs at each limit overlap, so the point of a removed unit may still find its
        // neighbour. The comparison is therefore with this very unit and not with null.
        EXPECT_EQ(mgr().checkTouchUnit(c.at) == units[i].get(), !c.removed) << "at (" << c.at.x << ", " << c.at.y << ")";
        if (c.removed) {
            EXPECT_EQ(units[i]->getChildrenCount(), 0u);
        }
    }
    // Three of the seven units are beyond a limit, which leaves four.
    EXPECT_EQ(mgr().getUnitCount(), 4u);
    EXPECT_EQ(mgr().getEntryCount(), 4u) << "emptied entries are erased after the removal walk";
}

TEST_F(UnitsTest, AfterDeleteAllTheTouchTestFindsNothingAndALiveLayerKeepsItsUnits) {
    C_UNIT* inLayer = spawn(mgr().createStone(2));
    pin(inLayer, kSpot);
    // This unit never enters the layer, so the layer does not keep it alive. After deleteAll the
    // test probes its position only and leaves the pointer alone.
    C_UNIT* unplaced = mgr().createStone(3);
    pin(unplaced, {100.0f, 100.0f});
    m_h.step();  // the creation references go back to the pool

    mgr().deleteAll();
    EXPECT_EQ(mgr().checkTouchUnit(kSpot), nullptr);
    EXPECT_EQ(mgr().checkTouchUnit({100.0f, 100.0f}), nullptr);
    EXPECT_EQ(mgr().getEntryCount(), 0u);
    EXPECT_EQ(mgr().getUnitLayer(), m_layer) << "the order of deleteAll and setUnitLayer does not matter";
    ASSERT_EQ(m_layer->getChildrenCount(), 1u);
    EXPECT_EQ(m_layer->getChildren()[0], inLayer);
    EXPECT_TRUE(inLayer->getSprite()->isVisible());
    m_h.step(10);  // still drawn and stepped: it was not freed under the layer
}

TEST_F(UnitsTest, TheNextGameSceneFreesTheUnitsOfThePreviousOne) {
    for (int n = 0; n <= 21; ++n) {
        spawn(mgr().createStone(n));
    }
    // The boss dies shortly before the scene changes, so the old scene goes while a destroyed unit
    // is still showing its effects.
    C_UNIT* boss = spawn(mgr().createSadou(2));
    pin(boss, kSpot);
    while (!boss->isDie()) {
        mgr().attackUnit(boss, kSpot);
    }
    m_h.step(5);

    // The old scene goes, the new one is built the way the game scene builds itself.
    engine::Scene* next = engine::Scene::create();
    engine::Layer* nextLayer = engine::Layer::create();
    next->addChild(nextLayer);
    m_h.run(next);
    // The fixture's own pointers move to the new scene, so later steps do not reach the old layer
    // through them.
    m_scene = next;
    m_layer = nextLayer;
    C_UNITMGR::init();
    mgr().deleteAll();
    mgr().setUnitLayer(nextLayer);
    m_h.step(5);
    EXPECT_EQ(mgr().getEntryCount(), 0u);
    EXPECT_EQ(mgr().checkTouchUnit(kSpot), nullptr);

    // A new unit can be found again, which shows that the manager is usable after the change and
    // not merely empty.
    C_UNIT* fresh = spawn(mgr().createStone(1));
    pin(fresh, kSpot);
    EXPECT_EQ(mgr().checkTouchUnit(kSpot), fresh);
}

TEST_F(UnitsTest, ADamagedSectionNumberNeitherTurnsRewardsNegativeNorOverflowsThem) {
    struct Case {
        int stored;
        double most;  // money of a first asteroid: (s + 1) × 100 at most
    };
    // The limits show how stored values are bounded: -7 pays like section 0, at most 1 × 100, and
    // the largest int pays at most 23 × 100, the amount for section 22. Adding one to the largest
    // int unbounded would overflow.
    for (Case c : {Case{-7, 100.0}, Case{2147483647, 2300.0}}) {
        setSection(c.stored);
        for (int i = 0; i < 50; ++i) {
            C_UNIT* unit = mgr().createStone(1);
            EXPECT_GE(unit->getMoney(), 1.0) << "stored section " << c.stored;
            EXPECT_LE(unit->getMoney(), c.most) << "stored section " << c.stored;
            EXPECT_GE(unit->getResEa(), 1) << "stored section " << c.stored;
        }
    }
}

TEST_F(UnitsTest, RewardTextNamesTheResourceAndTheAmount) {
    EXPECT_EQ(C_UNIT::rewardText("Iron", 12), "Iron : +12");
    EXPECT_EQ(C_UNIT::rewardText("", 0), " : +0");

    C_UNIT* unit = spawn(mgr().createStone(1));
    const auto& resource = C_STATIC_CLASS::getInstance()->resourceData();
    // The resource type drawn for the unit is the index into the table of names.
    const std::string& name = resource.name[static_cast<size_t>(unit->getResType())];
    ASSERT_NE(unit->getResLabel(), nullptr);
    EXPECT_EQ(unit->getResLabel()->getString(), name + " : +" + std::to_string(unit->getResEa()));
    EXPECT_EQ(unit->getResLabel()->getFontSize(), 20.0f);
    EXPECT_EQ(unit->getResLabel()->getColor(), (engine::Color3B{156, 255, 0}));
    ASSERT_NE(unit->getResSprite(), nullptr);
    EXPECT_EQ(unit->getResSprite()->getScale(), 0.0f) << "the icon waits unseen until the death";
    const engine::Size icon = unit->getResSprite()->getContentSize();
    // The label is centred across the icon and sits 45 below its middle. For an icon of 100 by 80
    // that is (50, -5), just under its lower edge.
    EXPECT_EQ(unit->getResLabel()->getPosition(), (engine::Vec2{icon.width * 0.5f, icon.height * 0.5f - 45.0f}));
}

TEST_F(UnitsTest, ADestroyedUnitShowsItsRewardForTwoSecondsThenLeavesTheLayer) {
    C_UNIT* unit = spawn(mgr().createStone(4));
    pin(unit, kSpot);
    // Holds the icon so that it can still be asked for its parent after its unit has dropped it.
    engine::RefPtr<engine::Sprite> icon(unit->getResSprite());
    EXPECT_EQ(icon->getParent(), nullptr) << "the icon stays out of the scene until it is shown";
    mgr().attackUnit(unit, kSpot);
    EXPECT_EQ(icon->getParent(), unit);
    EXPECT_FALSE(unit->getSprite()->isVisible());
    EXPECT_EQ(icon->getPosition(), kSpot);
    m_h.stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
    EXPECT_GT(icon->getOpacity(), 200);
    EXPECT_EQ(icon->getParent(), unit);
    // This makes 2.1 seconds since the death, just past the two seconds the reward is shown.
    m_h.stepSeconds(1.5f);
    EXPECT_EQ(icon->getParent(), nullptr) << "the icon goes when its animation ends";
    EXPECT_TRUE(m_h.stepUntil([&] { return m_layer->getChildrenCount() == 0; }, 3.0f))
        << "the remains leave the unit layer once their effects are over";
}

TEST_F(UnitsTest, BossTouchAreaIsItsHundredPointBoxNotItsAnimation) {
    C_UNIT* boss = spawn(mgr().createSadou(1), UnitSchedule::kBehindShipZ);
    pin(boss, kSpot);
    auto* monster = dynamic_cast<BossUnit*>(boss);
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(monster->getArmature(), nullptr);
    // The box is only worth testing if the animation is wider; otherwise both would give similar
    // answers.
    EXPECT_GT(monster->getArmature()->getContentSize().width, 100.0f) << "the animation is wider than the box";

    // The box reaches 50 from the centre each way, so 60 to the side and 51 below both miss, while
    // the corner at exactly 50 and 50 still hits.
    EXPECT_EQ(mgr().checkTouchUnit({kSpot.x + 60.0f, kSpot.y}), nullptr);
    EXPECT_EQ(mgr().checkTouchUnit({kSpot.x, kSpot.y - 51.0f}), nullptr);
    EXPECT_EQ(mgr().checkTouchUnit({kSpot.x + 50.0f, kSpot.y + 50.0f}), boss) << "edges count as inside";
    EXPECT_EQ(mgr().checkTouchUnit(kSpot), boss);
}

TEST_F(UnitsTest, AFragmentTappedWhileStillInvisiblePaysOut) {
    C_UNIT* fragment = spawn(mgr().createSubUFO(1));
    fragment->getSprite()->setPosition(kSpot);
    m_h.step();
    // Stops the test if the fragment is already visible, since the taps below would then prove
    // nothing about an unseen one.
    ASSERT_EQ(fragment->getSprite()->getOpacity(), 0);
    const double money = dm().getMoney();
    const int items = dm().getResource(fragment->getResType());

    ASSERT_EQ(mgr().checkTouchUnit(kSpot), fragment);
    mgr().attackUnit(fragment, kSpot);
    EXPECT_TRUE(fragment->isDie());
    EXPECT_GE(fragment->getMoney(), 1.0);
    EXPECT_DOUBLE_EQ(dm().getMoney() - money, fragment->getMoney());
    EXPECT_EQ(dm().getResource(fragment->getResType()) - items, fragment->getResEa());
    EXPECT_EQ(m_h.vibrations().back(), 50);
}

TEST_F(UnitsTest, AntimatterDropsPlayTheItemChime) {
    C_UNIT* purple = nullptr;
    // The resource is drawn at creation, so units are created until one carries antimatter.
    for (int tries = 0; tries < 3000 && purple == nullptr; ++tries) {
        C_UNIT* candidate = mgr().createStone(16);
        if (candidate->getResType() == NAMEINFO::RES_ANTIMATTER) {
            purple = candidate;
        }
    }
    ASSERT_NE(purple, nullptr);
    spawn(purple);
    pin(purple, kSpot);
    mgr().attackUnit(purple, kSpot);
    const auto played = m_h.effectsPlayed();
    // Guards the index below: with fewer than two entries, size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(played.size(), 2u);
    // The death sound comes first and the chime follows it as the last effect.
    EXPECT_EQ(played[played.size() - 2], "sounds/warf3.mp3");
    EXPECT_EQ(played.back(), "sounds/getitem.wav");
}

}  // namespace
}  // namespace units_test
