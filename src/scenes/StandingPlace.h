// Places a figure so that it stands on a point: the bottom of its box at the point's height,
// whatever the figure's own origin is (the guide's art is drawn around its centre).
#pragma once

#include "engine/core/Node.h"

namespace hullcraft {

inline void standAt(engine::Node* figure, const engine::Vec2& feet) {
    figure->setPosition(feet);
    const float below = feet.y - figure->getBoundingBox().getMinY();
    figure->setPosition(feet.x, feet.y + below);
}

}  // namespace hullcraft
