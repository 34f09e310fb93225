/*
 * Checks that a session's input can be written to a text file and played back frame for frame.
 * InputRecorder writes the file, InputRecording turns it back into seed, clock, frame lengths and
 * events, and InputReplayer feeds those to a fresh scene. The Witness layer logs what it hears in
 * both runs, and equal logs mean a faithful replay. Other tests pin the line format, the refusals
 * and the limits, and the last covers the clock that frame lengths drive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputReplayer.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/services/Clock.h"
#include "engine/services/FrameClock.h"
#include "engine/services/Random.h"
#include "support/Harness.h"
#include "session/TempDir.h"

using namespace engine;

namespace {

// Writes down what it hears with the generator's next value and the clock: a replay that differs
// in input, seed or time writes something else.
struct Witness : Layer {
    // Borrowed from the caller: the vector must stay alive for as long as the layer can still hear
    // input.
    std::vector<std::string>* log = nullptr;
    static Witness* create(std::vector<std::string>* log) {
        auto* w = new Witness();
        w->autorelease();
        w->log = log;
        return w;
    }
    // Each call draws from the generator, so one missing or extra event changes the numbers in the
    // lines after it too, and the logs part from there on.
    void note(const std::string& what, Touch* t) {
        std::ostringstream line;
        line << what << " " << t->getLocation().x << "," << t->getLocation().y << " r" << Random::next() << " t"
             << Clock::nowSeconds() << " f" << Director::getInstance()->getTotalFrames();
        log->push_back(line.str());
    }
    bool onTouchBegan(Touch* t) override {
        // Claiming the finger is what brings its moves and its end to this layer.
        note("began", t);
        return true;
    }
    void onTouchMoved(Touch* t) override { note("moved", t); }
    void onTouchEnded(Touch* t) override { note("ended", t); }
    bool onBackKey() override {
        log->push_back("back r" + std::to_string(Random::next()));
        return true;
    }
};

// A file that cannot be opened comes back as an empty string, not as an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The player's part of a session: taps, a drag and the back key spread over a few seconds.
void play(testing_support::Harness& h) {
    // The plain steps alone come to 115 frames, about 1.9 s, enough for a clock of whole seconds
    // to move on during the session.
    h.step(5);
    h.tap({100, 200});
    h.step(30);
    h.drag({300, 300}, {320, 500}, 4);
    h.step(70);
    h.back();
    h.tap({600, 1000});
    h.step(10);
}

// The replay test repeats this layer setup by hand. The two must stay alike, or the logs differ
// for reasons that have nothing to do with the recording.
std::vector<std::string> playSession(testing_support::Harness& h) {
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    Witness* w = Witness::create(&log);
    w->enableSingleTouch(0, true);
    w->setBackKeyEnabled(true);
    scene->addChild(w);
    h.run(scene);
    play(h);
    return log;
}

}  // namespace

TEST(InputRecording, ReplayHearsTheSameInputAtTheSameFramesWithTheSameSeedAndClock) {
    std::vector<std::string> recorded;
    std::string path;
    {
        // The block ends the recorder and the first harness before the second harness is made, so
        // the two runs never overlap.
        testing_support::Harness h;
        path = h.dir().file("session.rec");
        InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.start(path, 77, 1'900'000'000, {640, 1136}, error)) << error;
        recorded = playSession(h);
        // Finishing supplies the end state checked below, so it has to come before the file is
        // copied.
        recorder.finish("the-end");
        // A copy outside the harness's folder, which goes with it.
        std::ofstream(testing::TempDir() + "/session.rec") << readFile(path);
    }
    path = testing::TempDir() + "/session.rec";
    // Two empty logs would also compare equal, so the session must first be shown to have been
    // heard.
    ASSERT_GE(recorded.size(), 6u);

    InputRecording recording;
    std::string error;
    ASSERT_TRUE(InputRecording::load(path, recording, error)) << error;
    EXPECT_EQ(recording.seed, 77u);
    EXPECT_EQ(recording.clock, 1'900'000'000);
    EXPECT_TRUE(recording.ended);
    EXPECT_EQ(recording.endState, "the-end");

    testing_support::Harness h;  // another seed and clock: the recording's must win
    std::vector<std::string> replayed;
    Scene* scene = Scene::create();
    InputReplayer replayer(recording);
    // Started before the scene runs, as the recorder was, so the recorded seed and clock are in
    // place from the first frame.
    replayer.start();
    Witness* w = Witness::create(&replayed);
    w->enableSingleTouch(0, true);
    w->setBackKeyEnabled(true);
    scene->addChild(w);
    Director::getInstance()->runWithScene(scene);
    // Frames come only from runFrame here. Stepping the harness as well would add frames the
    // recording does not hold and shift the frame numbers in the log.
    while (!replayer.isFinished()) {
        replayer.runFrame();
    }
    replayer.finish();
    EXPECT_EQ(replayed, recorded);
    EXPECT_EQ(replayer.frame(), recording.frames);
}

TEST(InputRecording, OnlyThePlayersInputIsRecordedNotWhatTheGameDoesInAFrame) {
    testing_support::Harness h;
    const std::string path = h.dir().file("own.rec");
    Scene* scene = Scene::create();
    h.run(scene);
    InputRecorder recorder;
    std::string error;
    // Recording begins once the scene is already running, and frames count from here, so the three
    // steps below give 3.
    ASSERT_TRUE(recorder.start(path, 1, 2, {640, 1136}, error)) << error;
    // During a frame the game cancels fingers itself (a scene change does): not the player's.
    Director::getInstance()->getScheduler().schedule(
        [](float) { Director::getInstance()->getTouchDispatcher().cancelAll(); }, scene, 0.0f, Scheduler::kRepeatForever,
        0.0f, false, "cancel");
    h.press({10, 10});
    h.press({20, 20});  // the same finger again: the dispatcher's own cancel is not recorded
    // The scheduled callback cancels all fingers in these frames, yet only the two presses may
    // appear in the file.
    h.step(3);
    recorder.finish("x");

    InputRecording recording;
    ASSERT_TRUE(InputRecording::load(path, recording, error)) << error;
    ASSERT_EQ(recording.events.size(), 2u);
    EXPECT_EQ(recording.events[0].kind, InputEvent::Kind::TouchBegan);
    EXPECT_EQ(recording.events[1].kind, InputEvent::Kind::TouchBegan);
    EXPECT_EQ(recording.events[1].location, Vec2(20, 20));
    EXPECT_EQ(recording.frames, 3u);
}

TEST(InputRecording, LinesReadBackAsWritten) {
    InputEvent typed;
    typed.frame = 9;
    typed.kind = InputEvent::Kind::Text;
    // Bytes that would break a line of space-separated fields if written raw: a two-byte UTF-8
    // letter, a space and a newline.
    typed.text = "h\xc3\xa9 llo\n";
    InputEvent touch;
    touch.frame = 10;
    touch.kind = InputEvent::Kind::TouchMoved;
    touch.finger = 3;
    // Neither value is exact in binary and the event is compared whole, so the writer has to print
    // enough digits to restore the same floats.
    touch.location = {0.1f, 1135.999f};
    const std::string text = InputRecording::headerLines(5, -7, {540, 960}) + InputRecording::dtLine(0, 0.1f) +
                             InputRecording::eventLine(typed) + InputRecording::dtLine(10, 1.0f / 60.0f) +
                             InputRecording::eventLine(touch) + InputRecording::framesLine(11) +
                             InputRecording::endStateLine("ab cd");
    InputRecording r;
    std::string error;
    ASSERT_TRUE(InputRecording::parse(text, r, error)) << error;
    EXPECT_EQ(r.seed, 5u);
    EXPECT_EQ(r.clock, -7);
    EXPECT_EQ(r.frameSize, Size(540, 960));
    ASSERT_EQ(r.events.size(), 2u);
    EXPECT_EQ(r.events[0], typed);
    EXPECT_EQ(r.events[1], touch);
    EXPECT_EQ(r.dtAt(0), 0.1f);
    // A dt line holds until the next one: the entry for frame 0 still answers for frame 9, and
    // frame 10 starts the new length.
    EXPECT_EQ(r.dtAt(9), 0.1f);
    EXPECT_EQ(r.dtAt(10), 1.0f / 60.0f);
    // The space in the end state comes back as an underscore, so the text does not survive
    // unchanged.
    EXPECT_EQ(r.endState, "ab_cd");
    EXPECT_EQ(r.frames, 11u);
}

TEST(InputRecording, DamagedFilesAreRefusedWithTheLine) {
    const std::string head = "hullcraft-input 1\nframe-size 640 1136\n";
    struct Case {
        std::string text;
        const char* want;
    };
    for (const Case& c : {
             Case{"", "empty file"},
             Case{"hello\n", "line 1: not a hullcraft input recording"},
             Case{"hullcraft-input 2\n", "line 1: recording version 2"},
             Case{"hullcraft-input 1\nseed 1\n", "no frame size"},
             Case{head + "seed -1\n", "line 3: bad seed"},
             Case{head + "seed 4294967296\n", "line 3: bad seed"},
             Case{head + "frame-size 0 10\n", "line 3: bad frame size"},
             Case{head + "dt 0 nan\n", "line 3: bad frame seconds"},
             Case{head + "dt 5 0.1\ndt 4 0.1\n", "line 4: frame seconds out of order"},
             Case{head + "touch-began 1 0 10\n", "line 3: bad touch-began entry"},
             Case{head + "touch-began 1 99 10 10\n", "line 3: bad touch-began entry"},
             Case{head + "touch-ended 1 0 inf 10\n", "line 3: bad touch-ended entry"},
             Case{head + "back-key 5\nback-key 4\n", "line 4: input out of order"},
             Case{head + "text 1 6g\n", "line 3: bad typed text"},
             Case{head + "jump 1\n", "line 3: unknown entry 'jump'"},
             Case{head + "frames 12x\n", "line 3: bad frame count"},
             Case{head + "frames 18446744073709551615\n",
                  "line 3: the frame count at frame 18446744073709551615 is past the 5184000 frames"},
             Case{head + "frames 5184001\n", "line 3: the frame count at frame 5184001 is past the 5184000"},
             Case{head + "back-key 5184001\n", "line 3: an input at frame 5184001 is past the 5184000"},
             Case{head + "dt 9999999999 0.1\n", "line 3: a frame seconds entry at frame 9999999999 is past"},
             Case{head + "text 1 " + std::string(5000, 'a') + "\n", "line 3: longer than 4096 bytes"},
             Case{head + std::string(5000, ' ') + "\n", "line 3: longer than 4096 bytes"},
         }) {
        InputRecording r;
        std::string error;
        EXPECT_FALSE(InputRecording::parse(c.text, r, error)) << c.text;
        // Matching a substring lets the table give just part of a longer message.
        EXPECT_NE(error.find(c.want), std::string::npos) << "text:\n" << c.text << "error: " << error;
    }
}

TEST(InputRecording, PlaysUpToTheLimitsAndRefusesAFileTooLargeUnread) {
    const std::string head = "hullcraft-input 1\nframe-size 640 1136\n";
    InputRecording r;
    std::string error;
    // The limits are inclusive: frame 5184000 passes here, while 5184001 is refused in the table
    // above. The text line is 13 + 4082 = 4095 bytes, 4096 with its newline.
    ASSERT_TRUE(InputRecording::parse(head + "back-key 5184000\nframes 5184000\ntext 5184000 " +
                                          std::string(4082, 'a') + "\n",
                                      r, error))
        << error;
    EXPECT_EQ(r.frames, InputRecording::kMaxFrames);

    // A sparse file: its size is refused before a byte of it is read.
    session::TempDir dir;
    const std::string path = dir.file("huge.rec");
    { std::ofstream(path) << head; }
    // One byte past the limit, the smallest size that must be refused.
    std::filesystem::resize_file(path, InputRecording::kMaxFileBytes + 1);
    EXPECT_FALSE(InputRecording::load(path, r, error));
    EXPECT_NE(error.find("more than the 64 MB a replay reads"), std::string::npos) << error;
}

TEST(InputRecording, ARecordingCutShortPlaysToItsLastInput) {
    const std::string text = "hullcraft-input 1\nframe-size 640 1136\nframes 60\nback-key 75\n";
    InputRecording r;
    std::string error;
    ASSERT_TRUE(InputRecording::parse(text, r, error)) << error;
    // A frame count alone does not mark a session as ended; this text has no end-state line.
    EXPECT_FALSE(r.ended);
    InputReplayer replayer(r);
    // The input at frame 75 outruns the count of 60. Frames are numbered from 0, so reaching it
    // takes 75 + 1 = 76 of them.
    EXPECT_EQ(replayer.playableFrames(), 76u);
}

TEST(FrameClock, ShowsTheWholeSecondsTheFramesCarried) {
    FrameClock clock;
    clock.start(1000);
    EXPECT_EQ(Clock::nowSeconds(), 1000);
    // 59 frames are about 0.983 s, so the second has not turned yet; the 60th completes it.
    for (int i = 0; i < 59; ++i) {
        clock.advance(1.0f / 60.0f);
    }
    EXPECT_EQ(Clock::nowSeconds(), 1000);
    clock.advance(1.0f / 60.0f);
    clock.advance(0.0f);
    clock.advance(-5.0f);  // never backwards
    EXPECT_EQ(Clock::nowSeconds(), 1001);
    // 36000 frames of 0.1 s are one hour. The rounding errors of that many additions must not add
    // up to a lost or gained second.
    for (int i = 0; i < 36000; ++i) {
        clock.advance(0.1f);
    }
    EXPECT_EQ(Clock::nowSeconds(), 1001 + 3600);
    // The clock is read through static functions, so one left fixed would reach into later tests.
    clock.stop();
    EXPECT_FALSE(Clock::isFixed());
}
