/*
 * Adds a clip command to the draw list on construction and the closing one on destruction, so
 * commands added while the object lives fall between them. Both commands point at the node, which
 * must outlive the scope.
 */
#include "engine/core/ClipScope.h"

#include "engine/core/DrawList.h"

namespace engine {

ClipScope::ClipScope(VisitContext& context, const Node& node, const AffineTransform& parentTransform, const Size& size)
    : m_drawList(context.drawList), m_node(node) {
    if (m_drawList == nullptr) {
        return;
    }
    const AffineTransform transform = parentTransform.concat(node.getNodeToParentTransform());
    DrawCommand& push = m_drawList->add(DrawKind::ClipPush);
    push.transform = transform;
    push.size = size;
    push.clip = transform.applyToRect({0.0f, 0.0f, size.width, size.height});
    push.node = &node;
}

ClipScope::~ClipScope() {
    if (m_drawList != nullptr) {
        m_drawList->add(DrawKind::ClipPop).node = &m_node;
    }
}

}  // namespace engine
