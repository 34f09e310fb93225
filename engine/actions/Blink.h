// Blinks the target `times` times over the duration, then restores its visibility.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    Blink(float duration, int times) : ActionInterval(duration), m_times(times > 0 ? times : 1) {}

    int m_times;
    bool m_originalVisible = true;
};

}  // namespace engine
