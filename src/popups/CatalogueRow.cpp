#include "popups/CatalogueRow.h"

#include <algorithm>

#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "popups/PopupWidgets.h"

namespace hullcraft {

namespace {
constexpr engine::Color3B kGradeColour{0, 255, 218};
constexpr engine::Color3B kMoneyColour{255, 177, 74};
}  // namespace

CatalogueRow CatalogueRow::add(engine::Node* container, int rows, int i) {
    CatalogueRow row;
    const float y = centreY(rows, i);
    row.left = engine::Sprite::createWithSpriteFrameName("upgrade_01.png");
    row.left->setPosition(kWidth / 2.0f - 170.0f, y);
    row.left->setName("row_left_" + std::to_string(i));
    container->addChild(row.left);
    row.right = engine::Sprite::createWithSpriteFrameName("upgrade_02.png");
    row.right->setPosition(kWidth / 2.0f + 90.0f, y);
    row.right->setName("row_right_" + std::to_string(i));
    container->addChild(row.right);
    return row;
}

void CatalogueRow::scrollTo(engine::ScrollView* view, int rows, int selection) {
    if (view == nullptr) {
        return;
    }
    const int s = std::clamp(selection, 0, std::max(rows - 1, 0));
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
    PopupWidgets::addLabel(right, PopupWidgets::groupedReal(price), PopupWidgets::displayFont(), 18.0f,
                           {box.width / 2.0f + 140.0f, box.height / 2.0f - 55.0f}, {1.0f, 0.5f}, kMoneyColour);
}

}  // namespace hullcraft
