/*
 * Synthesises short sound effects as float samples. effect() starts from a silent buffer, picks a
 * recipe by style and layers tones and filtered noise by adding them in, so parts may overlap;
 * whatever would run past the end is dropped. The sum is then scaled to a fixed peak and its edges
 * are faded. Noise is seeded from the caller's name, so equal arguments give equal samples.
 */
#include "assetgen/audio/SoundSynth.h"

#include "assetgen/Rng.h"
#include "assetgen/audio/WavWriter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

constexpr double kRate = WavWriter::kSampleRate;

size_t toSample(double seconds) { return static_cast<size_t>(std::max(0.0, std::round(seconds * kRate))); }

// Noise through a one-pole low-pass whose cutoff follows `cutoff(t)` (t = 0..1 over the burst).
template <typename Cutoff>
void noise(std::vector<float>& out, Rng& rng, double at, double length, double volume, double decay, Cutoff cutoff) {
    size_t start = toSample(at), n = toSample(length);
    double y = 0;
    for (size_t i = 0; i < n && start + i < out.size(); ++i) {
        double t = static_cast<double>(i) / std::max<size_t>(1, n);
        // Turns the cutoff into the share of the way y moves towards each new random value. At
        // 6000 Hz and 22050 samples a second it is about 0.82; a lower cutoff moves less and
        // sounds duller.
        double a = 1.0 - std::exp(-2.0 * M_PI * cutoff(t) / kRate);
        y += a * (rng.range(-1.0, 1.0) - y);
        // Rises over 4 ms to avoid a click. t * length is the time in seconds, so decay is a rate
        // per second.
        double env = std::min(1.0, i / (0.004 * kRate)) * std::exp(-decay * t * length);
        out[start + i] += static_cast<float>(y * volume * env);
    }
}

}  // namespace

// Only the fraction of the phase counts, so callers may let it grow. The square wave swings
// between 0.7 and -0.7, the others reach 1.
double SoundSynth::oscillator(Wave wave, double phase) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * M_PI * p);
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square: return p < 0.5 ? 0.7 : -0.7;
        case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}

// Note 69 is 440 Hz and 12 steps double it, so note 81 is 880 Hz.
double SoundSynth::midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void SoundSynth::tone(std::vector<float>& out, double at, double length, double f0, double f1, Wave wave, double volume,
                      double attack, double decay) {
    size_t start = toSample(at), n = toSample(length);
    double phase = 0;
    // At least one sample, so that an attack of 0 does not divide by zero.
    size_t attackN = std::max<size_t>(1, toSample(attack));
    // About 10 ms, but no more than half the note plus one sample, so very short notes keep some
    // body.
    size_t releaseN = std::min(n / 2 + 1, toSample(0.01) + 1);
    for (size_t i = 0; i < n && start + i < out.size(); ++i) {
        double t = static_cast<double>(i) / std::max<size_t>(1, n);
        // Glides by equal ratios, as pitch is heard: from 1900 to 320 Hz the midpoint is about
        // 780, not 1110. Both frequencies must be above 0.
        double f = f0 * std::pow(f1 / f0, t);
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        phase += f / kRate;
        double env = std::min(1.0, static_cast<double>(i) / attackN);
        if (decay > 0) env *= std::exp(-decay * t * length);
        if (n - i < releaseN) env *= static_cast<double>(n - i) / releaseN;
        out[start + i] += static_cast<float>(oscillator(wave, phase) * volume * env);
    }
}

void SoundSynth::normalise(std::vector<float>& out, double peak) {
    float top = 0;
    for (float s : out)
        top = std::max(top, std::fabs(s));
    // Silence is left alone, as there is no peak to divide by.
    if (top <= 0) return;
    float gain = static_cast<float>(peak / top);
    for (float& s : out)
        s *= gain;
}

void SoundSynth::fadeEdges(std::vector<float>& out, double seconds) {
    // At most half the buffer, so the two fades never overlap. A buffer of one sample is left as
    // it is.
    size_t n = std::min(out.size() / 2, toSample(seconds));
    for (size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(n);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
}

bool SoundSynth::knows(const std::string& style) {
    // Must list the same names as the branches of effect(), or a style that has a recipe is
    // reported as unknown.
    static const char* kStyles[] = {"click", "whoosh", "warp_rise", "zap",     "explosion", "pickup",
                                    "coin",  "refuse", "chime",     "success", "fail"};
    return std::find(std::begin(kStyles), std::end(kStyles), style) != std::end(kStyles);
}

std::vector<float> SoundSynth::effect(const std::string& style, double seconds, int index, const std::string& seed) {
    // At least one sample, even for a length of 0.
    std::vector<float> out(std::max<size_t>(1, toSample(seconds)), 0.0f);
    double d = seconds;
    Rng rng(seed, 3);
    if (style == "click") {
        if (index == 2) {
            tone(out, 0, d * 0.45, 880, 880, Wave::Triangle, 0.6, 0.002, 20);
            tone(out, d * 0.4, d * 0.6, 1320, 1320, Wave::Triangle, 0.6, 0.002, 14);
        } else {
            double f = index == 3 ? 2100 : 1250;
            // Dividing by the length gives the same fall over the whole click however long it is;
            // the 0.02 floor keeps very short ones from extreme rates.
            tone(out, 0, d, f, f * 0.7, Wave::Sine, 0.8, 0.001, 40 / std::max(0.02, d));
            noise(out, rng, 0, std::min(d, 0.015), 0.3, 200, [](double) { return 6000.0; });
        }
    } else if (style == "whoosh") {
        // The cutoff climbs from 300 to 3500 Hz at about 0.42 of the sound, is back at 300 by 0.83
        // and stays there.
        noise(out, rng, 0, d, 1.0, 1.5, [](double t) { return 300 + 3200 * std::sin(M_PI * std::min(1.0, t * 1.2)); });
        tone(out, 0, d, 90, 320, Wave::Sine, 0.35, d * 0.4, 2.0);
    } else if (style == "warp_rise") {
        double f0 = index == 2 ? 160 : 110, f1 = index == 2 ? 1400 : 900;
        tone(out, 0, d, f0, f1, Wave::Saw, 0.25, d * 0.6, 0.0);
        tone(out, 0, d, f0 * 1.5, f1 * 1.5, Wave::Sine, 0.3, d * 0.5, 0.0);
        noise(out, rng, 0, d, 0.5, 0.0, [&](double t) { return 500 + 4000 * t; });
        // Swell: fade in over most of the sound, fall away at the end.
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / out.size();
            // Grows until 0.85 of the length, where the factor is about 0.78, then falls to almost
            // nothing.
            out[i] *= static_cast<float>(std::pow(t, 1.5) * (t > 0.85 ? (1 - t) / 0.15 : 1.0));
        }
    } else if (style == "zap") {
        tone(out, 0, d, 1900, 320, Wave::Square, 0.5, 0.001, 12 / std::max(0.05, d));
        tone(out, 0, d * 0.6, 3800, 900, Wave::Sine, 0.3, 0.001, 20 / std::max(0.05, d));
    } else if (style == "explosion") {
        // The cutoff drops fast from 4400 Hz, to 725 halfway and 200 at the end, so the burst
        // turns to a rumble.
        noise(out, rng, 0, d, 1.0, 7.0 / std::max(0.1, d), [](double t) { return 200 + 4200 * std::pow(1 - t, 3); });
        tone(out, 0, d * 0.7, 110, 38, Wave::Sine, 0.8, 0.002, 6.0 / std::max(0.1, d));
    } else if (style == "pickup") {
        const double notes[] = {84, 88, 91, 96};
        for (int i = 0; i < 4; ++i)
            tone(out, i * d * 0.14, d * 0.5, midiToHz(notes[i]), midiToHz(notes[i]), Wave::Sine, 0.45, 0.002, 10);
        noise(out, rng, 0, d, 0.08, 3, [](double) { return 9000.0; });
    } else if (style == "coin") {
        tone(out, 0, d * 0.18, 988, 988, Wave::Square, 0.4, 0.001, 0);
        // Starts at 0.16, just before the first note ends at 0.18, so no gap is heard.
        tone(out, d * 0.16, d * 0.84, 1319, 1319, Wave::Square, 0.4, 0.001, 7);
    } else if (style == "refuse") {
        tone(out, 0, d * 0.45, 466, 440, Wave::Triangle, 0.7, 0.005, 2);
        tone(out, d * 0.42, d * 0.58, 349, 311, Wave::Triangle, 0.7, 0.005, 4);
    } else if (style == "chime") {
        const double notes[] = {72, 79, 84, 88};
        for (int i = 0; i < 4; ++i) {
            double f = midiToHz(notes[i]);
            // Starts are in seconds, not shares of the length, and each note rings to the end.
            tone(out, i * 0.18, d - i * 0.18, f, f, Wave::Sine, 0.4, 0.003, 3.0);
            // 2.76 is no whole multiple of the note, which gives a metallic ring, and it dies away
            // faster than the note itself.
            tone(out, i * 0.18, (d - i * 0.18) * 0.6, f * 2.76, f * 2.76, Wave::Sine, 0.1, 0.002, 6.0);
        }
    } else if (style == "success") {
        const double notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            tone(out, i * d * 0.15, d - i * d * 0.15, midiToHz(notes[i]), midiToHz(notes[i]), Wave::Triangle, 0.45,
                 0.003, 6);
        tone(out, d * 0.45, d * 0.55, midiToHz(96), midiToHz(96), Wave::Sine, 0.2, 0.002, 9);
    } else if (style == "fail") {
        tone(out, 0, d, 150, 120, Wave::Square, 0.35, 0.005, 1.5);
        // Slightly above the square wave, so the two beat roughly, about 6 times a second at first
        // and 4 at the end.
        tone(out, 0, d, 156, 124, Wave::Saw, 0.3, 0.005, 1.5);
    } else {
        // Unknown style: a plain beep, so the file still sounds like something.
        tone(out, 0, d, 660, 660, Wave::Sine, 0.5, 0.005, 3);
    }
    // Scaling comes before fading: the fade can only lower samples, so the peak stays within 0.8.
    normalise(out, 0.8);
    fadeEdges(out, 0.003);
    return out;
}

}  // namespace assetgen
