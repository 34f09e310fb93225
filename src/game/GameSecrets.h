// The six secrets found in the game scene: taps on the guide, fire stars, UFOs and black holes
// destroyed, dark resources hoarded, and warps made. Opening one stores it and its quest as
// achieved and announces it once.
#pragma once

namespace hullcraft {

class GameDialogs;

class GameSecrets {
public:
    static constexpr int kGuideTapsNeeded = 227;  // the count must pass this
    static constexpr int kKillsNeeded = 1000;     // fire stars, UFOs, black holes
    static constexpr int kDarkSumNeeded = 10000;  // the dark sum must pass this
    static constexpr int kWarpsNeeded = 29;       // the warp count must pass this
    static constexpr const char* kDarkTimer = "checkDark";
    static constexpr const char* kWarpTimer = "checkWarfCout";

    explicit GameSecrets(GameDialogs& dialogs);

    void openSecret04();
    void openSecret05();
    void openSecret06();
    void openSecret08();
    void openSecret09();
    void openSecret10();

    // Every touch that reaches the scene: secrets 05, 08 and 09 in that order.
    void checkTouchCounters();
    // A counted tap on the guide in the full view.
    void countGuideTap();
    // The two timers; each returns true once its secret is open (the caller stops the timer).
    bool checkDark();
    bool checkWarfCout();

private:
    void open(int record, int titleRow, int messageRow);

    GameDialogs& m_dialogs;
};

}  // namespace hullcraft
