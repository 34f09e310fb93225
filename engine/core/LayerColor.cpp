/*
 * Fills a layer's box with one colour, held as the node's ordinary colour and opacity so that the
 * usual setters can change it later.
 */
#include "engine/core/LayerColor.h"

namespace engine {

// Opacity 0 means draw adds nothing until the opacity is raised.
LayerColor* LayerColor::create() { return create(Color4B{0, 0, 0, 0}); }

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor(color);
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

LayerColor::LayerColor(const Color4B& color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(VisitContext& context, const AffineTransform& transform) {
    // Children are still drawn, since Node::visit walks them itself.
    if (context.drawList == nullptr || getDisplayedOpacity() == 0) {
        return;
    }
    addBoxCommand(*context.drawList, DrawKind::SolidRect, transform);
}

}  // namespace engine
