#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/AudioEngine.h"
#include "engine/services/SystemServices.h"
#include "platform/C_SOUND_MGR.h"
#include "state/PrefsStore.h"
#include "session/TempDir.h"

using namespace hullcraft;

namespace {

using Calls = std::vector<std::string>;

// Turns engine calls into text such as "playMusic sounds/ending.mp3 once", so the loop and release
// flags are compared along with the path.
class RecordingAudio final : public engine::AudioEngine {
public:
    // Keeps a reference, so the vector has to outlive this object.
    explicit RecordingAudio(Calls& calls) : m_calls(calls) {}
    void preloadMusic(const std::string& path) override { m_calls.push_back("preloadMusic " + path); }
    void playMusic(const std::string& path, bool loop) override {
        m_calls.push_back("playMusic " + path + (loop ? " loop" : " once"));
    }
    void stopMusic(bool releaseData) override { m_calls.push_back(releaseData ? "stopMusic release" : "stopMusic keep"); }
    void pauseMusic() override { m_calls.push_back("pauseMusic"); }
    void resumeMusic() override { m_calls.push_back("resumeMusic"); }
    // A query, not an action, so it leaves no line and a manager that asks it would not upset the
    // exact comparisons.
    bool isMusicPlaying() const override { return false; }
    void preloadEffect(const std::string& path) override { m_calls.push_back("preloadEffect " + path); }
    unsigned playEffect(const std::string& path, bool loop) override {
        m_calls.push_back("playEffect " + path + (loop ? " loop" : " once"));
        return 1;
    }
    void stopAllEffects() override { m_calls.push_back("stopAllEffects"); }

private:
    Calls& m_calls;
};

// Shares the vector with the audio recorder, which fixes the order of a vibration relative to
// sounds. The URL and message box calls are accepted without a trace.
class RecordingSystem final : public engine::SystemServices {
public:
    explicit RecordingSystem(Calls& calls) : m_calls(calls) {}
    void vibrate(int64_t milliseconds) override { m_calls.push_back("vibrate " + std::to_string(milliseconds)); }
    bool openUrl(const std::string&) override { return false; }
    void messageBox(const std::string&, const std::string&) override {}

private:
    Calls& m_calls;
};

class SoundMgrTest : public testing::Test {
protected:
    // Both singletons outlast a single test, so they are dropped before the new path is set. The
    // store that comes up next then belongs to this test's directory.
    void SetUp() override {
        C_SOUND_MGR::release();
        PrefsStore::release();
        PrefsStore::setStorePath(m_dir.file("prefs.db"));
        engine::setAudioEngine(&m_audio);
        engine::setSystemServices(&m_system);
    }

    // The engine holds plain pointers to members of this fixture. They are reset to null here
    // because the recorders are destroyed with the fixture and the next test builds its own.
    void TearDown() override {
        C_SOUND_MGR::release();
        PrefsStore::release();
        PrefsStore::setStorePath("");
        engine::setAudioEngine(nullptr);
        engine::setSystemServices(nullptr);
    }

    // Writes straight to the store without telling the manager. The init call comes first because
    // a test may call this before any store exists.
    static void switches(bool music, bool effects, bool vibration) {
        PrefsStore::init();
        PrefsStore::getInstance()->setBoolForKey("bgsound", music);
        PrefsStore::getInstance()->setBoolForKey("effectsound", effects);
        PrefsStore::getInstance()->setBoolForKey("vibrate", vibration);
    }

    // Can be called repeatedly within a test, since a second init keeps the existing manager. The
    // first call also fixes the moment of creation, which matters when the store is changed or
    // released afterwards.
    static C_SOUND_MGR& sound() {
        C_SOUND_MGR::init();
        return *C_SOUND_MGR::getInstance();
    }

    session::TempDir m_dir;
    // Declared ahead of the two recorders, which bind a reference to it when they are constructed.
    Calls m_calls;
    RecordingAudio m_audio{m_calls};
    RecordingSystem m_system{m_calls};
};

}  // namespace

TEST_F(SoundMgrTest, SingletonLivesFromInitToRelease) {
    EXPECT_EQ(C_SOUND_MGR::getInstance(), nullptr);
    C_SOUND_MGR::init();
    C_SOUND_MGR* first = C_SOUND_MGR::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(PrefsStore::getInstance(), nullptr) << "creation brings up the store";
    C_SOUND_MGR::init();
    EXPECT_EQ(C_SOUND_MGR::getInstance(), first);
    C_SOUND_MGR::release();
    EXPECT_EQ(C_SOUND_MGR::getInstance(), nullptr);
    EXPECT_TRUE(m_calls.empty()) << "creating plays nothing";
}

// Every play reads the switches as they are in the store at that moment: the manager is created
// with every switch on, then the store changes underneath it without setIsSound.
TEST_F(SoundMgrTest, EachPlayFollowsItsSwitchAsStoredNow) {
    struct Case { bool music; bool effects; bool vibration; };
    switches(true, true, true);
    C_SOUND_MGR& mgr = sound();
    // Each bit is one switch, so 0 to 7 covers all combinations. For example, 5 is binary 101:
    // music and vibration on, effects off, and three lines are expected.
    for (int bits = 0; bits < 8; ++bits) {
        const Case c{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        switches(c.music, c.effects, c.vibration);
        m_calls.clear();
        // Without a second argument the sound must be played once; the next call asks for the
        // loop.
        mgr.playBgsound("sounds/ending.mp3");
        mgr.playBgsound("sounds/mainbgsound.mp3", true);
        mgr.playEfsound("sounds/button1.wav");
        mgr.playEfsound("sounds/warf.mp3", true);
        mgr.vibrate(500);

        Calls want;
        if (c.music) {
            want.push_back("playMusic sounds/ending.mp3 once");
            want.push_back("playMusic sounds/mainbgsound.mp3 loop");
        }
        if (c.effects) {
            want.push_back("playEffect sounds/button1.wav once");
            want.push_back("playEffect sounds/warf.mp3 loop");
        }
        if (c.vibration) want.push_back("vibrate 500");
        EXPECT_EQ(m_calls, want) << "music " << c.music << ", effects " << c.effects << ", vibration " << c.vibration;
    }
}

TEST_F(SoundMgrTest, PreloadAndStopIgnoreTheSwitches) {
    for (bool on : {false, true}) {
        switches(on, on, on);
        m_calls.clear();
        sound().preloadBgsound("sounds/mainbgsound.mp3");
        sound().preloadEfsound("sounds/boom1.wav");
        sound().stopBgsound();
        // The call above passes no argument and must act like false, keeping the data. An explicit
        // true must reach the engine as a release.
        sound().stopBgsound(true);
        sound().stopBgsound(false);
        sound().stopAllEfsound();
        const Calls want = {"preloadMusic sounds/mainbgsound.mp3", "preloadEffect sounds/boom1.wav", "stopMusic keep",
                            "stopMusic release", "stopMusic keep", "stopAllEffects"};
        EXPECT_EQ(m_calls, want) << "switches " << (on ? "on" : "off");
    }
}

TEST_F(SoundMgrTest, VibrationNeedsAPositiveLength) {
    switches(false, false, true);
    struct Case { int64_t ms; bool vibrates; };
    // 1 and 0 sit on either side of the limit, and INT64_MAX shows that a huge length is still
    // passed on. Music and effects are off, so a recorded line can only come from the vibration.
    for (auto [ms, vibrates] : {Case{50, true}, Case{1, true}, Case{INT64_MAX, true}, Case{0, false}, Case{-100, false}}) {
        m_calls.clear();
        sound().vibrate(ms);
        EXPECT_EQ(m_calls.size(), vibrates ? 1u : 0u) << ms << " ms";
    }
}

// The switches are deliberately not written here, so the manager meets a store without these keys
// and must treat a missing switch as off.
TEST_F(SoundMgrTest, AFreshInstallIsSilent) {
    sound().playBgsound("sounds/mainbgsound.mp3", true);
    sound().playEfsound("sounds/success.mp3");
    sound().vibrate(100);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(SoundMgrTest, AReleasedStoreComesBackForTheNextPlay) {
    switches(false, true, false);
    sound();
    // The manager stays alive while its store goes away. The next play has to bring the store up
    // again and find the effect switch still on, so the value must have survived the release.
    PrefsStore::release();
    sound().playEfsound("sounds/getitem.wav");
    EXPECT_EQ(m_calls, Calls{"playEffect sounds/getitem.wav once"});
}
