// Clips what a node and its children draw to the node's box, from (0,0) to `size` in node space:
// a ClipPush when the scope opens and the matching ClipPop when it closes. Without a draw list
// (a visit that only updates) it does nothing.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"

namespace engine {

class ClipScope {
public:
    ClipScope(VisitContext& context, const Node& node, const AffineTransform& parentTransform, const Size& size);
    ~ClipScope();

    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    DrawList* m_drawList;
    const Node& m_node;
};

}  // namespace engine
