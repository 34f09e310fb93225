// Small helpers shared by the node tests: picture headers, log capture, and a menu item that
// writes its press steps into a log the way the game's buttons extend them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/services/Log.h"
#include "support/LogCapture.h"
#include "support/TestPictures.h"

namespace node_fixtures {

using testing_support::LogCapture;
using testing_support::pngHeader;

// A button `size` points large that logs "<name> selected", "<name> unselected" and "<name> fired".
class ProbeItem : public engine::MenuItemSprite {
public:
    static ProbeItem* create(std::vector<std::string>* log, const std::string& name,
                             engine::Size size = {100.0f, 50.0f}) {
        auto* item = new ProbeItem();
        item->autorelease();
        item->m_log = log;
        item->m_name = name;
        engine::Node* image = engine::Node::create();
        image->setContentSize(size);
        item->setNormalImage(image);
        item->setCallback([log, name](engine::MenuItemSprite*) { log->push_back(name + " fired"); });
        return item;
    }
    void selected() override {
        MenuItemSprite::selected();
        m_log->push_back(m_name + " selected");
    }
    void unselected() override {
        MenuItemSprite::unselected();
        m_log->push_back(m_name + " unselected");
    }

private:
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
};

// A layer that logs the fingers it is asked about and claims them, swallowing when told to.
struct Listener : engine::Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    static Listener* create(std::vector<std::string>* log, const std::string& name, int priority, bool swallow) {
        auto* l = new Listener();
        l->autorelease();
        l->log = log;
        l->name = name;
        l->enableSingleTouch(priority, swallow);
        return l;
    }
    bool onTouchBegan(engine::Touch*) override {
        log->push_back(name + " began");
        return true;
    }
};

}  // namespace node_fixtures
