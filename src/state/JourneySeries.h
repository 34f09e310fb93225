// The picture of the journey, kept small: the play time at which each space section was crossed,
// and the distance every few minutes of play. However long the game is played the series holds at
// most kMaxPoints points: when it is full every other point goes and the spacing doubles.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hullcraft {

class JourneySeries {
public:
    static constexpr int kSections = 23;  // section records
    static constexpr int kMaxPoints = 64;
    static constexpr int32_t kFirstSpacing = 300;  // play seconds between points at the start
    static constexpr int32_t kUnknown = -1;        // a crossing made before the log was kept

    struct Point {
        int32_t playSeconds;
        double km;
    };

    // Play time `playSeconds` with `km` travelled: a point when the spacing has passed since the last.
    void notePlay(int32_t playSeconds, double km);
    // Section `section` was crossed at `playSeconds` (kUnknown when not known); the first crossing
    // of a section counts, and sections before it not crossed yet (jumped over) count as crossed then.
    void noteCrossing(int section, int32_t playSeconds);

    const std::vector<Point>& points() const { return m_points; }
    int32_t spacing() const { return m_nSpacing; }
    // Play seconds at which `section` was crossed: kUnknown when not known or not crossed yet
    // (isCrossed tells the two apart).
    int32_t crossing(int section) const;
    bool isCrossed(int section) const;

    // Stored forms: "spacing;t:km;t:km..." and "t,t,..." with "x" for a section not crossed.
    std::string pointsText() const;
    std::string crossingsText() const;
    // Read back what the texts hold; anything unreadable is skipped, times and distances that run
    // backwards are dropped, and more than kMaxPoints thins as the series does.
    void readPoints(const std::string& text);
    void readCrossings(const std::string& text);

private:
    void thin();

    std::vector<Point> m_points;
    int32_t m_nSpacing = kFirstSpacing;
    // Play seconds per section; kNotCrossed until crossed.
    static constexpr int32_t kNotCrossed = -2;
    std::array<int32_t, kSections> m_crossings = filled();
    static constexpr std::array<int32_t, kSections> filled() {
        std::array<int32_t, kSections> a{};
        for (int32_t& v : a)
            v = kNotCrossed;
        return a;
    }
};

}  // namespace hullcraft
