/*
 * Checks which spawners run in which section, how often they run and what a single run does. The
 * first two tests only read the UnitSchedule tables and need no scene, while the ScheduleTest ones
 * install real timers on a node and step the harness clock, or call runSpawner directly. A timer
 * run goes through the spawner's chance, creates a unit through the manager, adds it to the
 * manager's unit layer and may report a title row through the callback. Spawners are addressed by
 * index, so the tests look names up first and do not depend on the table's order.
 */
#include "UnitsFixture.h"

#include <map>
#include <set>

#include "units/AsteroidKinds.h"
#include "units/BossKinds.h"
#include "units/DrifterKinds.h"

namespace units_test {
namespace {

// Taking a std::string makes the comparison go by content whichever string type the table holds.
// An unknown name gives -1, which must not be used to index the table, so names passed in have to
// match the table exactly.
int spawnerIndex(const std::string& name) {
    const auto& table = UnitSchedule::spawners();
    for (size_t i = 0; i < table.size(); ++i) {
        if (name == table[i].name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The set drops duplicates, so the size check in the next test also fails if two spawners of a
// section share a name, which would make their timers indistinguishable by key.
std::set<std::string> namesIn(int section) {
    std::set<std::string> names;
    for (int i : UnitSchedule::spawnersIn(section)) {
        names.insert(UnitSchedule::spawners()[static_cast<size_t>(i)].name);
    }
    return names;
}

TEST(UnitScheduleTable, SectionsRunTheirSpawnersAtTheirPeriods) {
    struct Case {
        int section;
        size_t spawners;
        std::map<std::string, float> periods;  // a few of them
        std::vector<std::string> absent;
    };
    // The rows cover the two ends, section 0 with a single spawner and section 22 with none, and
    // steps in between where spawners appear, drop out or speed up. setTship01, for example, goes
    // from 60 s in section 4 to 20 s in section 8 and 10 s in section 20.
    const Case cases[] = {
        {0, 1, {{"setCloud", 1.0f}}, {"setStone_Basic", "setUFO"}},
        {3, 8, {{"setCloud", 4.0f}, {"setStone_Gd", 10.0f}, {"setStoneFire", 15.0f}, {"setUFO", 12.0f}},
         {"setStone_Em", "setTship01"}},
        {4, 11, {{"setTship01", 60.0f}, {"setUFO1", 81.0f}, {"setStone_Basic", 2.5f}}, {"setCloud", "setUFO2"}},
        {8, 25,
         {{"setTship01", 20.0f}, {"setTship02", 40.0f}, {"setTship03", 60.0f}, {"setUnitP1", 30.0f},
          {"setSadou03", 95.0f}},
         {"setUnitP2", "setSadou04"}},
        {12, 32,
         {{"setUnitP1", 25.0f}, {"setUnitP5", 50.0f}, {"setSadou01", 53.0f}, {"setSadou06", 108.0f},
          {"setStone_Basic", 1.3f}},
         {"setCloud"}},
        {20, 32, {{"setUFO1", 31.0f}, {"setUFO2", 22.0f}, {"setStone_Basic", 0.7f}, {"setTship01", 10.0f}}, {"setCloud"}},
        {22, 0, {}, {"setCloud", "setStone_Basic", "setSadou06"}},
    };
    for (const Case& c : cases) {
        const std::set<std::string> names = namesIn(c.section);
        EXPECT_EQ(names.size(), c.spawners) << "section " << c.section;
        for (const auto& [name, period] : c.periods) {
            EXPECT_TRUE(names.count(name)) << name << " in section " << c.section;
            EXPECT_EQ(UnitSchedule::period(spawnerIndex(name), c.section), period) << name << " in section " << c.section;
        }
        for (const std::string& name : c.absent) {
            EXPECT_FALSE(names.count(name)) << name << " in section " << c.section;
        }
    }
    // The neighbours of section 20 run the large UFOs the other way round.
    for (int section : {19, 21}) {
        EXPECT_EQ(UnitSchedule::period(spawnerIndex("setUFO1"), section), 21.0f);
        EXPECT_EQ(UnitSchedule::period(spawnerIndex("setUFO2"), section), 27.0f);
    }
    // The basic asteroids speed up from 1.3 s in section 12 to 0.8 s in section 13.
    EXPECT_EQ(UnitSchedule::period(spawnerIndex("setStone_Basic"), 13), 0.8f);
    // A section below zero has no period, and 0 is the answer instead of a read outside the table.
    EXPECT_EQ(UnitSchedule::period(0, -1), 0.0f);
}

TEST(UnitScheduleTable, SpawnersCreateTheirUnitsWithTheirChancesDepthsAndTitles) {
    // The chance counts runs out of ten that create a unit: 10 is certain, 1 is one run in ten. A
    // title of -1 means that no title is shown.
    struct Case {
        const char* name;
        int chance;
        int z;
        int title;
    };
    for (const Case& c : {Case{"setCloud", 10, 0, -1}, Case{"setStone_Em", 8, 0, -1},
                          Case{"setBlackHole", 4, UnitSchedule::kLowestZ, -1},
                          Case{"setUnitP4", 1, UnitSchedule::kBehindShipZ, -1}, Case{"setTship02", 2, 0, -1},
                          Case{"setUFO1", 3, UnitSchedule::kBehindShipZ, 44},
                          Case{"setSadou06", 1, UnitSchedule::kBehindShipZ, 51}}) {
        const auto& s = UnitSchedule::spawners()[static_cast<size_t>(spawnerIndex(c.name))];
        EXPECT_EQ(s.chance, c.chance) << c.name;
        EXPECT_EQ(s.zOrder, c.z) << c.name;
        EXPECT_EQ(s.titleRow, c.title) << c.name;
    }
    // This is ten above the smallest 32-bit int, so only ten z values can lie further back.
    EXPECT_EQ(UnitSchedule::kBehindShipZ, -2147483638);
}

class ScheduleTest : public UnitsTest {
protected:
    // Hangs a fresh target under the scene and records the title rows it reports. The section
    // given here only selects the timers; tests that also need the game's own section number call
    // setSection first.
    void install(int section) {
        m_target = engine::Node::create();
        m_scene->addChild(m_target);
        UnitSchedule::install(m_target, section, [this](int row) { m_titles.push_back(row); });
    }

    // Not an owning pointer: the scene holds the node, and each install replaces the value.
    engine::Node* m_target = nullptr;
    std::vector<int> m_titles;
};

// The comparison works in both directions, so a missing timer fails and so does one that belongs
// to another section. Section 22 shows that the removal timer does not depend on there being any
// spawner.
TEST_F(ScheduleTest, InstallPutsOneTimerPerSpawnerOfTheSectionAndTheRemovalTimer) {
    for (int section : {0, 3, 4, 8, 12, 20, 22}) {
        install(section);
        const std::set<std::string> names = namesIn(section);
        for (const auto& s : UnitSchedule::spawners()) {
            EXPECT_EQ(m_target->isScheduled(s.name), names.count(s.name) == 1) << s.name << " in section " << section;
        }
        EXPECT_TRUE(m_target->isScheduled(UnitSchedule::kRemovalKey)) << "section " << section;
        m_target->removeFromParent();
    }
}

TEST_F(ScheduleTest, SectionZeroSendsACloudEverySecondStartingOneSecondAfterInstallation) {
    setSection(0);
    install(0);
    m_h.stepSeconds(0.95f);
    EXPECT_EQ(mgr().getEntryCount(), 0u);
    m_h.stepSeconds(0.1f);
    ASSERT_EQ(mgr().getUnitCount(), 1u);
    ASSERT_EQ(m_layer->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<C_CLOUD*>(m_layer->getChildren()[0]), nullptr);
    // The clock is now at 0.95 + 0.1 + 9.0 = 10.05 s, so the runs at 1, 2 .. 10 s have happened
    // and the eleventh has not.
    m_h.stepSeconds(9.0f);
    EXPECT_EQ(mgr().getEntryCount(), 10u) << "ten runs, each a sure cloud";
    EXPECT_TRUE(m_titles.empty());
}

TEST_F(ScheduleTest, SectionThreeFirstSendsAGoldAsteroidAfterTenSeconds) {
    setSection(3);
    install(3);
    auto golds = [&] {
        int n = 0;
        for (engine::Node* child : m_layer->getChildren()) {
            n += dynamic_cast<C_STONE_05*>(child) != nullptr ? 1 : 0;
        }
        return n;
    };
    m_h.stepSeconds(9.9f);
    EXPECT_EQ(golds(), 0);
    // Waiting until 40.9 s covers the runs at 10, 20, 30 and 40 s. All four fail with a chance of
    // one in ten thousand.
    EXPECT_TRUE(m_h.stepUntil([&] { return golds() > 0; }, 31.0f)) << "nine runs in ten send one";
}

TEST_F(ScheduleTest, AboveTheLastSectionNothingSpawnsButTheRemovalRuns) {
    install(22);
    // The reference keeps the unit alive after the layer lets go of it, so that its parent can
    // still be read below.
    engine::RefPtr<C_UNIT> straggler(spawn(mgr().createStone(1)));
    pin(straggler.get(), {300.0f, -401.0f});
    m_h.stepSeconds(0.55f);
    EXPECT_EQ(straggler->getParent(), nullptr) << "removed by the 0.5 s check";
    // Two minutes is longer than any period listed in the section cases above, the longest being
    // 108 s, so a wrongly installed spawner would have had its turn.
    m_h.stepSeconds(120.0f);
    EXPECT_EQ(m_layer->getChildrenCount(), 0u);
    EXPECT_EQ(mgr().getEntryCount(), 0u);
}

TEST_F(ScheduleTest, ABossSpawnerAddsItsUnitBehindTheShipAndShowsItsTitle) {
    setSection(10);
    C_UNIT* boss = nullptr;
    const int ufo1 = spawnerIndex("setUFO1");
    // With a chance of three in ten, a hundred losing runs in a row are practically impossible.
    // The loop ends at the first boss, so the single title expected below also shows that the
    // losing runs reported none.
    for (int tries = 0; tries < 100 && boss == nullptr; ++tries) {
        boss = UnitSchedule::runSpawner(ufo1, [this](int row) { m_titles.push_back(row); });
    }
    ASSERT_NE(boss, nullptr);
    EXPECT_NE(dynamic_cast<C_UFO1*>(boss), nullptr);
    EXPECT_EQ(boss->getParent(), m_layer);
    EXPECT_EQ(boss->getLocalZOrder(), UnitSchedule::kBehindShipZ);
    EXPECT_EQ(m_titles, std::vector<int>{44});
}

TEST_F(ScheduleTest, ASpawnerThatLosesItsChanceCreatesNothing) {
    const int p5 = spawnerIndex("setUnitP5");
    int created = 0;
    for (int run = 0; run < 1000; ++run) {
        created += UnitSchedule::runSpawner(p5, {}) != nullptr ? 1 : 0;
    }
    // The mean is 100 and the standard deviation about 9.5, so the limits lie some four deviations
    // away on either side.
    EXPECT_GT(created, 60);
    EXPECT_LT(created, 140) << "about one run in ten";
    // A losing run must not leave an entry behind. The clock is never stepped here, so no removal
    // check can lower the count.
    EXPECT_EQ(mgr().getEntryCount(), static_cast<size_t>(created));
}

TEST_F(ScheduleTest, WithoutAUnitLayerASpawnerCreatesNothing) {
    mgr().setUnitLayer(nullptr);
    // The cloud spawner has a chance of ten in ten, so a null result can only come from the
    // missing layer and not from a lost draw.
    EXPECT_EQ(UnitSchedule::runSpawner(spawnerIndex("setCloud"), {}), nullptr);
    EXPECT_EQ(mgr().getEntryCount(), 0u);
    EXPECT_EQ(UnitSchedule::runSpawner(-1, {}), nullptr);
    // The count is one past the last valid index, the first value that must be refused at the
    // upper end.
    EXPECT_EQ(UnitSchedule::runSpawner(UnitSchedule::kSpawnerCount, {}), nullptr);
}

}  // namespace
}  // namespace units_test
