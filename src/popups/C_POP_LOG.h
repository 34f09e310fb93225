// The captain's log page: the journey's totals and records, the journey chart with the time each
// section took, and every achievement with the play time and date it was earned (the ones not
// earned yet dimmed, with what earns them). Opened from the settings board and, on the desktop,
// with the L key. Built from the log when it opens.
#pragma once

#include <string>
#include <vector>

#include "popups/ManagementPopup.h"

namespace hullcraft {

class C_POP_LOG : public ManagementPopup {
public:
    static C_POP_LOG* create() { return make<C_POP_LOG>(); }
    static engine::Node* scene() { return holderFor(create()); }

    // One line of the page, top to bottom.
    struct Line {
        enum Kind { Heading, Pair, Note, Chart } kind;
        std::string caption;
        std::string value;
        bool dim = false;
    };
    // The page's lines from the player state and its log.
    static std::vector<Line> lines();
    static float heightOf(Line::Kind kind);

    C_POP_LOG() : ManagementPopup("PopupLog", &GAME_TEXT::log) {}

protected:
    void scrollmenu() override;
};

}  // namespace hullcraft
