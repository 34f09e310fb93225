// One line per popup, so each popup's line can change on its own.
#include "popups/ManagementPopups.h"

#include <utility>

#include "popups/C_POP_HELP.h"
#include "popups/C_POP_LOG.h"
#include "popups/C_POP_QUEST.h"
#include "popups/C_POP_RANK.h"
#include "popups/C_POP_RESOURCE.h"
#include "popups/C_POP_SETTING.h"
#include "popups/C_POP_SHOP.h"
#include "popups/SelectionPopup.h"
#include "popups/UpgradePopups.h"

namespace hullcraft {

namespace {
// A function-local static is built on the first call, so setting or reading it never depends on
// the initialisation order of other files. Both users get the same object by reference. It starts
// empty, which leaves the real builders in force.
ManagementPopupFactory& factoryOverride() {
    static ManagementPopupFactory factory;
    return factory;
}
}  // namespace

// Takes effect from the next createManagementPopup() call; popups already built are untouched.
void setManagementPopupFactory(ManagementPopupFactory factory) { factoryOverride() = std::move(factory); }

// The override is looked up on every call and, when set, answers for every id. Its result is
// passed on unchanged, nullptr included, so the caller has to check before adding the node.
engine::Node* createManagementPopup(ManagementPopupId id) {
    if (const ManagementPopupFactory& factory = factoryOverride()) {
        return factory(id);
    }
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when an id is added without its case.
    switch (id) {
        case ManagementPopupId::Ship: return C_POP_SHIP::scene();
        case ManagementPopupId::Engine: return C_POP_ENGINE::scene();
        case ManagementPopupId::Booster: return C_POP_BOOSTER::scene();
        case ManagementPopupId::Extract: return C_POP_EXTRACT::scene();
        case ManagementPopupId::Warehouse: return C_POP_WAREHOUSE::scene();
        case ManagementPopupId::Rank: return C_POP_RANK::scene();
        case ManagementPopupId::Material: return C_POP_MATERIAL::scene();
        case ManagementPopupId::Planet: return C_POP_PLANET::scene();
        case ManagementPopupId::Secret: return C_POP_SECRET::scene();
        case ManagementPopupId::Resource: return C_POP_RESOURCE::scene();
        case ManagementPopupId::Quest: return C_POP_QUEST::scene();
        case ManagementPopupId::Shop: return C_POP_SHOP::scene();
        case ManagementPopupId::Setting: return C_POP_SETTING::scene();
        case ManagementPopupId::Help: return C_POP_HELP::scene();
        case ManagementPopupId::Log: return C_POP_LOG::scene();
    }
    // Reached only when the id holds a value outside the enumerators, for example one cast from an
    // integer.
    return nullptr;
}

// Returns string literals, which live as long as the program and must not be freed. An unknown id
// gives "?" rather than null, so the result can go straight into a log format.
const char* managementPopupName(ManagementPopupId id) {
    switch (id) {
        case ManagementPopupId::Ship: return "ship";
        case ManagementPopupId::Engine: return "engine";
        case ManagementPopupId::Booster: return "booster";
        case ManagementPopupId::Extract: return "extract";
        case ManagementPopupId::Warehouse: return "warehouse";
        case ManagementPopupId::Rank: return "rank";
        case ManagementPopupId::Material: return "material";
        case ManagementPopupId::Planet: return "planet";
        case ManagementPopupId::Secret: return "secret";
        case ManagementPopupId::Resource: return "resource";
        case ManagementPopupId::Quest: return "quest";
        case ManagementPopupId::Shop: return "shop";
        case ManagementPopupId::Setting: return "setting";
        case ManagementPopupId::Help: return "help";
        case ManagementPopupId::Log: return "log";
    }
    return "?";
}

}  // namespace hullcraft
