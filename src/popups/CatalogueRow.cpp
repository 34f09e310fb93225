/*
 * Builds the two-panel rows of the lists and fills them with pictures and labels. The static
 * builders create the left and right sprites, add them to the caller's container and return a
 * small struct that only points at them. The member functions then hang their content on those
 * panels, so they need a row that came from a builder: a default-made row has null pointers.
 */
#include "popups/CatalogueRow.h"

#include <algorithm>

#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "popups/PopupWidgets.h"

namespace hullcraft {

namespace {
constexpr engine::Color3B kGradeColour{0, 255, 218};
constexpr engine::Color3B kMoneyColour{255, 177, 74};
constexpr float kDrawnWider = 1.04f;  // the widest a text is drawn over its 1:1 measure

// Both panels about the line x = `middle`, their names (when given) set before they are added.
CatalogueRow addPanels(engine::Node* container, float middle, float y, const std::string& leftName,
                       const std::string& rightName) {
    CatalogueRow row;
    row.left = engine::Sprite::createWithSpriteFrameName(CatalogueRow::kLeftImage);
    row.left->setPosition(middle + CatalogueRow::kLeftOffset, y);
    if (!leftName.empty()) {
        row.left->setName(leftName);
    }
    container->addChild(row.left);
    row.right = engine::Sprite::createWithSpriteFrameName(CatalogueRow::kRightImage);
    row.right->setPosition(middle + CatalogueRow::kRightOffset, y);
    if (!rightName.empty()) {
        row.right->setName(rightName);
    }
    container->addChild(row.right);
    return row;
}

}  // namespace

CatalogueRow CatalogueRow::add(engine::Node* container, int rows, int i) {
    // Row 0 is the highest. With 3 rows the container is 510 high and the centres lie at 425, 255
    // and 85. The middle is 280, so the panels are centred at x = 110 and x = 370.
    return addPanels(container, kWidth / 2.0f, centreY(rows, i), "row_left_" + std::to_string(i),
                     "row_right_" + std::to_string(i));
}

CatalogueRow CatalogueRow::add(engine::Node* container, float y) {
    return addPanels(container, container->getContentSize().width / 2.0f, y, {}, {});
}

CatalogueRow CatalogueRow::addResourceBars(engine::Node* container, float y, const std::string& icon) {
    CatalogueRow row;
    row.left = engine::Sprite::createWithSpriteFrameName("popup_r_bar_01.png");
    row.left->setPosition(kWidth / 2.0f - 218.0f, y);
    container->addChild(row.left);
    if (!icon.empty()) {
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(icon);
        picture->setPosition(row.left->getContentSize().width / 2.0f, row.left->getContentSize().height / 2.0f);
        row.left->addChild(picture);
    }
    row.right = engine::Sprite::createWithSpriteFrameName("popup_r_bar_02.png");
    row.right->setPosition(kWidth / 2.0f + 48.0f, y);
    container->addChild(row.right);
    return row;
}

void CatalogueRow::fitToWidth(engine::Node* node, float width) {
    // Measured 1:1; in a small window whole pixel font sizes draw a text a few percent wider.
    const float natural = node->getContentSize().width * kDrawnWider;
    // Example: a label measuring 300 counts as 312, so for a width of 240 the scale becomes about
    // 0.77. Any scale set on the node before is replaced, not multiplied.
    if (natural > width && natural > 0.0f) {
        node->setScale(width / natural);
    }
}

void CatalogueRow::scrollTo(engine::ScrollView* view, int rows, int selection) {
    if (view == nullptr) {
        return;
    }
    // The inner max keeps the upper bound at 0 for an empty list, because std::clamp needs its low
    // bound to be no greater than its high one.
    const int s = std::clamp(selection, 0, std::max(rows - 1, 0));
    // This puts the top edge of the selected row at height kSelectionTop in the view. With 10 rows
    // and s = 3, that edge lies at 1700 - 510 = 1190 in the container and the offset is 510 - 1060
    // = -550, which gives 640.
    view->setContentOffset({0.0f, static_cast<float>(s) * kHeight - (containerHeight(rows) - kSelectionTop)});
}

void CatalogueRow::addGrade(int grade, bool big) const {
    const engine::Size box = left->getContentSize();
    if (big) {
        PopupWidgets::addLabel(left, std::to_string(grade), PopupWidgets::displayFont(), 70.0f,
                               {box.width / 2.0f, box.height / 2.0f}, {0.5f, 0.5f}, kGradeColour);
    } else {
        PopupWidgets::addLabel(left, std::to_string(grade), PopupWidgets::displayFont(), 24.0f,
                               {box.width / 2.0f - 40.0f, box.height - 30.0f}, {0.5f, 0.5f}, kGradeColour);
    }
}

void CatalogueRow::addName(const std::string& name, float fontSize) const {
    const engine::Size box = left->getContentSize();
    PopupWidgets::addLabel(left, name, PopupWidgets::textFont(), fontSize, {box.width / 2.0f, 16.0f});
}

void CatalogueRow::addPicture(const std::string& frame) const {
    const engine::Size box = left->getContentSize();
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setPosition(box.width / 2.0f, box.height / 2.0f);
    left->addChild(picture);
}

void CatalogueRow::addPrice(double price) const {
    const engine::Size box = right->getContentSize();
    PopupWidgets::addLabel(right, "$ :", PopupWidgets::displayFont(), 18.0f, {40.0f, box.height / 2.0f - 55.0f},
                           {0.0f, 0.5f}, kMoneyColour);
    // Anchored at its right end, so a longer amount grows leftwards towards the "$ :" and the last
    // digits line up from row to row.
    PopupWidgets::addLabel(right, PopupWidgets::groupedReal(price), PopupWidgets::displayFont(), 18.0f,
                           {box.width / 2.0f + 140.0f, box.height / 2.0f - 55.0f}, {1.0f, 0.5f}, kMoneyColour);
}

}  // namespace hullcraft
