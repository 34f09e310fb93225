// Small helpers shared by the node tests: picture headers, log capture, and a menu item that
// writes its press steps into a log the way the game's buttons extend them.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/MenuItemSprite.h"
#include "engine/services/Log.h"

namespace node_fixtures {

// The first bytes of a PNG are enough for its size.
inline std::string pngHeader(uint32_t w, uint32_t h) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (uint32_t v : {w, h}) {
        bytes.push_back(static_cast<char>(v >> 24));
        bytes.push_back(static_cast<char>(v >> 16));
        bytes.push_back(static_cast<char>(v >> 8));
        bytes.push_back(static_cast<char>(v));
    }
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

struct LogCapture {
    std::vector<std::string> lines;
    engine::Log::Sink previous;
    LogCapture() {
        previous = engine::Log::setSink([this](engine::LogLevel, const std::string& l) { lines.push_back(l); });
    }
    ~LogCapture() { engine::Log::setSink(previous); }
    size_t countContaining(const std::string& part) const {
        size_t n = 0;
        for (const std::string& line : lines) {
            n += line.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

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

}  // namespace node_fixtures
