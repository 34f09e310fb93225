// The player's progress in memory: money, resources, stone and event counters, travel time and
// distance, warp items, the rates derived from the equipment and two transient flags. Each value
// mirrors a saved key; the operations say when a change is written through to the store.
#pragma once

#include <cstdint>
#include <string>

#include "state/CaptainsLog.h"
#include "state/NAMEINFO.h"

namespace hullcraft {

class C_DATA_MANAGER {
public:
    static constexpr double kMoneyMax = 9999999999999.0;

    // Creates the singleton once (store and content tables first) and seeds the shared generator
    // with the current time in seconds; later calls do nothing. Nothing is loaded yet.
    static void init();
    // The singleton, or nullptr before init() and after release().
    static C_DATA_MANAGER* getInstance();
    static void release();

    C_DATA_MANAGER(const C_DATA_MANAGER&) = delete;
    C_DATA_MANAGER& operator=(const C_DATA_MANAGER&) = delete;

    // ---- Loading from the store: each overwrites the value in memory. ----
    // Money, speed, resources, extraction, time, distance, stones, the event and warp counters,
    // warp items, warp multiplier.
    void initDataAll();
    void initMoney();
    void initResource();  // all 20
    void initResource(int r);
    void initNowTime();
    void initNowDistance();
    void initStone();  // all 16
    void initGirlCount();
    void initUFOCount();
    void initFireCount();
    void initBlackHoleCount();
    void initWarfCount();
    void initWarfEa();  // a negative stored value loads as 0

    // ---- Derived rates, recomputed from the equipment; never stored. ----
    void initSpeed();
    void initResSpeed();  // also restarts every extraction timer at its interval
    void initWarfDis();

    // ---- Writing to the store. ----
    void saveDataAll();
    void saveMoney();  // writes, then takes the stored value back as the money in memory
    void saveResource(int r);
    void saveNowTime();
    void saveNowDistance();
    void saveStone();  // all 16
    void saveGirlCount();
    void saveUFOCount();
    void saveFireCount();
    void saveBlackHoleCount();
    void saveWarfCount();
    void saveWarfEa();

    // ---- Reading. ----
    double getMoney() const { return m_dMoney; }
    float getSpeed() const { return m_fSpeed; }  // km per second
    int getResource(int r) const;
    int getNowTime() const { return m_nNowTime; }
    double getNowDistance() const { return m_dNowDistance; }
    const std::string& getNowPosition() const { return m_strNowPosition; }
    int getStone(int s) const;
    float getResSpeed() const { return m_fDropSpeed; }  // the drop multiplier units scale by
    float getExtractMultiplier() const { return m_fResSpeed; }
    bool isWarehouseFull() const { return m_bWarehouseFull; }
    int getGirlCount() const { return m_nGirlCount; }
    int getUFOCount() const { return m_nUFOCount; }
    int getFireCount() const { return m_nFireCount; }
    int getBlackHoleCount() const { return m_nBlackHoleCount; }
    int getWarfCount() const { return m_nWarfCount; }
    int getWarfEa() const { return m_nWarfEa; }
    float getWarfDis() const { return m_fWarfDis; }
    std::string getUUID() const { return m_strUUID; }
    bool getPopup() const { return m_bPopup; }
    // The captain's log: totals counted here and where things happen, saved with this state.
    CaptainsLog& log() { return m_log; }
    const CaptainsLog& log() const { return m_log; }

    // ---- Changing values. Counts saturate at the 32-bit limits; money stays in [0, kMoneyMax]. ----
    void addMoney(double amount, bool save);
    void minMoney(double amount);  // always saved
    void addResource(int r, int n, bool save);
    void minResource(int r, int n);  // always saved; may leave a negative count
    void sellResource(int r, int n);
    void sellResourceAll(int r);
    int getResSum();  // recomputes the weight sum of resources 0 to 18 and returns it
    int getDarkSum() const;
    void addStone(int s, int n);
    void minStone(int s, int n);  // floors at 0
    void addGirlCount(int n);     // these four and addWarfEa add only a positive n
    void addUFOCount(int n);
    void addFireCount(int n);
    void addBlackHoleCount(int n);
    void addWarfEa(int n);
    void addWarfCount(int n);  // saved at once
    void minWarfEa(int n);     // only when enough items are left
    void setPopup(bool flag) { m_bPopup = flag; }
    void setUUID(const char* text);
    void setUUID(const std::string& text) { m_strUUID = text; }

    // ---- Host activity: each is one call to the installed host and nothing else. ----
    void AdbrixFirstTimeExperienceLog(const std::string& name);  // "igawAdbrixFTE"
    void AdbrixRetentionLog(const std::string& name);            // "igawAdbrixRT"
    void setPush(int flag);                                      // 1 on, 0 off
    void setClientPush();
    void setStartSession();           // "igawStartSession"
    void setEndSession();             // "igawEndSession"
    void setScreenKeepOn(int value);  // 0 keeps the screen awake
    void share(const std::string& text);

    // ---- Loading state and host rewards that come before it. ----
    // True once initDataAll has run.
    bool isLoaded() const { return m_bLoaded; }
    // Whether the content names the stored key of resource r yet (quietly; no log line).
    bool hasResourceKey(int r) const;
    // Antimatter the host granted before the state could be loaded: added and saved at the end of
    // the next initDataAll.
    void keepRewardUntilLoaded(int n);
    int getKeptReward() const { return m_nKeptAntimatter; }

    // ---- Time-driven rules, called by the game scene. ----
    void updateResource(float dt);     // every frame: extraction while the warehouse has room
    void updateNowDistance(float dt);  // every frame: at most one distance step per call
    void updateNowTime(float dt);      // once a second: play time and destination; dt unused

private:
    C_DATA_MANAGER();
    ~C_DATA_MANAGER() = default;

    // The stored key of resource r, or nullptr when its record gives no key text.
    const char* resourceKey(int r) const;
    // Both sell operations: n of resource r (a valid index) at its price, the count and the
    // money stored together; a negative amount or price is refused.
    void sell(int r, int n);

    bool m_bPopup = false;                                // a popup or dialog of the game scene is open
    bool m_bLoaded = false;                               // initDataAll has run
    int m_nKeptAntimatter = 0;                            // host rewards waiting for the first load
    bool m_bWarehouseFull = false;                        // set by updateResource
    float m_fResTimer[NAMEINFO::kResourceCount] = {};     // seconds to resource i's next roll
    float m_fResInterval[NAMEINFO::kResourceCount] = {};  // seconds between rolls of resource i
    float m_fDistanceTick = 0.1f;                         // seconds to the next distance step
    float m_fSpeed = 0.0f;                                // travel speed, km per second
    float m_fResSpeed = 0.0f;                             // extraction multiplier
    float m_fDropSpeed = 0.0f;                            // drop multiplier: square root of the extraction multiplier
    double m_dMoney = 0.0;                                // credits, 0 to kMoneyMax
    int32_t m_nResource[NAMEINFO::kResourceCount] = {};   // by E_RESOURCE
    int32_t m_nResSum = 0;                                // weight sum as last computed by getResSum
    int32_t m_nNowTime = 0;                               // seconds travelled
    double m_dNowDistance = 0.0;                          // km travelled
    std::string m_strNowPosition;                         // destination name
    int32_t m_nStone[NAMEINFO::kStoneCount] = {};         // by E_STONE
    int32_t m_nGirlCount = 0;
    int32_t m_nUFOCount = 0;
    int32_t m_nFireCount = 0;
    int32_t m_nBlackHoleCount = 0;
    int32_t m_nWarfCount = 0;  // warps made
    int32_t m_nWarfEa = 0;     // warp items owned
    float m_fWarfDis = 0.0f;   // warp multiplier
    std::string m_strUUID;     // device id from the host
    CaptainsLog m_log;
};

}  // namespace hullcraft
