// What sets one selection popup apart from the other two (materials, planets, secrets): its
// catalogue, texts, stored keys, how an entry becomes available and what a selection recomputes.
#pragma once

#include <string>

#include "content/ContentTables.h"

namespace hullcraft {

// One catalogue entry as the selection popups read it.
struct SelectionEntry {
    std::string name;
    int grade = 0;
    float speed = 0.0f;
    std::string explain;
    std::string iconDir;
    std::string flagKey;    // the stored availability flag: owned, reached or discovered
    int price = 0;          // materials: antimatter
    double distance = 0.0;  // planets: km at which it is reached
};

struct SelectionMember {
    enum class Availability { Bought, Reached, Discovered };
    enum class CostLine { Price, Distance, Hint };
    struct TextRows {
        int title;
        int message;
    };

    const char* analyticsName;
    TextColumn<GAME_TEXT::kCapacity> GAME_TEXT::*column;
    const char* selectionKey;
    int rows;
    SelectionEntry (*entry)(int i);
    Availability availability;
    int titleRow;
    int subtitleRow;
    bool antimatterHeader;  // materials: the antimatter held above the board
    int performanceRow;     // caption of the factor
    int unitRow;            // its unit
    CostLine costLine;
    int costRow;          // caption of the cost, distance or hint line
    int costUnitRow;      // its unit (price), or the hint text, or -1 for "km"
    int availabilityRow;  // caption of the buy button or the locked marker
    int inUseRow;
    int selectRow;
    TextRows selectDialog;
    TextRows boughtDialog;       // materials
    TextRows shortDialog;        // materials: not enough antimatter
    bool extractionAfterSelect;  // also recompute extraction (materials, secrets)

    static const SelectionMember& material();
    static const SelectionMember& planet();
    static const SelectionMember& secret();
};

}  // namespace hullcraft
