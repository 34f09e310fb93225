// Small builders the popups share: a positioned label in one call, a picture with a caption
// centred on it (the face of a labelled button or marker), and the game's number formats.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace hullcraft::PopupWidgets {

inline constexpr const char* kSoundSuccess = "sounds/success.mp3";
inline constexpr const char* kSoundRefused = "sounds/miracle.mp3";
inline constexpr const char* kSoundMoney = "sounds/getmoney.mp3";

// The stored flag under a content key; a record without a key text is never set.
bool storedFlag(const std::string& key);

// The display font and the text font of the language.
const std::string& displayFont();
const std::string& textFont();

// A label added to `parent` at `position` (parent's space) with the given anchor and colour.
engine::Label* addLabel(engine::Node* parent, const std::string& text, const std::string& font, float size,
                        const engine::Vec2& position, const engine::Vec2& anchor = {0.5f, 0.5f},
                        const engine::Color3B& color = engine::Color3B::white());

// The box of a message dialog or an amount panel ("popup_bg.png"), solid inside its frame so
// nothing behind it (the guide, a list) shows through its texts; the plate is named "board_plate".
engine::Sprite* dialogBoard();

// The sprite frame `frame` with `caption` centred on it.
engine::Sprite* captioned(const std::string& frame, const std::string& caption, const std::string& font, float size);

// Where a unit ("kg", "km", "%") starts: its place on the panel, or just right of a figure that
// ends (right-aligned) at `figureRight` when the figure would otherwise run into it.
inline constexpr float kUnitGap = 4.0f;
float unitX(float wanted, float figureRight);

// "1,234,567" (or "1.23M" with short numbers chosen): a whole number as the player reads it.
std::string grouped(long long value);
// A real number rounded to whole units, written the same way (money, distances).
std::string groupedReal(double value);

}  // namespace hullcraft::PopupWidgets
