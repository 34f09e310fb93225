/*
 * Both factories hand back an autoreleased handler with empty callbacks, which the caller fills in
 * afterwards.
 */
#include "engine/input/TouchListener.h"

namespace engine {

TouchListener* TouchListener::create() {
    auto* listener = new TouchListener();
    listener->autorelease();
    return listener;
}

TouchesListener* TouchesListener::create() {
    auto* listener = new TouchesListener();
    listener->autorelease();
    return listener;
}

}  // namespace engine
