/*
 * Picks the painter that draws a sprite, going by the style name in its spec. Both methods ask the
 * painters in turn; paint hands canvas and spec to the first that accepts the style, while knows
 * only reports whether one does. A painter added to one chain has to be added to the other.
 */
#include "SpritePainter.h"

#include "ButtonPainter.h"
#include "GirlPainter.h"
#include "HelpPagePainter.h"
#include "IconPainter.h"
#include "PanelPainter.h"
#include "ShipPainter.h"
#include "StarfieldPainter.h"
#include "UnitPainter.h"

namespace assetgen {

bool SpritePainter::knows(const std::string& style)
{
    return style == "girl" || StarfieldPainter::handles(style) || PanelPainter::handles(style) ||
           ButtonPainter::handles(style) || IconPainter::handles(style) || ShipPainter::handles(style) ||
           UnitPainter::handles(style) || HelpPagePainter::handles(style);
}

bool SpritePainter::paint(const Canvas& canvas, const SpriteSpec& spec)
{
    const std::string& style = spec.style;
    if (style == "girl")
        GirlPainter::paintFigure(canvas, 0, 0, spec.width, spec.height);
    else if (StarfieldPainter::handles(style))
        StarfieldPainter::paint(canvas, spec);
    else if (PanelPainter::handles(style))
        PanelPainter::paint(canvas, spec);
    else if (ButtonPainter::handles(style))
        ButtonPainter::paint(canvas, spec);
    else if (IconPainter::handles(style))
        IconPainter::paint(canvas, spec);
    else if (ShipPainter::handles(style))
        ShipPainter::paint(canvas, spec);
    else if (UnitPainter::handles(style))
        UnitPainter::paint(canvas, spec);
    else if (HelpPagePainter::handles(style))
        HelpPagePainter::paint(canvas, spec);
    else {
        // A style without a painter still gets a picture: a placeholder labelled with the text
        // attribute or, failing that, the last part of the name, so "ui/shop/buy.png" becomes
        // "buy.png".
        std::string label = spec.attrs.get("text");
        if (label.empty()) {
            label = spec.name;
            size_t slash = label.rfind('/');
            if (slash != std::string::npos)
                label = label.substr(slash + 1);
        }
        PanelPainter::placeholder(canvas, label);
        // False means a placeholder was drawn, not that the canvas was left blank.
        return false;
    }
    return true;
}

}  // namespace assetgen
