/*
 * Turns the player state and the captain's log into a flat list of lines, then lays that list out
 * from the top down. lines() appends the totals, the journey and the achievements in that order
 * and touches no nodes. scrollmenu() walks the result twice, first to add up the heights and size
 * the list, then to place the labels. Both passes take their heights from heightOf(), which keeps
 * the rows in step with the list's size.
 */
#include "popups/C_POP_LOG.h"

#include <cstdio>

#include "content/C_STATIC_CLASS.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "popups/CatalogueRow.h"
#include "popups/JourneyChart.h"
#include "popups/PopupWidgets.h"
#include "state/C_DATA_MANAGER.h"
#include "state/CaptainsLog.h"
#include "state/CaptainsLogText.h"
#include "state/NumberStyle.h"
#include "state/SecretFlags.h"

namespace hullcraft {

namespace {

namespace T = CaptainsLogText;
using Line = C_POP_LOG::Line;

constexpr float kLeft = 16.0f;
constexpr float kRight = 548.0f;
constexpr float kGap = 14.0f;  // between a caption and its value
constexpr engine::Color3B kHeading{156, 255, 0};
constexpr engine::Color3B kValue{0, 255, 218};
constexpr engine::Color3B kDim{120, 130, 140};

std::string of(long long n, long long all) {
    return NumberStyle::whole(n) + " " + T::text(T::kOf) + " " + NumberStyle::whole(all);
}

// The column holds the names of stored flags, not the flags themselves, so each row costs a lookup
// in the store. The loop stops at the table's capacity even if its count is larger, which keeps
// the index inside the column.
template <class Table, class Column>
int flagsSet(const Table& table, const Column& column) {
    int n = 0;
    for (int i = 0; i < table.count && i < Table::kCapacity; ++i) {
        if (PopupWidgets::storedFlag(column[static_cast<size_t>(i)])) ++n;
    }
    return n;
}

void totals(std::vector<Line>& out, const C_DATA_MANAGER& dm, const CaptainsLog& log) {
    const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
    const std::string km = " " + T::text(T::kKm);
    int secrets = 0;
    for (int k = 0; k < CaptainsLog::kSecretAchievements; ++k)
        secrets += SecretFlags::isOpen(k) ? 1 : 0;
    out.push_back({Line::Pair, T::text(T::kPlayTime), T::duration(dm.getNowTime())});
    out.push_back({Line::Pair, T::text(T::kDistance), PopupWidgets::groupedReal(dm.getNowDistance()) + km});
    out.push_back({Line::Pair, T::text(T::kEarned), PopupWidgets::groupedReal(log.earned())});
    out.push_back({Line::Pair, T::text(T::kSpent), PopupWidgets::groupedReal(log.spent())});
    out.push_back({Line::Pair, T::text(T::kTaps), PopupWidgets::grouped(log.taps())});
    out.push_back({Line::Pair, T::text(T::kBestSpeed), NumberStyle::real(log.bestSpeed(), 3) + km + "/s"});
    out.push_back({Line::Pair, T::text(T::kWarps), PopupWidgets::grouped(dm.getWarfCount())});
    out.push_back({Line::Pair, T::text(T::kWarpKm), PopupWidgets::groupedReal(log.warpKm()) + km});
    out.push_back({Line::Pair, T::text(T::kSecrets), of(secrets, CaptainsLog::kSecretAchievements)});
    out.push_back({Line::Pair, T::text(T::kMaterials),
                   of(flagsSet(content.materialData(), content.materialData().is_buy), content.materialData().count)});
    out.push_back({Line::Pair, T::text(T::kPlanets),
                   of(flagsSet(content.planetData(), content.planetData().is_pre), content.planetData().count)});
    out.push_back({Line::Pair, T::text(T::kPromotions),
                   NumberStyle::whole(static_cast<long long>(log.ranksWon())) + " / " +
                       NumberStyle::whole(static_cast<long long>(log.ranksTried()))});

    out.push_back({Line::Heading, T::text(T::kDestroyed), ""});
    for (int f = 0; f < CaptainsLog::kFamilyCount; ++f) {
        out.push_back({Line::Pair, T::text(T::kFirstFamily + f),
                       PopupWidgets::grouped(log.destroyed(static_cast<CaptainsLog::Family>(f)))});
    }
    out.push_back({Line::Heading, T::text(T::kExtractedSold), ""});
    const RESOURCE_DATA& resources = content.resourceData();
    // The row index also selects the log's extracted and sold counters, so the loop is held to
    // kResourceCount as well as to the table's own count.
    for (int r = 0; r < resources.count && r < NAMEINFO::kResourceCount; ++r) {
        out.push_back({Line::Pair, resources.name[static_cast<size_t>(r)],
                       PopupWidgets::grouped(log.extracted(r)) + " / " + PopupWidgets::grouped(log.sold(r))});
    }
}

void journey(std::vector<Line>& out, const CaptainsLog& log) {
    const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
    out.push_back({Line::Heading, T::text(T::kJourney), ""});
    out.push_back({Line::Chart, "", ""});
    out.push_back({Line::Heading, T::text(T::kSectionTimes), ""});
    const JourneySeries& series = log.journey();
    const SECTION_DATA& sections = content.sectionData();
    // Starts at 1 because a section's time is the difference between its crossing and the one
    // before it.
    for (int s = 1; s < JourneySeries::kSections && s < sections.count; ++s) {
        // The first section not yet crossed ends the list, so later sections get no row.
        if (!series.isCrossed(s)) break;
        const int32_t from = series.crossing(s - 1);
        const int32_t to = series.crossing(s);
        // Crossings at 120 and 300 give a duration of 180. A dash stands in when the earlier
        // crossing is negative or lies after the later one, so a negative time is never printed.
        const std::string took = from >= 0 && to >= from ? T::duration(to - from) : "-";
        char number[8];
        std::snprintf(number, sizeof number, "%02d ", s);
        out.push_back({Line::Pair, number + sections.name[static_cast<size_t>(s)], took});
    }
}

void achievements(std::vector<Line>& out, const CaptainsLog& log) {
    out.push_back({Line::Heading, T::text(T::kAchievements), ""});
    for (int i = 0; i < CaptainsLog::kAchievementCount; ++i) {
        const CaptainsLog::Earned& e = log.achievement(i);
        std::string when = T::text(T::kNotEarned);
        std::string note = T::achievementCondition(i);
        // An achievement has three states. Earned with a play time of zero or more shows that time
        // and the date; earned with a negative play time shows a dash and the "earned before"
        // note; not earned keeps the defaults set above, the "not earned" text and the condition,
        // and both of its lines are dimmed.
        if (e.earned && e.playSeconds >= 0) {
            when = T::duration(e.playSeconds) + "  " + T::date(e.date);
        } else if (e.earned) {
            when = "-";
            note = T::text(T::kEarnedBefore);
        }
        out.push_back({Line::Pair, T::achievementName(i), when, !e.earned});
        out.push_back({Line::Note, note, "", !e.earned});
    }
}

// Adds one vertically centred label and shrinks it to the widest space allowed. The size also
// picks the font: the headings at 28 get the display font, the rows at 22 and the notes at 20 the
// text font. An anchorX of 0 makes x the left edge, 1 the right edge.
engine::Label* place(engine::Node* list, const std::string& text, float size, float x, float y, float anchorX,
                     const engine::Color3B& color, float widest) {
    const std::string& font = size > 24.0f ? PopupWidgets::displayFont() : PopupWidgets::textFont();
    engine::Label* label = PopupWidgets::addLabel(list, text, font, size, {x, y}, {anchorX, 0.5f}, color);
    CatalogueRow::fitToWidth(label, widest);
    return label;
}

}  // namespace

std::vector<Line> C_POP_LOG::lines() {
    std::vector<Line> out;
    const C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Without the player state or the content tables the page is simply empty; totals() and
    // journey() dereference both unchecked and rely on this test.
    if (dm == nullptr || C_STATIC_CLASS::getInstance() == nullptr) return out;
    const CaptainsLog& log = dm->log();
    // A positive value means that counting began after play did, so the page opens with a dimmed
    // note saying from which play time and date the counters run.
    if (log.sincePlay() > 0) {
        out.push_back({Line::Note,
                       T::text(T::kCountedSince) + ": " + T::text(T::kPlayTime) + " " + T::duration(log.sincePlay()) +
                           ", " + T::date(log.sinceDate()),
                       "", true});
    }
    totals(out, *dm, log);
    journey(out, log);
    achievements(out, log);
    return out;
}

// The full height a line takes up, spacing included. A new kind needs a case here and another in
// scrollmenu().
float C_POP_LOG::heightOf(Line::Kind kind) {
    switch (kind) {
        case Line::Heading: return 56.0f;
        case Line::Pair: return 36.0f;
        case Line::Note: return 30.0f;
        case Line::Chart: return 300.0f;
    }
    return 36.0f;
}

void C_POP_LOG::scrollmenu() {
    const std::vector<Line> page = lines();
    // 16 points of padding, split evenly because placing starts 8 below the top. A heading and a
    // pair give 16 + 56 + 36 = 108: the heading is centred at 72, the pair at 26, and 8 points
    // remain at the bottom.
    float total = 16.0f;
    for (const Line& line : page)
        total += heightOf(line.kind);
    engine::LayerColor* list = makeList(total);
    if (list == nullptr) return;
    const float width = kRight - kLeft;
    float top = total - 8.0f;
    for (const Line& line : page) {
        const float h = heightOf(line.kind);
        const float y = top - h / 2.0f;
        const engine::Color3B color = line.dim ? kDim : engine::Color3B::white();
        switch (line.kind) {
            case Line::Heading: place(list, line.caption, 28.0f, kLeft, y - 6.0f, 0.0f, kHeading, width); break;
            case Line::Pair: {
                // The value goes first because the caption gets what is left over. Of the 532
                // points the value may use at most 266; if it takes 100, the caption may use 532 -
                // 100 - 14 = 418.
                engine::Label* value =
                    place(list, line.value, 22.0f, kRight, y, 1.0f, line.dim ? kDim : kValue, width / 2.0f);
                // The content size does not include the scale set by fitToWidth(), so the drawn
                // width is the product of the two.
                const float valueWidth = value->getContentSize().width * value->getScale();
                place(list, line.caption, 22.0f, kLeft, y, 0.0f, color, width - valueWidth - kGap);
                break;
            }
            case Line::Note:
                place(list, line.caption, 20.0f, kLeft + 20.0f, y + 4.0f, 0.0f, color, width - 20.0f);
                break;
            case Line::Chart: {
                // Needs no null test: a Chart line exists only if lines() found the data manager.
                const C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
                // Leaves 10 points free above and below, so the chart is 280 high inside its
                // 300-point line.
                JourneyChart::add(list, {kLeft, top - h + 10.0f, width, h - 20.0f}, dm->log().journey(),
                                  dm->getNowTime(), dm->getNowDistance());
                break;
            }
        }
        top -= h;
    }
}

}  // namespace hullcraft
