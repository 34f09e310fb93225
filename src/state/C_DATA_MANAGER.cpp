/*
 * Keeps the player's progress in memory as one shared object: money, resources, stones, event
 * counters, play time and distance. init() creates the object and initDataAll() then fills it from
 * PrefsStore and derives the rates from SpeedRules. Changes go through the add, min and sell
 * methods, which keep counts within range and report money and sales to m_log; some save at once,
 * while others wait for a save method. The update methods turn passing time into resources,
 * distance and play time.
 */
#include "state/C_DATA_MANAGER.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "content/C_STATIC_CLASS.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "state/FixedKeys.h"
#include "state/PlayerHost.h"
#include "state/PrefsStore.h"
#include "state/SaturatingCount.h"
#include "state/SpeedRules.h"

namespace hullcraft {

using hullcraft::C_STATIC_CLASS;

namespace {

C_DATA_MANAGER* s_pInstance = nullptr;

constexpr float kDistanceTick = 0.1f;  // seconds per distance step

bool isResource(int r) { return r >= 0 && r < NAMEINFO::kResourceCount; }

bool isStone(int s) { return s >= 0 && s < NAMEINFO::kStoneCount; }

// Callers pass record numbers they own; one that is not a resource or stone is dropped with a
// warning rather than reaching past the arrays.
bool checkResource(int r) {
    if (isResource(r)) {
        return true;
    }
    engine::Log::warningOnce("data-manager-resource", "player state: resource %d does not exist; ignored", r);
    return false;
}

bool checkStone(int s) {
    if (isStone(s)) {
        return true;
    }
    engine::Log::warningOnce("data-manager-stone", "player state: stone %d does not exist; ignored", s);
    return false;
}

// Money always stays a finite amount in [0, kMoneyMax]; a NaN amount counts as nothing.
double clampMoney(double money) {
    if (std::isnan(money)) {
        return 0.0;
    }
    return std::clamp(money, 0.0, C_DATA_MANAGER::kMoneyMax);
}

// Replaces NaN alone. Added to the balance, a NaN would make the sum NaN, and clampMoney() would
// then wipe the money to 0. An infinite amount passes through, and clampMoney() pins the result to
// one end of the range.
double finiteAmount(double amount) { return std::isnan(amount) ? 0.0 : amount; }

void addPositive(int32_t& counter, int n) {
    if (n > 0) {
        counter = SaturatingCount::add(counter, n);
    }
}

}  // namespace

// ---- Lifecycle ----

void C_DATA_MANAGER::init() {
    // A repeated call keeps the existing object and its state.
    if (s_pInstance == nullptr) {
        s_pInstance = new C_DATA_MANAGER();
    }
}

// Does not create the object: the result is null before init() and after release().
C_DATA_MANAGER* C_DATA_MANAGER::getInstance() { return s_pInstance; }

void C_DATA_MANAGER::release() {
    delete s_pInstance;
    // Cleared so that getInstance() does not hand out a dangling pointer and a later init() can
    // build a fresh object.
    s_pInstance = nullptr;
}

C_DATA_MANAGER::C_DATA_MANAGER() {
    // The store and the content tables are brought up first because the loading methods read both.
    // No player value is loaded here; that waits for initDataAll().
    PrefsStore::init();
    C_STATIC_CLASS::init();
    engine::Random::seed(static_cast<uint32_t>(engine::Clock::nowSeconds()));
}

// ---- Loading ----

void C_DATA_MANAGER::initDataAll() {
    initMoney();
    initSpeed();
    initResource();
    initResSpeed();
    initNowTime();
    initNowDistance();
    initStone();
    initGirlCount();
    initUFOCount();
    initFireCount();
    initBlackHoleCount();
    initWarfCount();
    initWarfEa();
    initWarfDis();
    // Loaded after the counts above because the log is handed this object and may only meet values
    // that have been read.
    m_log.load(*this);
    // initSpeed() already reported the speed, but before the log was loaded, so it is reported
    // again.
    m_log.noteSpeed(m_fSpeed);
    m_bLoaded = true;
    // A reward that arrived early is paid out here. Without key text for antimatter it could not
    // be saved, so it stays in m_nKeptAntimatter for a later load.
    if (m_nKeptAntimatter > 0 && hasResourceKey(NAMEINFO::RES_ANTIMATTER)) {
        const int reward = m_nKeptAntimatter;
        // Zeroed before the reward is added, so loading a second time cannot pay it twice.
        m_nKeptAntimatter = 0;
        addResource(NAMEINFO::RES_ANTIMATTER, reward, true);
        engine::Log::info("player state: offerwall reward of %d antimatter added after loading", reward);
    }
}

bool C_DATA_MANAGER::hasResourceKey(int r) const {
    // The range test comes first and short-circuits, so a bad number never indexes the table.
    // Unlike resourceKey(), this check logs nothing.
    return isResource(r) && !C_STATIC_CLASS::getInstance()->resourceData().no[static_cast<std::size_t>(r)].empty();
}

void C_DATA_MANAGER::keepRewardUntilLoaded(int n) {
    if (n > 0) {
        // Rewards add up while waiting: 5 and then 10 are later paid as a single 15.
        m_nKeptAntimatter = SaturatingCount::add(m_nKeptAntimatter, n);
    }
}

void C_DATA_MANAGER::initMoney() {
    // A damaged or hand-edited save cannot bring money outside its range.
    m_dMoney = clampMoney(PrefsStore::init().getDoubleForKey(FixedKeys::kMoney));
}

void C_DATA_MANAGER::initResource() {
    for (int r = 0; r < NAMEINFO::kResourceCount; ++r) {
        initResource(r);
    }
}

void C_DATA_MANAGER::initResource(int r) {
    if (!checkResource(r)) {
        return;
    }
    const char* key = resourceKey(r);
    // A resource without key text has nothing stored, so loading it resets its count to 0. That is
    // why addResource() and minResource() skip the reload for such a resource.
    m_nResource[r] = key != nullptr ? PrefsStore::init().getIntegerForKey(key) : 0;
}

void C_DATA_MANAGER::initNowTime() { m_nNowTime = PrefsStore::init().getIntegerForKey(FixedKeys::kNowTime); }
void C_DATA_MANAGER::initNowDistance() { m_dNowDistance = PrefsStore::init().getDoubleForKey(FixedKeys::kNowDistance); }

void C_DATA_MANAGER::initStone() {
    for (int s = 0; s < NAMEINFO::kStoneCount; ++s) {
        m_nStone[s] = PrefsStore::init().getIntegerForKey(NAMEINFO::kStoneKeys[s]);
    }
}

void C_DATA_MANAGER::initGirlCount() { m_nGirlCount = PrefsStore::init().getIntegerForKey(FixedKeys::kGirlCount); }
void C_DATA_MANAGER::initUFOCount() { m_nUFOCount = PrefsStore::init().getIntegerForKey(FixedKeys::kUfoCount); }
void C_DATA_MANAGER::initFireCount() { m_nFireCount = PrefsStore::init().getIntegerForKey(FixedKeys::kFireCount); }
void C_DATA_MANAGER::initBlackHoleCount() {
    m_nBlackHoleCount = PrefsStore::init().getIntegerForKey(FixedKeys::kBlackHoleCount);
}
void C_DATA_MANAGER::initWarfCount() { m_nWarfCount = PrefsStore::init().getIntegerForKey(FixedKeys::kWarfCount); }

// A negative stored number is read as 0, the same floor that minWarfEa() keeps.
void C_DATA_MANAGER::initWarfEa() { m_nWarfEa = std::max(PrefsStore::init().getIntegerForKey(FixedKeys::kWarfEa), 0); }

// ---- Derived rates ----

void C_DATA_MANAGER::initSpeed() {
    m_fSpeed = SpeedRules::travelSpeed();
    m_log.noteSpeed(m_fSpeed);
}

void C_DATA_MANAGER::initResSpeed() {
    // The order matters: the drop multiplier and the roll intervals are both derived from this
    // multiplier.
    m_fResSpeed = SpeedRules::extractionMultiplier();
    m_fDropSpeed = SpeedRules::dropMultiplier(m_fResSpeed);
    const auto& resource = C_STATIC_CLASS::getInstance()->resourceData();
    for (std::size_t i = 0; i < NAMEINFO::kResourceCount; ++i) {
        m_fResInterval[i] = SpeedRules::rollInterval(resource.time[i], m_fResSpeed);
        // Each timer starts with a full interval, so calling this again restarts every wait,
        // including those nearly over.
        m_fResTimer[i] = m_fResInterval[i];
    }
}

void C_DATA_MANAGER::initWarfDis() { m_fWarfDis = SpeedRules::warpMultiplier(); }

// ---- Saving ----

void C_DATA_MANAGER::saveDataAll() {
    // The batch object lives to the end of the method and so spans all the saves below. Several of
    // them open a batch of their own inside it, so batches have to nest.
    const auto batch = PrefsStore::init().batch();
    saveMoney();
    for (int r = 0; r < NAMEINFO::kResourceCount; ++r) {
        saveResource(r);
    }
    saveNowTime();
    saveNowDistance();
    saveStone();
    saveGirlCount();
    saveUFOCount();
    saveFireCount();
    saveBlackHoleCount();
    saveWarfCount();
    saveWarfEa();
    PrefsStore::init().noteSaved(m_nNowTime);
}

void C_DATA_MANAGER::saveMoney() {
    const auto batch = PrefsStore::init().batch();
    PrefsStore::init().setDoubleForKey(FixedKeys::kMoney, m_dMoney);
    m_log.saveMoneyTotals();
    // Reading the amount back leaves memory holding what the store returns, clamped to the money
    // range.
    initMoney();
}

void C_DATA_MANAGER::saveResource(int r) {
    if (!checkResource(r)) {
        return;
    }
    if (const char* key = resourceKey(r)) {
        const auto batch = PrefsStore::init().batch();
        PrefsStore::init().setIntegerForKey(key, m_nResource[r]);
        // The log's totals for this resource go into the same batch as its count, so callers
        // update the log before they save.
        m_log.saveResourceTotals(r);
    }
}

void C_DATA_MANAGER::saveNowTime() {
    const auto batch = PrefsStore::init().batch();
    PrefsStore::init().setIntegerForKey(FixedKeys::kNowTime, m_nNowTime);
    m_log.saveTimeline();
}
void C_DATA_MANAGER::saveNowDistance() { PrefsStore::init().setDoubleForKey(FixedKeys::kNowDistance, m_dNowDistance); }

void C_DATA_MANAGER::saveStone() {
    const auto batch = PrefsStore::init().batch();
    for (int s = 0; s < NAMEINFO::kStoneCount; ++s) {
        PrefsStore::init().setIntegerForKey(NAMEINFO::kStoneKeys[s], m_nStone[s]);
    }
    m_log.saveDestroyed();
}

void C_DATA_MANAGER::saveGirlCount() { PrefsStore::init().setIntegerForKey(FixedKeys::kGirlCount, m_nGirlCount); }
void C_DATA_MANAGER::saveUFOCount() { PrefsStore::init().setIntegerForKey(FixedKeys::kUfoCount, m_nUFOCount); }
void C_DATA_MANAGER::saveFireCount() { PrefsStore::init().setIntegerForKey(FixedKeys::kFireCount, m_nFireCount); }
void C_DATA_MANAGER::saveBlackHoleCount() {
    PrefsStore::init().setIntegerForKey(FixedKeys::kBlackHoleCount, m_nBlackHoleCount);
}
void C_DATA_MANAGER::saveWarfCount() { PrefsStore::init().setIntegerForKey(FixedKeys::kWarfCount, m_nWarfCount); }
void C_DATA_MANAGER::saveWarfEa() { PrefsStore::init().setIntegerForKey(FixedKeys::kWarfEa, m_nWarfEa); }

const char* C_DATA_MANAGER::resourceKey(int r) const {
    const std::string& key = C_STATIC_CLASS::getInstance()->resourceData().no[static_cast<std::size_t>(r)];
    if (key.empty()) {
        // Without its key text every such resource would share the one empty key and overwrite
        // the others' counts; it is kept in memory only.
        engine::Log::warningOnce("data-manager-resource-key",
                                 "player state: resource %d has no key text; its count is not saved", r);
        return nullptr;
    }
    // Points into the content table's own string, so the pointer is good only while that entry
    // stays unchanged.
    return key.c_str();
}

// ---- Reading ----

int C_DATA_MANAGER::getResource(int r) const { return checkResource(r) ? m_nResource[r] : 0; }

int C_DATA_MANAGER::getStone(int s) const { return checkStone(s) ? m_nStone[s] : 0; }

// ---- Changing values ----

void C_DATA_MANAGER::addMoney(double amount, bool save) {
    const double before = m_dMoney;
    m_dMoney = clampMoney(m_dMoney + finiteAmount(amount));
    // Logs the change after clamping, not the amount asked for, so money cut off at kMoneyMax is
    // not counted as earned. It precedes saveMoney(), which writes the log's totals too.
    m_log.noteEarned(m_dMoney - before);
    if (save) {
        saveMoney();
    }
}

void C_DATA_MANAGER::minMoney(double amount) {
    const double before = m_dMoney;
    m_dMoney = clampMoney(m_dMoney - finiteAmount(amount));
    // With 30 in hand, minMoney(50) leaves 0 and logs 30 as spent. Nothing is refused here, so a
    // caller that must not sell on credit has to compare the balance first.
    m_log.noteSpent(before - m_dMoney);
    saveMoney();
}

void C_DATA_MANAGER::addResource(int r, int n, bool save) {
    if (!checkResource(r)) {
        return;
    }
    m_nResource[r] = SaturatingCount::add(m_nResource[r], n);
    // With save false the new count lives in memory until the next save of this resource, and a
    // reload before that discards it.
    if (save && resourceKey(r) != nullptr) {
        saveResource(r);
        initResource(r);
    }
}

void C_DATA_MANAGER::minResource(int r, int n) {
    if (!checkResource(r)) {
        return;
    }
    m_nResource[r] = SaturatingCount::sub(m_nResource[r], n);
    if (resourceKey(r) != nullptr) {
        saveResource(r);
        initResource(r);
    }
}

void C_DATA_MANAGER::sellResource(int r, int n) {
    if (checkResource(r)) {
        sell(r, n);
    }
}

void C_DATA_MANAGER::sellResourceAll(int r) {
    if (checkResource(r)) {
        sell(r, m_nResource[r]);
    }
}

void C_DATA_MANAGER::sell(int r, int n) {
    // Converting n first makes the product a double, so a large sale cannot overflow an int:
    // 100000 pieces at 50000 come to 5000000000.
    const double payment = static_cast<double>(n) * C_STATIC_CLASS::getInstance()->resourceData().price[r];
    // Selling a negative amount, or at a negative price, is no sale: the count stays as it was
    // (otherwise it would change in memory unpaid and reach the store with the next save).
    if (n < 0 || !(payment >= 0.0)) {
        engine::Log::debug("sell resource %d x %d refused: payment %.0f", r, n, payment);
        return;
    }
    // One batch covers both the reduced count and the money paid for it. noteSold() comes before
    // saveResource() because that call also writes the log's totals for r.
    const auto batch = PrefsStore::init().batch();
    m_nResource[r] = SaturatingCount::sub(m_nResource[r], n);
    m_log.noteSold(r, n);
    saveResource(r);
    addMoney(payment, true);
}

int C_DATA_MANAGER::getResSum() {
    // Summed in 64 bits because several counts near the int limit would overflow; the result is
    // clamped back to int at the end.
    int64_t sum = 0;
    for (int r = 0; r < NAMEINFO::kWeighedResourceCount; ++r) {
        sum += m_nResource[r];
    }
    // Stored as well as returned: updateResource() compares this field with the warehouse
    // capacity, so this method has to run for changed counts to matter there.
    m_nResSum = SaturatingCount::clamp(sum);
    return m_nResSum;
}

int C_DATA_MANAGER::getDarkSum() const {
    // Widening the first operand carries the whole left-to-right sum in 64 bits.
    const int64_t sum = static_cast<int64_t>(m_nResource[NAMEINFO::RES_DARK_0]) + m_nResource[NAMEINFO::RES_DARK_1] +
                        m_nResource[NAMEINFO::RES_DARK_2];
    return SaturatingCount::clamp(sum);
}

void C_DATA_MANAGER::addStone(int s, int n) {
    if (checkStone(s)) {
        // Changes memory only, as minStone() does; unlike resources, stones reach the store
        // through saveStone().
        m_nStone[s] = SaturatingCount::add(m_nStone[s], n);
    }
}

void C_DATA_MANAGER::minStone(int s, int n) {
    if (checkStone(s)) {
        // Taking more than is there leaves 0: 3 minus 5 stores 0, not -2.
        m_nStone[s] = std::max(SaturatingCount::sub(m_nStone[s], n), 0);
    }
}

// These counters ignore zero and negative amounts, so they cannot be lowered this way, and they
// stay unsaved until their save method runs.
void C_DATA_MANAGER::addGirlCount(int n) { addPositive(m_nGirlCount, n); }
void C_DATA_MANAGER::addUFOCount(int n) { addPositive(m_nUFOCount, n); }
void C_DATA_MANAGER::addFireCount(int n) { addPositive(m_nFireCount, n); }
void C_DATA_MANAGER::addBlackHoleCount(int n) { addPositive(m_nBlackHoleCount, n); }
void C_DATA_MANAGER::addWarfEa(int n) { addPositive(m_nWarfEa, n); }

void C_DATA_MANAGER::addWarfCount(int n) {
    if (n > 0) {
        m_nWarfCount = SaturatingCount::add(m_nWarfCount, n);
        // Saved at once, unlike the counters above.
        saveWarfCount();
    }
}

void C_DATA_MANAGER::minWarfEa(int n) {
    // All or nothing: with 3 left, a request for 5 changes nothing rather than leaving 0. The
    // caller is not told, so it has to check the count itself.
    const int64_t left = static_cast<int64_t>(m_nWarfEa) - n;
    if (left >= 0) {
        m_nWarfEa = SaturatingCount::clamp(left);
    }
}

// Null becomes an empty text, since assigning a null pointer to a std::string is undefined.
void C_DATA_MANAGER::setUUID(const char* text) { m_strUUID = text != nullptr ? text : ""; }

// ---- Time-driven rules ----

void C_DATA_MANAGER::updateResource(float dt) {
    // A NaN step would turn the timers into NaN, which never compares as <= 0, and those resources
    // would stop appearing.
    if (!std::isfinite(dt)) {
        return;
    }
    const auto warehouse = static_cast<std::size_t>(
        SpeedRules::selection(FixedKeys::kSelectedWarehouse, hullcraft::WAREHOUSE_DATA::kCapacity));
    const int capacity = C_STATIC_CLASS::getInstance()->warehouseData().weight[warehouse];
    if (m_nResSum >= capacity) {
        m_bWarehouseFull = true;
        // Leaving before the loop freezes the timers, so each resource resumes its remaining wait
        // once there is room.
        return;
    }
    m_bWarehouseFull = false;

    const auto& resource = C_STATIC_CLASS::getInstance()->resourceData();
    // The distance travelled decides how many resources take part, counted from resource 0; the
    // timers of the others stand still.
    const int kinds = SpeedRules::extractedKinds(m_dNowDistance);
    for (int j = 0; j < kinds; ++j) {
        m_fResTimer[j] -= dt;
        if (m_fResTimer[j] <= 0.0f) {
            const int roll = engine::Random::next() % 100;
            if (roll <= resource.probability[static_cast<std::size_t>(j)]) {
                m_nResource[j] = SaturatingCount::add(m_nResource[j], 1);
                m_log.noteExtracted(j);
            }
            // The full interval starts again whether or not the roll succeeded, and any overshoot
            // is dropped. With 0.5 s left and a step of 5 s there is one roll, not several.
            m_fResTimer[j] = m_fResInterval[j];
        }
    }
}

void C_DATA_MANAGER::updateNowDistance(float dt) {
    if (!std::isfinite(dt)) {
        return;
    }
    m_fDistanceTick -= dt;
    if (m_fDistanceTick < 0.0f) {
        m_fDistanceTick = kDistanceTick;
        // The divisor belongs to kDistanceTick: ten steps of 0.1 s make up one second's speed, so
        // a speed of 50 adds 5 per step. Changing one means changing the other.
        m_dNowDistance += m_fSpeed / 10.0f;
    }
}

void C_DATA_MANAGER::updateNowTime(float) {
    // Adds 1 per call and ignores the elapsed time, so the caller's schedule sets the unit of play
    // time.
    m_nNowTime = SaturatingCount::add(m_nNowTime, 1);
    m_log.notePlay(m_nNowTime, m_dNowDistance);
    const int record = SpeedRules::destinationRecord(m_dNowDistance);
    // A negative record means there is no destination to name, and the previous position text
    // stays.
    if (record >= 0) {
        m_strNowPosition = C_STATIC_CLASS::getInstance()->sectionData().name[static_cast<std::size_t>(record)];
    }
}

// From here to share(), each method hands its argument on to PlayerHost and leaves the player
// state untouched.
void C_DATA_MANAGER::AdbrixFirstTimeExperienceLog(const std::string& name) { PlayerHost::get().igawAdbrixFTE(name); }

void C_DATA_MANAGER::AdbrixRetentionLog(const std::string& name) { PlayerHost::get().igawAdbrixRT(name); }

void C_DATA_MANAGER::setPush(int flag) { PlayerHost::get().setPush(flag); }

void C_DATA_MANAGER::setClientPush() { PlayerHost::get().setClientPush(); }

void C_DATA_MANAGER::setStartSession() { PlayerHost::get().igawStartSession(); }

void C_DATA_MANAGER::setEndSession() { PlayerHost::get().igawEndSession(); }

void C_DATA_MANAGER::setScreenKeepOn(int value) { PlayerHost::get().setScreenKeepOn(value); }

void C_DATA_MANAGER::share(const std::string& text) { PlayerHost::get().share(text); }

}  // namespace hullcraft
