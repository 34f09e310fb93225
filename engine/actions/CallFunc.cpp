#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

void CallFunc::update(float progress) {
    if (m_function) {
        auto function = m_function;  // the call may release this action
        function();
    }
}

}  // namespace engine
