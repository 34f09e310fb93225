// Removes the target from its parent, with clean-up.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float progress) override;

protected:
    RemoveSelf() = default;
};

}  // namespace engine
