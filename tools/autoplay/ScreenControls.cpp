/*
 * Looks nodes up by name in the running session and turns label text into numbers, so callers get
 * the figure as displayed; -1 stands for a missing label or one without a number. Actions go
 * through press, which gives the shared Hand a tap or a drag. Nothing is cached, so each call sees
 * the screen as it is then.
 */
#include "ScreenControls.h"

#include <algorithm>

#include "Hand.h"
#include "engine/core/Node.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ScrollView.h"
#include "popups/ManagementPopup.h"
#include "session/HeadlessSession.h"

namespace autoplay {

double ScreenControls::now() const { return m_game.gameSeconds(); }

// True means that the finger got something to do, not that the button was hit: when the node's
// centre is clipped or off the window, the nearest ScrollView above it is dragged and the caller
// has to press again.
bool ScreenControls::press(const engine::Node* node) const {
    if (node == nullptr || !session::HeadlessSession::isShown(node)) {
        return false;
    }
    const engine::Vec2 at = session::HeadlessSession::centre(node);
    const engine::Size win = m_game.winSize();
    const bool onScreen = at.x >= 0 && at.y >= 0 && at.x <= win.width && at.y <= win.height;
    if (onScreen && !engine::ScrollView::clipsPoint(node, at)) {
        m_hand.tap(at);
        return true;
    }
    // Hidden by its list: drag the list until it shows.
    for (const engine::Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (const auto* view = dynamic_cast<const engine::ScrollView*>(up)) {
            const engine::Rect box = view->getViewRectInWorld();
            // One drag covers at most 80% of the list's height, centred on its middle. With a
            // height of 500 and a node 700 below the middle, dy is clamped to 400 and the drag
            // starts 200 below the middle.
            const float reach = box.size.height * 0.8f;
            const float dy = std::clamp(box.getMidY() - at.y, -reach, reach);
            m_hand.drag({box.getMidX(), box.getMidY() - dy / 2.0f}, dy);
            m_hand.wait(6);
            return true;
        }
    }
    return false;
}

bool ScreenControls::pressNamed(const std::string& name) const { return press(m_game.find(name)); }

engine::Node* ScreenControls::shownNamed(const std::string& name) const {
    engine::Node* node = m_game.find(name);
    return session::HeadlessSession::isShown(node) ? node : nullptr;
}

int ScreenControls::labelNumber(const std::string& name) const {
    const auto* label = dynamic_cast<const engine::Label*>(m_game.find(name));
    if (label == nullptr) {
        return -1;
    }
    long long value = 0;
    bool any = false;
    for (char c : label->getString()) {
        if (c >= '0' && c <= '9') {
            // Capped at each digit, so a long figure overflows neither the sum nor the cast to
            // int.
            value = std::min(value * 10 + (c - '0'), 2'000'000'000LL);
            any = true;
        } else if (c != ',' && any) {
            break;
        }
    }
    return any ? static_cast<int>(value) : -1;
}

double ScreenControls::shownMoney() const {
    const auto* label = dynamic_cast<const engine::Label*>(m_game.find("money_label"));
    if (label == nullptr) {
        return -1.0;
    }
    // A double without a cap, so amounts past the int range can still be compared.
    double value = 0.0;
    bool any = false;
    for (char c : label->getString()) {
        if (c >= '0' && c <= '9') {
            value = value * 10.0 + (c - '0');
            any = true;
        } else if (c != ',' && any) {
            break;
        }
    }
    return any ? value : -1.0;
}

bool ScreenControls::popupOpen() const {
    // A popup's own layer is clear; its board is what shows.
    const engine::Node* popup = m_game.find(hullcraft::ManagementPopup::kNodeName);
    return popup != nullptr && popup->isRunning();
}

// Reads the first label on the row's right that starts with a digit. Scale stays 0 until the
// decimal point: "1,250.5" builds 1250, the point sets scale to 0.1, and the 5 adds 0.5. A second
// point ends the figure.
double ScreenControls::rowFigure(int row) const {
    const engine::Node* right = m_game.find(named("row_right_", row));
    if (right == nullptr) {
        return -1.0;
    }
    for (const engine::Node* child : right->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label == nullptr || label->getString().empty()) {
            continue;
        }
        const std::string& text = label->getString();
        if (text[0] < '0' || text[0] > '9') {
            continue;
        }
        double value = 0.0;
        double scale = 0.0;
        for (char c : text) {
            if (c >= '0' && c <= '9') {
                if (scale > 0.0) {
                    value += (c - '0') * scale;
                    scale /= 10.0;
                } else {
                    value = value * 10.0 + (c - '0');
                }
            } else if (c == '.' && scale == 0.0) {
                scale = 0.1;
            } else if (c != ',') {
                break;
            }
        }
        return value;
    }
    return -1.0;
}

bool ScreenControls::rowSays(int row, const std::string& words) const {
    const engine::Node* right = m_game.find(named("row_right_", row));
    if (right == nullptr) {
        return false;
    }
    for (const engine::Node* child : right->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label != nullptr && label->getString().rfind(words, 0) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace autoplay
