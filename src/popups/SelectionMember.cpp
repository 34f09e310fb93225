/*
 * Supplies the data that turns one popup design into three: each constant row pairs text rows and
 * a stored key with a reader that copies entry i out of its own catalogue. The popup keeps a
 * reference to one row and calls its reader whenever it needs an entry. The initialisers are
 * positional, so their order must follow the struct fields exactly.
 */
#include "popups/SelectionMember.h"

#include "content/C_STATIC_CLASS.h"
#include "state/FixedKeys.h"

namespace hullcraft {

// Laid out as a table, one entry a line, which the formatter would break apart.
// clang-format off

namespace {

// The index is not checked here, so callers must keep it within 0 to rows - 1. The last value is
// the distance, which materials do not use.
SelectionEntry materialEntry(int i) {
    const MATERIAL_DATA& t = C_STATIC_CLASS::getInstance()->materialData();
    const auto n = static_cast<std::size_t>(i);
    return {t.name[n], t.grade[n], t.speed[n], t.explain[n], t.icon_dir[n], t.is_buy[n], t.price[n], 0.0};
}

SelectionEntry planetEntry(int i) {
    const PLANET_DATA& t = C_STATIC_CLASS::getInstance()->planetData();
    const auto n = static_cast<std::size_t>(i);
    return {t.name[n], t.grade[n], t.speed[n], t.explain[n], t.icon_dir[n], t.is_pre[n], 0, t.distance[n]};
}

SelectionEntry secretEntry(int i) {
    const SECRET_DATA& t = C_STATIC_CLASS::getInstance()->secretData();
    const auto n = static_cast<std::size_t>(i);
    return {t.name[n], t.grade[n], t.speed[n], t.explain[n], t.icon_dir[n], t.is_open[n], 0, 0.0};
}

using A = SelectionMember::Availability;
using C = SelectionMember::CostLine;
using D = SelectionMember::TextRows;

const SelectionMember kMaterial{"PopupMaterial", &GAME_TEXT::material, FixedKeys::kSelectedMaterial, MATERIAL_DATA::kCapacity,
                                materialEntry, A::Bought, 1, 2, true, 4, 5, C::Price, 6, 7, 8, 9, 10,
                                D{15, 16}, D{11, 12}, D{13, 14}, true};
// The -1 unit row goes with the Distance line, which prints a fixed "km"; the -1 dialog pairs
// belong to buying, which the popup refuses for anything but Bought entries.
const SelectionMember kPlanet{"PopupPlanet", &GAME_TEXT::planet, FixedKeys::kSelectedPlanet, PLANET_DATA::kCapacity, planetEntry,
                              A::Reached, 0, 1, false, 3, 4, C::Distance, 5, -1, 6, 7, 8,
                              D{9, 10}, D{-1, -1}, D{-1, -1}, false};
const SelectionMember kSecret{"PopupSecret", &GAME_TEXT::secret, FixedKeys::kSelectedSecret, SECRET_DATA::kCapacity, secretEntry,
                              A::Discovered, 0, 1, false, 3, 4, C::Hint, 5, 6, 7, 8, 9,
                              D{10, 11}, D{-1, -1}, D{-1, -1}, true};

}  // namespace

// The rows have static storage, which is what lets a popup hold a plain reference to one.
const SelectionMember& SelectionMember::material() { return kMaterial; }
const SelectionMember& SelectionMember::planet() { return kPlanet; }
const SelectionMember& SelectionMember::secret() { return kSecret; }

// clang-format on
}  // namespace hullcraft
