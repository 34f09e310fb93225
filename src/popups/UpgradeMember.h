// What sets one upgrade popup apart from the other four: its catalogue, texts, stored keys,
// figures and what a purchase recomputes. The five rows are data; the popup design is one.
#pragma once

#include <array>
#include <string>

#include "content/ContentTables.h"

namespace hullcraft {

// One catalogue entry as the upgrade popups read it, whatever its catalogue.
struct UpgradeEntry {
    std::string name;
    int grade = 0;
    double performance = 0.0;  // speed (ships, engines: km/h; boosters, extractors: a factor) or weight (kg)
    double price = 0.0;
    int needResType = 0;
    int needResEa = 0;
    int needRank = 0;
    std::string iconDir;  // empty when the catalogue has no picture
    std::string isBuy;    // the stored owned flag's key
};

// The purchase dialogs, in the order of the cases.
enum class UpgradeDialog {
    PreviousNotOwned,
    Bought,
    MoneyShort,
    ResourceShort,
    RankShort,
    MoneyAndResourceShort,
    MoneyAndRankShort,
    ResourceAndRankShort,
    AllShort,
    Count
};

struct UpgradeMember {
    enum class Figure { Grouped, TwoDecimals };  // "%d" with separators, or "%.2f"
    enum class AfterPurchase { Speed, Extraction, Capacity };
    struct TextRows {
        int title;
        int message;
    };

    const char* analyticsName;
    TextColumn<GAME_TEXT::kCapacity> GAME_TEXT::*column;  // the popup's game-text column
    const char* selectionKey;
    int rows;
    UpgradeEntry (*entry)(int i);
    bool picture;        // false: the big grade stands in the left panel
    int performanceRow;  // the performance caption
    Figure figure;
    int unitRow;  // the unit's text row, or -1 for `unit`
    const char* unit;
    bool wideFigure;  // the warehouse's value sits farther right
    int requirementRow;
    int buyRow;
    int ownedRow;           // ships: the in-use marker's caption
    int selectRow;          // ships: the select button's caption, or -1 for no selection
    TextRows selectDialog;  // ships: the dialog of a selection
    AfterPurchase after;
    std::array<TextRows, static_cast<std::size_t>(UpgradeDialog::Count)> dialogs;

    static const UpgradeMember& ship();
    static const UpgradeMember& engine();
    static const UpgradeMember& booster();
    static const UpgradeMember& extract();
    static const UpgradeMember& warehouse();
};

}  // namespace hullcraft
