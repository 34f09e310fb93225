/*
 * Draws the journey chart from small coloured rectangles and text labels, all added straight to
 * the parent. The series is first extended to the present moment, which fixes the two scales; one
 * local function then maps time and distance to a position for both the section marks and the
 * dotted line. Nothing is kept afterwards, so a changed journey needs a new chart.
 */
#include "popups/JourneyChart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "popups/PopupWidgets.h"
#include "state/CaptainsLogText.h"
#include "state/JourneySeries.h"

namespace hullcraft {

namespace {

constexpr engine::Color4B kLine{0, 255, 218, 255};
constexpr engine::Color4B kAxis{0, 255, 218, 160};
constexpr engine::Color4B kMark{156, 255, 0, 110};
constexpr engine::Color4B kPlate{0, 30, 50, 150};
constexpr float kDot = 4.0f;
constexpr float kMinLabelGap = 26.0f;  // between two section numbers
constexpr float kTextSize = 20.0f;

void rect(engine::Node* parent, const engine::Color4B& color, float x, float y, float w, float h) {
    engine::LayerColor* r = engine::LayerColor::create(color, w, h);
    r->setPosition(x, y);
    parent->addChild(r);
}

}  // namespace

float JourneyChart::logHeight(double km, double maxKm) {
    // Written as negated comparisons so that a NaN also ends here and gives 0.
    if (!(maxKm > 0.0) || !(km > 0.0)) return 0.0f;
    // Adding 1 makes 0 km land on 0 and avoids the logarithm of zero. Example: 99 km against a
    // maximum of 9999 gives 2 / 4 = 0.5.
    return static_cast<float>(std::clamp(std::log10(1.0 + km) / std::log10(1.0 + maxKm), 0.0, 1.0));
}

void JourneyChart::add(engine::Node* parent, const engine::Rect& box, const JourneySeries& series, int nowSeconds,
                       double nowKm) {
    const float left = box.origin.x;
    const float bottom = box.origin.y;
    const float width = box.size.width;
    const float height = box.size.height - kLabelBand;
    rect(parent, kPlate, left, bottom, width, height);
    rect(parent, kAxis, left, bottom, width, 2.0f);
    rect(parent, kAxis, left, bottom, 2.0f, height);

    std::vector<JourneySeries::Point> points = series.points();
    // The present point is added only if it is later than the last one, and its distance never
    // falls below that one's. An empty series always gets it, so points.back() is valid from here
    // on.
    if (points.empty() || nowSeconds > points.back().playSeconds) {
        points.push_back({nowSeconds, std::max(nowKm, points.empty() ? 0.0 : points.back().km)});
    }
    // At least 1 second and, below, at least 1 km, so neither scale divides by zero.
    const double maxSeconds = std::max(1, points.back().playSeconds);
    double maxKm = 1.0;
    for (const auto& p : points)
        maxKm = std::max(maxKm, p.km);
    const auto at = [&](double seconds, double km) {
        return engine::Vec2{left + static_cast<float>(std::clamp(seconds / maxSeconds, 0.0, 1.0)) * width,
                            bottom + logHeight(km, maxKm) * height};
    };

    float lastLabel = -1000.0f;
    for (int s = 1; s < JourneySeries::kSections; ++s) {
        const int32_t t = series.crossing(s);
        if (t < 0 || t > maxSeconds) continue;
        const float x = at(t, 0.0).x;
        rect(parent, kMark, x, bottom, 1.0f, height);
        // The line is already drawn; only the number is dropped when it would crowd its neighbour
        // or the right edge. Marks at x = 100, 110 and 130 get numbers at 100 and 130.
        if (x - lastLabel < kMinLabelGap || x + kMinLabelGap / 2.0f > left + width) continue;
        lastLabel = x;
        PopupWidgets::addLabel(parent, std::to_string(s), PopupWidgets::textFont(), kTextSize,
                               {x, bottom + height + kLabelBand / 2.0f}, {0.5f, 0.5f}, {156, 255, 0});
    }

    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Vec2 b = at(points[i].playSeconds, points[i].km);
        const engine::Vec2 a = i == 0 ? b : at(points[i - 1].playSeconds, points[i - 1].km);
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // Rounding down keeps the dots at least kDotSpacing apart on longer stretches: a length of
        // 23 gives 4 steps of 5.75.
        const int steps = std::max(1, static_cast<int>(length / kDotSpacing));
        // Later stretches start at k = 1, because the stretch before has already drawn the dot at
        // their shared point.
        for (int k = i == 0 ? 0 : 1; k <= steps; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(steps);
            rect(parent, kLine, a.x + (b.x - a.x) * f - kDot / 2.0f, a.y + (b.y - a.y) * f - kDot / 2.0f, kDot, kDot);
        }
    }

    // Shows the top of the distance scale, which is at least 1 even for a shorter journey.
    PopupWidgets::addLabel(parent, PopupWidgets::groupedReal(maxKm) + " " + CaptainsLogText::text(CaptainsLogText::kKm),
                           PopupWidgets::textFont(), kTextSize, {left + 10.0f, bottom + height - 16.0f}, {0.0f, 0.5f});
    PopupWidgets::addLabel(parent, CaptainsLogText::duration(static_cast<int32_t>(maxSeconds)),
                           PopupWidgets::textFont(), kTextSize, {left + width - 8.0f, bottom + 18.0f}, {1.0f, 0.5f});
}

}  // namespace hullcraft
