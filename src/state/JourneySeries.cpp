/*
 * Keeps two records of a journey: distance sampled against play time, and the play time at which
 * each section was crossed. Samples arrive through notePlay() or readPoints(); both append in time
 * order and call thin() once the limit is passed, which halves the points and widens the spacing
 * together. A crossing, once set, stays until readCrossings() replaces the whole array. The text
 * writers and readers mirror each other, so a stored series comes back as it was.
 */
#include "state/JourneySeries.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace hullcraft {

namespace {

// Half the largest int32_t: a spacing below this can be doubled in thin() without overflow.
constexpr int32_t kMaxSpacing = std::numeric_limits<int32_t>::max() / 2;

// Splits `text` at `separator`.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is added even when empty, so the result has at least one element and parts[0]
    // is valid.
    parts.push_back(part);
    return parts;
}

bool readInt(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // Trailing characters fail the whole number. A value too long for strtoll comes back as its
    // limit, which the range check then refuses.
    if (*end != '\0' || v < 0 || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool readKm(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod also accepts "inf" and "nan", which would break the ordering comparisons later.
    if (*end != '\0' || !std::isfinite(v) || v < 0.0) return false;
    out = v;
    return true;
}

}  // namespace

void JourneySeries::notePlay(int32_t playSeconds, double km) {
    if (!std::isfinite(km) || km < 0.0 || playSeconds < 0) {
        return;
    }
    if (!m_points.empty()) {
        const Point& last = m_points.back();
        // A play time that runs backwards gives a negative difference, so this one test refuses it
        // too.
        if (playSeconds - last.playSeconds < m_nSpacing || km < last.km) {
            return;
        }
    }
    m_points.push_back({playSeconds, km});
    if (static_cast<int>(m_points.size()) > kMaxPoints) {
        thin();
    }
}

void JourneySeries::thin() {
    // The first point stays: the chart starts where the log started.
    std::vector<Point> kept;
    // Called with 65 points, this keeps indexes 0, 2 ... 64: 33 points, the newest among them, so
    // the next sample is still measured from the latest one.
    for (size_t i = 0; i < m_points.size(); i += 2) {
        kept.push_back(m_points[i]);
    }
    m_points = std::move(kept);
    if (m_nSpacing < kMaxSpacing) m_nSpacing *= 2;
}

void JourneySeries::noteCrossing(int section, int32_t playSeconds) {
    if (section < 0 || section >= kSections || m_crossings[static_cast<size_t>(section)] != kNotCrossed) {
        return;
    }
    // A warp can carry the ship over whole sections: they were crossed on the way, at the same time.
    for (int s = 0; s <= section; ++s) {
        if (m_crossings[static_cast<size_t>(s)] == kNotCrossed) {
            // Any negative time becomes kUnknown; stored as it is, -2 would read as not crossed.
            m_crossings[static_cast<size_t>(s)] = playSeconds < 0 ? kUnknown : playSeconds;
        }
    }
}

int32_t JourneySeries::crossing(int section) const {
    if (!isCrossed(section)) return kUnknown;
    return m_crossings[static_cast<size_t>(section)];
}

bool JourneySeries::isCrossed(int section) const {
    return section >= 0 && section < kSections && m_crossings[static_cast<size_t>(section)] != kNotCrossed;
}

std::string JourneySeries::pointsText() const {
    std::string text = std::to_string(m_nSpacing);
    char buffer[64];
    for (const Point& p : m_points) {
        // 17 significant digits bring a double back exactly when it is read.
        std::snprintf(buffer, sizeof buffer, ";%d:%.17g", p.playSeconds, p.km);
        text += buffer;
    }
    return text;
}

std::string JourneySeries::crossingsText() const {
    std::string text;
    for (size_t i = 0; i < m_crossings.size(); ++i) {
        if (i > 0) text += ',';
        const int32_t t = m_crossings[i];
        text += t == kNotCrossed ? "x" : (t == kUnknown ? "?" : std::to_string(t));
    }
    return text;
}

void JourneySeries::readPoints(const std::string& text) {
    m_points.clear();
    m_nSpacing = kFirstSpacing;
    if (text.empty()) return;
    const std::vector<std::string> parts = split(text, ';');
    int32_t spacing = 0;
    // An unreadable or too small spacing leaves the default in place, and the points after it are
    // still read.
    if (readInt(parts[0], spacing) && spacing >= kFirstSpacing) {
        m_nSpacing = std::min(spacing, kMaxSpacing);
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::vector<std::string> pair = split(parts[i], ':');
        Point p{};
        if (pair.size() != 2 || !readInt(pair[0], p.playSeconds) || !readKm(pair[1], p.km)) continue;
        if (!m_points.empty() && (p.playSeconds <= m_points.back().playSeconds || p.km < m_points.back().km)) continue;
        m_points.push_back(p);
        // Each thinning here also doubles the spacing just read, so a text with too many points
        // ends with a wider spacing than it states.
        if (static_cast<int>(m_points.size()) > kMaxPoints) thin();
    }
}

void JourneySeries::readCrossings(const std::string& text) {
    m_crossings = filled();
    if (text.empty()) return;
    const std::vector<std::string> parts = split(text, ',');
    // Entries beyond the array are ignored. "x", unreadable text and missing entries leave the
    // section as not crossed.
    for (size_t i = 0; i < parts.size() && i < m_crossings.size(); ++i) {
        int32_t t = 0;
        if (parts[i] == "?") {
            m_crossings[i] = kUnknown;
        } else if (readInt(parts[i], t)) {
            m_crossings[i] = t;
        }
    }
}

}  // namespace hullcraft
