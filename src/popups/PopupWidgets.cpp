/*
 * Assembles small pieces of popup interface from engine nodes and puts stored flags and number
 * formats behind short calls. captioned() relies on addLabel(), which makes, styles and attaches a
 * label in one go, while dialogBoard() returns a sprite with its backing already attached. No
 * state is kept here, so the calls can come in any order. The sprites come back without a parent,
 * and the caller has to place them.
 */
#include "popups/PopupWidgets.h"

#include <algorithm>
#include <cstdio>

#include "content/C_STATIC_CLASS.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "state/NumberStyle.h"
#include "state/PrefsStore.h"

namespace hullcraft::PopupWidgets {

namespace {
constexpr engine::Color4B kBoardPlateColor{14, 18, 38, 255};
constexpr float kBoardPlateInset = 8.0f;  // inside the box's frame and its rounded corners
constexpr int kBoardPlateZ = -5;          // under the texts, over anything drawn behind (the guide at -10)
}  // namespace

// The empty test comes first, so a record without a key never reaches the store.
bool storedFlag(const std::string& key) { return !key.empty() && PrefsStore::init().getBoolForKey(key.c_str()); }

const std::string& displayFont() { return C_STATIC_CLASS::fontList[0]; }

const std::string& textFont() { return C_STATIC_CLASS::fontList[1]; }

engine::Label* addLabel(engine::Node* parent, const std::string& text, const std::string& font, float size,
                        const engine::Vec2& position, const engine::Vec2& anchor, const engine::Color3B& color) {
    engine::Label* label = engine::Label::create(text, font, size);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setColor(color);
    // With a null parent the label comes back unattached, and adding it is left to the caller.
    if (parent != nullptr) {
        parent->addChild(label);
    }
    return label;
}

engine::Sprite* dialogBoard() {
    engine::Sprite* board = engine::Sprite::createWithSpriteFrameName("popup_bg.png");
    const engine::Size box = board->getContentSize();
    // The inset is taken off twice because it applies on both sides: a box 300 wide gets a plate
    // 284 wide, running from 8 to 292.
    engine::LayerColor* plate = engine::LayerColor::create(kBoardPlateColor, box.width - 2.0f * kBoardPlateInset,
                                                           box.height - 2.0f * kBoardPlateInset);
    plate->setPosition(kBoardPlateInset, kBoardPlateInset);
    plate->setName("board_plate");
    board->addChild(plate, kBoardPlateZ);
    return board;
}

engine::Sprite* captioned(const std::string& frame, const std::string& caption, const std::string& font, float size) {
    engine::Sprite* face = engine::Sprite::createWithSpriteFrameName(frame);
    const engine::Size box = face->getContentSize();
    engine::Label* label = addLabel(face, caption, font, size, {box.width / 2.0f, box.height / 2.0f});
    label->setName("caption");
    // A long word in some language shrinks to stay on its button.
    const float room = box.width - 12.0f;
    const float width = label->getContentSize().width;
    // The 12 points of room leave 6 on each side: on a face 100 wide, a caption 110 wide is scaled
    // by 88 / 110 = 0.8. The second test prevents a division by zero for an empty caption on a
    // face narrower than 12.
    if (width > room && width > 0.0f) {
        label->setScale(room / width);
    }
    return face;
}

// With a figure ending at 90 a unit wanted at 100 stays there; with one ending at 120 it moves to
// 124.
float unitX(float wanted, float figureRight) { return std::max(wanted, figureRight + kUnitGap); }

std::string grouped(long long value) { return NumberStyle::whole(value); }

std::string groupedReal(double value) { return NumberStyle::whole(value); }

}  // namespace hullcraft::PopupWidgets
