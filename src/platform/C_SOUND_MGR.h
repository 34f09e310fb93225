// The one place the game starts music, sound effects and vibration. Owns the player's three
// switches ("bgsound", "effectsound", "vibrate"), re-read from the store before every play so a
// switch changed in the settings applies to the very next sound; stopping and preloading ignore them.
#pragma once

#include <cstdint>
#include <string>

namespace hullcraft {

class C_SOUND_MGR {
public:
    // Creates the singleton once (the store first) and reads the switches; later calls do nothing.
    static void init();
    // The singleton, or nullptr before init() and after release().
    static C_SOUND_MGR* getInstance();
    static void release();
    // Plays an effect once through the singleton; silent while there is none (a screen built on its
    // own, before the sound manager started).
    static void playEfsoundIfReady(const std::string& path);

    C_SOUND_MGR(const C_SOUND_MGR&) = delete;
    C_SOUND_MGR& operator=(const C_SOUND_MGR&) = delete;

    // Re-reads the three switches from the store.
    void setIsSound();

    void preloadBgsound(const std::string& path);
    void preloadEfsound(const std::string& path);

    void playBgsound(const std::string& path);             // once
    void playBgsound(const std::string& path, bool flag);  // looping while flag is true
    void playEfsound(const std::string& path);             // once
    void playEfsound(const std::string& path, bool loop);

    void stopBgsound();  // keeps the music's data loaded
    void stopBgsound(bool release);
    void stopAllEfsound();

    // Milliseconds; a length of 0 or less is not a vibration and is skipped.
    void vibrate(int64_t milliseconds);

private:
    C_SOUND_MGR();
    ~C_SOUND_MGR() = default;

    bool m_bBgsound = false;      // music on
    bool m_bEffectsound = false;  // effects on
    bool m_bVibrate = false;      // vibration on
};

}  // namespace hullcraft
