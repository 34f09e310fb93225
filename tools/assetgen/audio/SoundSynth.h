// Synthesises the short sound effects by style (click, whoosh, warp_rise, zap, explosion, pickup,
// coin, refuse, chime, success, fail) from oscillators, envelopes and seeded noise; mono, 22050 Hz.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

class SoundSynth {
public:
    // Exactly seconds x 22050 samples (at least one), peak near 0.8, no click at either end.
    static std::vector<float> effect(const std::string& style, double seconds, int index, const std::string& seed);
    static bool knows(const std::string& style);

    // Shared building blocks (also used by MusicComposer). `at` and `length` in seconds.
    enum class Wave { Sine, Triangle, Square, Saw };
    static double oscillator(Wave wave, double phase);  // phase in cycles
    static double midiToHz(double note);
    // Adds a tone gliding from f0 to f1 Hz with an attack / exponential decay envelope.
    static void tone(std::vector<float>& out, double at, double length, double f0, double f1, Wave wave, double volume,
                     double attack = 0.005, double decay = 0.0);
    static void normalise(std::vector<float>& out, double peak);
    static void fadeEdges(std::vector<float>& out, double seconds);
};

}  // namespace assetgen
