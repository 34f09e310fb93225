// The 22 distance bands of the journey: which section a distance lies in, how fast the star field
// scrolls there, and where the progress marker stands on the bottom bar's journey line.
#pragma once

namespace hullcraft {

class SectionBands {
public:
    static constexpr int kCount = 22;
    static constexpr int kLast = kCount - 1;
    static constexpr double kJourneyKm = 78000000.0;
    static constexpr float kMarkerStartX = 44.0f;   // the marker at 0 km
    static constexpr float kMarkerTravel = 564.0f;  // points from 0 km to the journey's end

    // The band holding `km` (lower bound included, upper bound excluded; the last band has no end),
    // or -1 for a negative distance.
    static int bandOf(double km);
    // The star field's scroll rate in band b (b clamped to the table).
    static float scrollRate(int band);
    // The lower bound of band b, km.
    static double startKm(int band);
    // x of the progress marker for `km`: the whole kilometres over the journey, times the line.
    static float markerX(double km);
};

}  // namespace hullcraft
