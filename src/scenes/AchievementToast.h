// A short notice at the top of the screen that an achievement was earned, for hosts that show
// none of their own: slides in, stays a moment, fades and removes itself.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace hullcraft {

class AchievementToast {
public:
    static constexpr const char* kNodeName = "achievement_toast";
    static constexpr float kSeconds = 3.0f;  // on screen before it fades

    // Adds the toast naming `achievement` on top of `parent`.
    static void show(engine::Node* parent, const std::string& achievement);
};

}  // namespace hullcraft
