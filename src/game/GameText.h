// Rows of the game scene's own column of the game texts ("game#n").
#pragma once

#include <string>

#include "content/C_STATIC_CLASS.h"

namespace hullcraft {

inline const std::string& gameText(int row) {
    static const std::string kNone;
    if (row < 0 || row >= GAME_TEXT::kCapacity) {
        return kNone;
    }
    return C_STATIC_CLASS::getInstance()->gameText().game[static_cast<std::size_t>(row)];
}

}  // namespace hullcraft
