#include "game/SectionBands.h"

#include <algorithm>
#include <cmath>

namespace hullcraft {

namespace {

struct Band {
    double fromKm;
    float rate;
};

// Band 5 nearly stands still on purpose: the ship drifts through the asteroid belt.
constexpr Band kBands[SectionBands::kCount] = {
    {0.0, 1.0f},         {12.0, 1.05f},       {50.0, 1.1f},       {80.0, 1.15f},       {300.0, 1.2f},
    {700.0, 0.1f},       {1000.0, 1.2f},      {50000.0, 1.3f},    {380000.0, 1.35f},   {700000.0, 1.4f},
    {1500000.0, 1.45f},  {2500000.0, 1.5f},   {5000000.0, 1.55f}, {8000000.0, 1.6f},   {13000000.0, 1.65f},
    {18000000.0, 1.7f},  {23000000.0, 1.75f}, {28000000.0, 1.8f}, {35000000.0, 1.85f}, {45000000.0, 1.9f},
    {58000000.0, 1.95f}, {78000000.0, 2.0f},
};

int clampBand(int band) { return std::clamp(band, 0, SectionBands::kLast); }

}  // namespace

int SectionBands::bandOf(double km) {
    if (!(km >= 0.0)) {
        return -1;  // negative, or not a number
    }
    int band = 0;
    while (band < kLast && km >= kBands[band + 1].fromKm) {
        ++band;
    }
    return band;
}

float SectionBands::scrollRate(int band) { return kBands[clampBand(band)].rate; }

double SectionBands::startKm(int band) { return kBands[clampBand(band)].fromKm; }

float SectionBands::markerX(double km) {
    // Past the journey's end the marker stays at the end of the line instead of leaving the bar.
    const double whole = std::floor(std::clamp(km, 0.0, kJourneyKm));
    return static_cast<float>(whole / kJourneyKm * kMarkerTravel) + kMarkerStartX;
}

}  // namespace hullcraft
