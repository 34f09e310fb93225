// A layer filled with one colour (dialog shades, fades).
#pragma once

#include "engine/core/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    void draw(VisitContext& context, const AffineTransform& transform) override;

protected:
    explicit LayerColor(const Color4B& color);
};

}  // namespace engine
