// One row of a board's list: the left panel (picture, grade, name or caption) and the right panel
// (texts and the row's buttons), side by side on one centre line. In a catalogue list (the upgrade,
// rank and selection popups) rows are 170 points tall and the list opens scrolled so that the
// stored selection is in view; the shop, quest and settings boards place rows at their own spacing.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class ScrollView;
class Sprite;
}  // namespace engine

namespace hullcraft {

struct CatalogueRow {
    static constexpr const char* kLeftImage = "upgrade_01.png";
    static constexpr const char* kRightImage = "upgrade_02.png";
    static constexpr float kLeftOffset = -170.0f;  // from the row's centre line
    static constexpr float kRightOffset = 90.0f;
    static constexpr float kHeight = 170.0f;
    static constexpr float kWidth = 560.0f;  // the list container's width
    // With the stored selection s, the container sits at y = s × 170 − (height − kSelectionTop).
    static constexpr float kSelectionTop = 640.0f;

    engine::Sprite* left = nullptr;   // kLeftImage, child of the container
    engine::Sprite* right = nullptr;  // kRightImage, child of the container

    static float containerHeight(int rows) { return kHeight * static_cast<float>(rows); }
    // The centre line of row i, counted from the top.
    static float centreY(int rows, int i) {
        return containerHeight(rows) - kHeight / 2.0f - kHeight * static_cast<float>(i);
    }
    // Both panels of catalogue row i, added to `container` (named row_left_i and row_right_i).
    static CatalogueRow add(engine::Node* container, int rows, int i);
    // Both panels added to `container` with their centres at height `y`, about its middle.
    static CatalogueRow add(engine::Node* container, float y);
    // The slimmer row of a resource list (resources, shop exchange): a bar holding the resource's
    // picture `icon` (none when empty) and a bar for its texts, centred at height `y` of a list
    // kWidth wide.
    static CatalogueRow addResourceBars(engine::Node* container, float y, const std::string& icon);
    // Shrinks `node` (a label) evenly until it is at most `width` wide in any window; a narrower one
    // is left alone.
    static void fitToWidth(engine::Node* node, float width);
    // Scrolls the list so that row `selection` is in view (the view keeps the offset within its ends).
    static void scrollTo(engine::ScrollView* view, int rows, int selection);

    // Left panel: the grade "%d" (display font, colour (0, 255, 218)) small at the top left, or big in
    // the middle for entries without a picture, and the name along the bottom.
    void addGrade(int grade, bool big) const;
    void addName(const std::string& name, float fontSize = 18.0f) const;
    void addPicture(const std::string& frame) const;
    // Right panel: "$ :" and the price "%.0f" with separators, in the money colour.
    void addPrice(double price) const;
};

}  // namespace hullcraft
