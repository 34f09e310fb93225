// One line per popup, so each popup's line can change on its own.
#include "popups/ManagementPopups.h"

namespace hullcraft {

engine::Node* createManagementPopup(ManagementPopupId id) {
    switch (id) {
        case ManagementPopupId::Ship: return nullptr;
        case ManagementPopupId::Engine: return nullptr;
        case ManagementPopupId::Booster: return nullptr;
        case ManagementPopupId::Extract: return nullptr;
        case ManagementPopupId::Warehouse: return nullptr;
        case ManagementPopupId::Rank: return nullptr;
        case ManagementPopupId::Material: return nullptr;
        case ManagementPopupId::Planet: return nullptr;
        case ManagementPopupId::Secret: return nullptr;
        case ManagementPopupId::Resource: return nullptr;
        case ManagementPopupId::Quest: return nullptr;
        case ManagementPopupId::Shop: return nullptr;
        case ManagementPopupId::Setting: return nullptr;
        case ManagementPopupId::Help: return nullptr;
    }
    return nullptr;
}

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
    }
    return "?";
}

}  // namespace hullcraft
