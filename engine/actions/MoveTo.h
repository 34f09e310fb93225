// Moves the target in a straight line to a position: a MoveBy whose offset is worked out when the
// action starts, from wherever the target is then.
#pragma once

#include "engine/actions/MoveBy.h"
#include "engine/core/Geometry.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

protected:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2{}), m_end(position) {}

    Vec2 m_end;
};

}  // namespace engine
