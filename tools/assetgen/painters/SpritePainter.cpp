/*
 * Routes a sprite to a painter by its style string and reports in advance how well it will be
 * drawn. paint takes the first painter whose handles accepts the style, and knows asks the same
 * painters without drawing. A new painter therefore has to be added to both, or drawing would
 * disagree with what paint does.
 */
#include "assetgen/painters/SpritePainter.h"

#include "assetgen/painters/AppIconPainter.h"
#include "assetgen/painters/ButtonPainter.h"
#include "assetgen/painters/GirlPainter.h"
#include "assetgen/painters/HelpPagePainter.h"
#include "assetgen/painters/IconPainter.h"
#include "assetgen/painters/MaterialPainter.h"
#include "assetgen/painters/PanelPainter.h"
#include "assetgen/painters/SecretPainter.h"
#include "assetgen/painters/SectionPainter.h"
#include "assetgen/painters/ShipPainter.h"
#include "assetgen/painters/StarfieldPainter.h"
#include "assetgen/painters/UnitPainter.h"
#include "assetgen/painters/WorldPainter.h"

#include <algorithm>

namespace assetgen {

bool SpritePainter::knows(const std::string& style) {
    return style == "girl" || StarfieldPainter::handles(style) || PanelPainter::handles(style) ||
           ButtonPainter::handles(style) || IconPainter::handles(style) || ShipPainter::handles(style) ||
           UnitPainter::handles(style) || HelpPagePainter::handles(style) || AppIconPainter::handles(style) ||
           SectionPainter::handles(style);
}

// The styles here are matched by name, apart from handles, so a new style that pictures named
// things needs its own line. Without one it returns an empty list, and drawing reports Meant
// whatever the subject.
std::vector<std::string> SpritePainter::subjects(const std::string& style) {
    if (style == "icon_planet" || style == "planet") return WorldPainter::subjects();
    if (style == "icon_material") return MaterialPainter::subjects();
    if (style == "icon_secret") return SecretPainter::subjects();
    if (style == "section") return SectionPainter::subjects();
    if (style == "starfield") return StarfieldPainter::subjects();
    return {};
}

Drawing SpritePainter::drawing(const SpriteSpec& sprite) {
    // Has to come before the subject test, because an unknown style also has an empty subject list
    // and would otherwise count as Meant.
    if (!knows(sprite.style)) return Drawing::Placeholder;
    std::vector<std::string> named = subjects(sprite.style);
    if (named.empty()) return Drawing::Meant;
    std::string subject = sprite.attrs.get("subject");
    // An unmatched subject is still painted by the style's own painter; only this answer tells the
    // two cases apart.
    return std::find(named.begin(), named.end(), subject) != named.end() ? Drawing::Meant : Drawing::Generic;
}

bool SpritePainter::paint(const Canvas& canvas, const SpriteSpec& sprite) {
    const std::string& style = sprite.style;
    if (style == "girl")
        GirlPainter::paintFigure(canvas, 0, 0, sprite.width, sprite.height);
    else if (StarfieldPainter::handles(style))
        StarfieldPainter::paint(canvas, sprite);
    else if (PanelPainter::handles(style))
        PanelPainter::paint(canvas, sprite);
    else if (ButtonPainter::handles(style))
        ButtonPainter::paint(canvas, sprite);
    else if (IconPainter::handles(style))
        IconPainter::paint(canvas, sprite);
    else if (ShipPainter::handles(style))
        ShipPainter::paint(canvas, sprite);
    else if (UnitPainter::handles(style))
        UnitPainter::paint(canvas, sprite);
    else if (HelpPagePainter::handles(style))
        HelpPagePainter::paint(canvas, sprite);
    else if (AppIconPainter::handles(style))
        AppIconPainter::paint(canvas, sprite);
    else if (SectionPainter::handles(style))
        SectionPainter::paint(canvas, sprite);
    else {
        // The label is the sprite's text if it has one, otherwise the last part of its name:
        // "ui/shop" becomes "shop", and a name without a slash is used whole.
        std::string label = sprite.attrs.get("text");
        if (label.empty()) {
            label = sprite.name;
            size_t slash = label.rfind('/');
            if (slash != std::string::npos) label = label.substr(slash + 1);
        }
        PanelPainter::placeholder(canvas, label);
        return false;
    }
    return true;
}

}  // namespace assetgen
