/*
 * Runs the audio player on SDL's dummy driver against short PCM WAV files written to a temporary
 * folder. Each fixture test opens the device itself, either at once or in the background, then
 * asks for music and effects by path and checks the player's state, its counts of loaded sounds
 * and the captured warnings. The search paths and the once-only log are shared by the whole
 * process, so the fixture sets them up again for each test. The last test never opens a device and
 * uses neither the fixture nor its files.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "SoftwareCanvas.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/Log.h"
#include "support/LogCapture.h"
#include "session/TempDir.h"

namespace {

using engine::SdlAudio;

// The silent driver mixes for real without a sound card.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this hint when the audio subsystem starts, so it has to be set before a test
        // calls open() or openInBackground().
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        engine::FileUtils::getInstance().setSearchPaths({m_dir.path()});
        // Forgets which messages were already logged once. Otherwise a warning given in an earlier
        // test could be held back here and the counts of exactly one would fail.
        engine::Log::resetOnce();
        m_warnings.take();
        // The game names its PCM WAV files ".mp3" as often as ".wav".
        m_dir.write("sounds/mainbgsound.mp3", sdl_test::wavBytes(400));
        m_dir.write("sounds/button1.wav", sdl_test::wavBytes(80));
        m_dir.write("sounds/success.mp3", sdl_test::wavBytes(80));
        m_dir.write("sounds/garbage.wav", "this is not a sound");
    }
    void TearDown() override {
        // The device is closed while the folder and the search paths are still in place. Some
        // tests end with music or an effect still started.
        m_audio.close();
        engine::FileUtils::getInstance().setSearchPaths({});
    }
    size_t warningsAbout(const std::string& path) const { return m_warnings.countContaining(path); }

    session::TempDir m_dir;
    SdlAudio m_audio;
    testing_support::LogCapture m_warnings{engine::LogLevel::Warning};
};

TEST_F(SdlAudioTest, MusicNamedMp3HoldingWavPlaysPausesResumesAndStops) {
    ASSERT_TRUE(m_audio.open());
    m_audio.preloadMusic("sounds/mainbgsound.mp3");
    EXPECT_EQ(m_audio.loadedMusicCount(), 1u);
    m_audio.playMusic("sounds/mainbgsound.mp3", true);
    EXPECT_TRUE(m_audio.isMusicPlaying());
    m_audio.pauseMusic();
    EXPECT_FALSE(m_audio.isMusicPlaying());
    m_audio.resumeMusic();
    EXPECT_TRUE(m_audio.isMusicPlaying());
    m_audio.stopMusic(false);
    EXPECT_FALSE(m_audio.isMusicPlaying());
    EXPECT_EQ(m_audio.loadedMusicCount(), 1u) << "stopping keeps the data";
    m_audio.playMusic("sounds/mainbgsound.mp3", false);
    m_audio.stopMusic(true);
    EXPECT_EQ(m_audio.loadedMusicCount(), 0u) << "released";
    EXPECT_TRUE(m_warnings.lines.empty());
}

// The window's game opens the device in the background; what was asked meanwhile takes effect then.
TEST_F(SdlAudioTest, WhatIsAskedWhileTheDeviceOpensInTheBackgroundTakesEffectOnceItIs) {
    m_audio.openInBackground();
    m_audio.preloadEffect("sounds/success.mp3");
    m_audio.playMusic("sounds/mainbgsound.mp3", true);
    m_audio.pauseMusic();
    EXPECT_FALSE(m_audio.isMusicPlaying());
    // Until this returns, the requests above are only remembered. Playing and then pausing must
    // survive as both facts: the music is chosen, but it does not sound until resumeMusic().
    ASSERT_TRUE(m_audio.waitUntilSettled());
    EXPECT_EQ(m_audio.loadedEffectCount(), 1u) << "the preload asked for meanwhile";
    EXPECT_FALSE(m_audio.isMusicPlaying()) << "still paused, as asked";
    m_audio.resumeMusic();
    EXPECT_TRUE(m_audio.isMusicPlaying()) << "the music asked for meanwhile";
    EXPECT_TRUE(m_audio.settle());
}

TEST_F(SdlAudioTest, ClosingWhileTheDeviceOpensWaitsForItAndLeavesNothingOpen) {
    m_audio.openInBackground();
    m_audio.playMusic("sounds/mainbgsound.mp3", true);
    m_audio.close();
    // SDL_WasInit returns the mask of the running subsystems asked about, so 0 means that audio
    // was shut down even though close() came while opening was under way.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlAudioTest, EffectsByContentWhateverTheirExtension) {
    ASSERT_TRUE(m_audio.open());
    m_audio.preloadEffect("sounds/success.mp3");
    EXPECT_EQ(m_audio.loadedEffectCount(), 1u);
    const unsigned first = m_audio.playEffect("sounds/success.mp3", false);
    const unsigned second = m_audio.playEffect("sounds/button1.wav", true);
    // 0 is the id of an effect that did not start, so a playing effect needs a nonzero id, and two
    // playing together need different ones.
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(m_audio.loadedEffectCount(), 2u);
    m_audio.stopAllEffects();
}

TEST_F(SdlAudioTest, MissingOrUnplayableFilesAreLoggedOnceAndSkipped) {
    ASSERT_TRUE(m_audio.open());
    // Three rounds make six failed attempts on the garbage file, three as an effect and three as
    // music, yet it may add only one warning in total.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_audio.playEffect("sounds/nothere.wav", false), 0u);
        EXPECT_EQ(m_audio.playEffect("sounds/garbage.wav", false), 0u);
        m_audio.playMusic("sounds/garbage.wav", true);
        EXPECT_FALSE(m_audio.isMusicPlaying());
    }
    EXPECT_EQ(warningsAbout("sounds/nothere.wav"), 1u);
    EXPECT_EQ(warningsAbout("sounds/garbage.wav"), 1u) << "one warning per file, music or effect";
    EXPECT_NE(m_audio.playEffect("sounds/button1.wav", false), 0u) << "good files still play";
}

TEST(SdlAudioSilent, WithoutADeviceNothingPlaysAndNothingBreaks) {
    SdlAudio audio;  // never opened: as on a machine with no sound card
    audio.preloadMusic("sounds/mainbgsound.mp3");
    audio.playMusic("sounds/mainbgsound.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying()) << "the game still sees its music as on";
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    audio.stopMusic(true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.playEffect("sounds/button1.wav", false), 0u);
    audio.stopAllEffects();
    // With no device the preload and the play request load nothing; only the playing and paused
    // state is kept.
    EXPECT_EQ(audio.loadedMusicCount(), 0u);
}

}  // namespace
