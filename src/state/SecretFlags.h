// The ten secrets' stored open flags: found in the game scene or on a planet, each opens once and
// marks its quest reward as present.
#pragma once

namespace hullcraft {

class SecretFlags {
public:
    // Secret record k (0-9): stored open? Records outside 0-9 are never open.
    static bool isOpen(int record);
    // Stores secret record k as open and its quest reward as present.
    static void markOpen(int record);
};

}  // namespace hullcraft
