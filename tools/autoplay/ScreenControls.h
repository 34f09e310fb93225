// What the player's eyes and finger do on the screen: find a shown node by name, read a number off
// a label, press a button (scrolling its list into view first). Shared by the player and its errands.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace session {
class HeadlessSession;
}  // namespace session

namespace autoplay {

class Hand;

class ScreenControls {
public:
    ScreenControls(session::HeadlessSession& game, Hand& hand) : m_game(game), m_hand(hand) {}

    session::HeadlessSession& game() const { return m_game; }
    double now() const;

    // Taps a button (scrolling its list first when the list hides it); false when it is not there.
    bool press(const engine::Node* node) const;
    bool pressNamed(const std::string& name) const;
    // The node of that name when it is shown, else nullptr.
    engine::Node* shownNamed(const std::string& name) const;
    // The whole number a label shows ("1,234 kg" reads 1234); -1 without a number or a label.
    int labelNumber(const std::string& name) const;
    // The money the top bar shows (-1 when it is not there).
    double shownMoney() const;
    // A management popup is open.
    bool popupOpen() const;
    // The figure a catalogue row shows (its factor or speed); -1 when it shows none.
    double rowFigure(int row) const;
    // A label of the catalogue row begins with `words`.
    bool rowSays(int row, const std::string& words) const;

    static std::string named(const std::string& prefix, int i) { return prefix + std::to_string(i); }

private:
    session::HeadlessSession& m_game;
    Hand& m_hand;
};

}  // namespace autoplay
