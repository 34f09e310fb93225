// One row of a catalogue list (the upgrade, rank and selection popups): the left panel with the
// entry's picture, grade and name, the right panel with its figures and buttons, 170 points tall.
// The list opens scrolled so that the stored selection is in view.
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
    static constexpr float kHeight = 170.0f;
    static constexpr float kWidth = 560.0f;  // the list container's width
    // With the stored selection s, the container sits at y = s × 170 − (height − kSelectionTop).
    static constexpr float kSelectionTop = 640.0f;

    engine::Sprite* left = nullptr;   // "upgrade_01.png"
    engine::Sprite* right = nullptr;  // "upgrade_02.png"

    static float containerHeight(int rows) { return kHeight * static_cast<float>(rows); }
    // The centre line of row i, counted from the top.
    static float centreY(int rows, int i) { return containerHeight(rows) - kHeight / 2.0f - kHeight * static_cast<float>(i); }
    // Both panels of row i, added to `container`.
    static CatalogueRow add(engine::Node* container, int rows, int i);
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
