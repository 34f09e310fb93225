/*
 * Copies frames deeply: after a copy, the text and style pointers of the commands lead into
 * storage the new list holds itself.
 */
#include "engine/core/DrawList.h"

namespace engine {

DrawList::DrawList(const DrawList& other) : m_commands(other.m_commands) { ownTexts(); }

DrawList& DrawList::operator=(const DrawList& other) {
    // Assigning a list to itself would otherwise clear the very texts its commands point at,
    // before ownTexts could copy them.
    if (this != &other) {
        m_commands = other.m_commands;
        m_ownedTexts.clear();
        m_ownedStyles.clear();
        ownTexts();
    }
    return *this;
}

DrawCommand& DrawList::addText(std::string text, const TextStyle& style) {
    DrawCommand& command = add(DrawKind::Text);
    command.text = &m_ownedTexts.emplace_back(std::move(text));
    command.style = &m_ownedStyles.emplace_back(style);
    return command;
}

void DrawList::ownTexts() {
    for (DrawCommand& command : m_commands) {
        if (command.text != nullptr) {
            command.text = &m_ownedTexts.emplace_back(*command.text);
        }
        if (command.style != nullptr) {
            command.style = &m_ownedStyles.emplace_back(*command.style);
        }
    }
}

}  // namespace engine
