/*
 * Composes looping music by mixing notes, bar by bar, into a buffer somewhat longer than the loop.
 * compose picks one of two themes; each walks a chord table, adds its layers through pad, kick,
 * hat and SoundSynth::tone, and has fold wrap the extra tail onto the start. Times are worked out
 * in seconds from the bar and beat length and become sample positions only inside the helpers.
 * Levels are set relative to each other, and compose scales the finished mix at the end.
 */
#include "assetgen/audio/MusicComposer.h"

#include "assetgen/Rng.h"
#include "assetgen/audio/SoundSynth.h"
#include "assetgen/audio/WavWriter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

using Wave = SoundSynth::Wave;
// The same constant is the encoder's default rate; if the two differed, pitch and length would
// shift on playback.
constexpr double kRate = WavWriter::kSampleRate;

struct Chord {
    int root;      // midi note of the bass
    int notes[3];  // midi notes of the pad
};

// A pad voice: two detuned saws through a gentle low-pass, slow attack and release.
void pad(std::vector<float>& out, double at, double length, int note, double volume) {
    // The note takes 0.6 s more than its nominal length, which is the room the release below
    // needs.
    size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>((length + 0.6) * kRate);
    double f = SoundSynth::midiToHz(note);
    double p1 = 0, p2 = 0, y = 0;
    // One-pole filter coefficient for a 1400 Hz cutoff: at 22050 Hz it comes to about 0.33, so y
    // moves a third of the way to the input on each sample.
    double a = 1.0 - std::exp(-2.0 * M_PI * 1400.0 / kRate);
    for (size_t i = 0; i < n && start + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The saws run 0.3 % above and below the note, so they drift in and out of phase and the
        // sound thickens.
        p1 += f * 1.003 / kRate;
        p2 += f * 0.997 / kRate;
        double x = 0.5 * (SoundSynth::oscillator(Wave::Saw, p1) + SoundSynth::oscillator(Wave::Saw, p2));
        y += a * (x - y);
        double env = std::min(1.0, t / 0.35);
        // Full level is reached after 0.35 s; past the nominal length it falls in a straight line,
        // to half after 0.3 s and to nothing after 0.6 s.
        if (t > length) env *= std::max(0.0, 1.0 - (t - length) / 0.6);
        out[start + i] += static_cast<float>(y * volume * env);
    }
}

// The thump comes from the glide: a sine dropping from 130 to 42 Hz in 0.18 s while it decays.
void kick(std::vector<float>& out, double at, double volume) {
    SoundSynth::tone(out, at, 0.18, 130, 42, Wave::Sine, volume, 0.001, 14);
}

// Takes one random number per sample written, so adding, moving or dropping a hat changes the
// noise of those that follow it on the same rng.
void hat(std::vector<float>& out, Rng& rng, double at, double volume) {
    size_t start = static_cast<size_t>(at * kRate), n = static_cast<size_t>(0.035 * kRate);
    double prev = 0;
    for (size_t i = 0; i < n && start + i < out.size(); ++i) {
        double x = rng.range(-1.0, 1.0);
        double hp = x - prev;  // crude high-pass: keeps the hiss, drops the rumble
        prev = x;
        double env = std::exp(-static_cast<double>(i) / (0.008 * kRate));
        out[start + i] += static_cast<float>(hp * volume * env);
    }
}

// Folds what rang past the loop's end back onto its start, then cuts to the loop length.
std::vector<float> fold(std::vector<float> buffer, size_t length) {
    // Reads only at or past length and writes only below it, so nothing is added twice. With
    // length 10 and 12 samples, sample 10 lands on 0 and 11 on 1. length must not be zero, which
    // is why the callers keep it at one or more.
    for (size_t i = length; i < buffer.size(); ++i)
        buffer[i % length] += buffer[i];
    buffer.resize(length);
    return buffer;
}

std::vector<float> mainLoop(double seconds, const std::string& seed) {
    // The salt gives this theme a different noise sequence from endingTheme for the same seed.
    Rng rng(seed, 17);
    const size_t length = std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * kRate)));
    // Aims at 2 s bars, then stretches them to fit: 32 s gives 16 bars of 2 s, while 33 s gives 17
    // bars of about 1.94 s. At least four bars are played however short the loop.
    int bars = std::max(4, static_cast<int>(std::lround(seconds / 2.0)));
    double bar = seconds / bars, beat = bar / 4;
    // Two spare seconds catch the notes that ring past the last bar, for fold to wrap round.
    std::vector<float> out(length + static_cast<size_t>(2.0 * kRate), 0.0f);
    const Chord progression[] = {{45, {69, 72, 76}}, {41, {69, 72, 77}}, {48, {67, 72, 76}}, {43, {67, 71, 74}}};
    const Chord turnaround[] = {{45, {69, 72, 76}}, {41, {69, 72, 77}}, {43, {67, 71, 74}}, {40, {68, 71, 76}}};
    for (int b = 0; b < bars; ++b) {
        // The last four bars use the other chord table, which leads back to the start; with 16
        // bars these are bars 12 to 15, counted from 0.
        bool last = b >= bars - 4;
        const Chord& c = last ? turnaround[b % 4] : progression[b % 4];
        double t0 = b * bar;
        for (int n : c.notes)
            pad(out, t0, bar, n - 12, 0.05);
        // Bass: eighth notes on the root, the last one up an octave.
        for (int e = 0; e < 8; ++e) {
            int note = c.root + (e == 7 ? 12 : 0);
            double f = SoundSynth::midiToHz(note);
            SoundSynth::tone(out, t0 + e * beat / 2, beat / 2 * 0.9, f, f, Wave::Triangle, 0.22, 0.003, 4);
            SoundSynth::tone(out, t0 + e * beat / 2, beat / 2 * 0.9, f * 2, f * 2, Wave::Square, 0.03, 0.003, 8);
        }
        // Arpeggio in sixteenths from the fifth bar on.
        if (b >= 4) {
            const int pattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
            for (int s = 0; s < 16; ++s) {
                // The second half of the bar repeats the pattern an octave up: over the first
                // chord, step 1 plays note 72 and step 9 plays 84.
                int note = c.notes[pattern[s % 8]] + (s >= 8 ? 12 : 0);
                double f = SoundSynth::midiToHz(note);
                SoundSynth::tone(out, t0 + s * beat / 4, beat / 4 * 1.6, f, f, Wave::Triangle, 0.07, 0.002, 12);
            }
        }
        // Drums: kick on 1 and 3 from the fifth bar, hats on the off-beats from the ninth.
        if (b >= 4) {
            kick(out, t0, 0.45);
            kick(out, t0 + 2 * beat, 0.45);
        }
        if (b >= 8) {
            // Odd steps fall halfway between beats and are louder; even ones are pushed a
            // sixteenth late. With a 0.5 s beat the first four hits come at 0.125, 0.25, 0.625 and
            // 0.75 s.
            for (int e = 0; e < 8; ++e)
                hat(out, rng, t0 + e * beat / 2 + (e % 2 == 1 ? 0 : beat / 4), e % 2 == 1 ? 0.09 : 0.05);
        }
    }
    return fold(std::move(out), length);
}

std::vector<float> endingTheme(double seconds, const std::string& seed) {
    Rng rng(seed, 19);
    const size_t length = std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * kRate)));
    // Bars here aim at 3 s, again at least four of them, stretched to fill the loop exactly.
    int bars = std::max(4, static_cast<int>(std::lround(seconds / 3.0)));
    double bar = seconds / bars, beat = bar / 4;
    std::vector<float> out(length + static_cast<size_t>(3.0 * kRate), 0.0f);
    const Chord progression[] = {{48, {64, 67, 72}}, {43, {62, 67, 71}}, {45, {64, 69, 72}}, {41, {65, 69, 72}}};
    // A pentatonic melody, two notes per beat where the phrase moves, rests as -1.
    const int melody[] = {76, -1, 79, 81, 79, -1, 76, 74, 74, -1, 76, 79, 81, -1, 84, -1,
                          81, -1, 79, 76, 79, -1, 81, 84, 86, -1, 84, 81, 79, -1, -1, -1};
    for (int b = 0; b < bars; ++b) {
        const Chord& c = progression[b % 4];
        double t0 = b * bar;
        for (int n : c.notes)
            pad(out, t0, bar, n - 12, 0.045);
        double fb = SoundSynth::midiToHz(c.root - 12);
        SoundSynth::tone(out, t0, bar * 0.95, fb, fb, Wave::Sine, 0.25, 0.02, 0.8);
        if (b >= 1) {
            for (int s = 0; s < 8; ++s) {
                // The first bar has no melody. From then on each bar reads eight slots of the 32,
                // so bar 1 starts at slot 0, bar 4 at slot 24 and bar 5 at slot 0 again.
                int note = melody[((b - 1) % 4) * 8 + s];
                if (note < 0) continue;
                double f = SoundSynth::midiToHz(note);
                double at = t0 + s * beat / 2;
                // A note lasts 2.5 beats while slots are half a beat apart, so notes ring into
                // each other; the quiet third harmonic below dies sooner and gives the bell-like
                // strike.
                SoundSynth::tone(out, at, beat * 2.5, f, f, Wave::Sine, 0.16, 0.004, 2.2);
                SoundSynth::tone(out, at, beat * 1.2, f * 3, f * 3, Wave::Sine, 0.03, 0.002, 5);
            }
        }
        // Soft shaker on every beat for motion.
        for (int k = 0; k < 4; ++k)
            hat(out, rng, t0 + k * beat + beat / 2, 0.03);
    }
    return fold(std::move(out), length);
}

}  // namespace

std::vector<float> MusicComposer::compose(const std::string& style, double seconds, const std::string& seed) {
    // Any style other than "ending" gets the main loop, unknown ones included.
    std::vector<float> out = style == "ending" ? endingTheme(seconds, seed) : mainLoop(seconds, seed);
    // Done after the fold, because the wrapped tail adds to the start and can raise the peak.
    SoundSynth::normalise(out, 0.75);
    return out;
}

}  // namespace assetgen
