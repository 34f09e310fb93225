/*
 * Runs a scene change as a scene of its own. onEnter puts step on the scheduler, step adds up time
 * and hands over from the old scene to the new one, and finish gives the new scene to the
 * director. visit draws whichever scene has the stage and lays the colour over it. The flags for
 * exited, entered and finished are shared by step, finish and onExit, so that each hand-over
 * happens once even when the transition is cut short.
 */
#include "engine/core/TransitionFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* inScene, const Color3B& color) {
    auto* transition = new TransitionFade(duration, inScene, color);
    transition->autorelease();
    return transition;
}

// The outgoing scene is whatever the director runs at this moment, so the transition must be built
// before the director moves on. A negative duration becomes zero, and then the first step does the
// whole change.
TransitionFade::TransitionFade(float duration, Scene* inScene, const Color3B& color)
    : m_duration(std::max(duration, 0.0f)),
      m_inScene(inScene),
      m_outScene(Director::getInstance()->getRunningScene()),
      m_color(color) {}

void TransitionFade::onEnter() {
    Scene::onEnter();
    if (m_outScene) {
        m_outScene->onExitTransitionDidStart();
    } else {
        m_outExited = true;
    }
    // The transition drives itself, before the scenes' own timers of the same frame.
    Director::getInstance()->getScheduler().scheduleUpdate(
        this, -1000, [this](float dt) { step(dt); }, false);
}

void TransitionFade::step(float dt) {
    if (m_finished) {
        return;
    }
    m_elapsed += dt;
    const float half = m_duration / 2.0f;
    // The small tolerance lets a sum of float frame times that lands just short of the mark still
    // count. One long frame can pass both marks: with a duration of 0.5, a dt of 0.6 enters the
    // new scene here and finishes below.
    if (!m_inEntered && m_elapsed + 1e-5f >= half) {
        if (m_outScene && !m_outExited) {
            m_outScene->onExit();
            m_outScene->cleanup();
            m_outExited = true;
        }
        if (m_inScene) {
            m_inScene->onEnter();
        }
        m_inEntered = true;
    }
    if (m_elapsed + 1e-5f >= m_duration) {
        finish();
    }
}

void TransitionFade::finish() {
    // Set before the scene is replaced, so that onExit leaves the new scene running instead of
    // exiting it.
    m_finished = true;
    Director::getInstance()->getScheduler().unscheduleUpdate(this);
    if (m_inScene) {
        m_inScene->onEnterTransitionDidFinish();
        Director::getInstance()->replaceScene(m_inScene.get());
    }
}

void TransitionFade::onExit() {
    Director::getInstance()->getScheduler().unscheduleUpdate(this);
    // Before the half-way point step has not exited the old scene yet, so it is done here.
    if (m_outScene && !m_outExited) {
        m_outScene->onExit();
        m_outScene->cleanup();
        m_outExited = true;
    }
    // Replaced before the end: the new scene never fully arrived.
    if (!m_finished && m_inEntered && m_inScene) {
        m_inScene->onExit();
        m_inScene->cleanup();
    }
    Scene::onExit();
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    m_outScene.reset();
}

void TransitionFade::visit(VisitContext& context, const AffineTransform& parentTransform) {
    const float half = m_duration / 2.0f;
    Scene* shown = m_inEntered ? m_inScene.get() : m_outScene.get();
    if (shown != nullptr) {
        shown->visit(context, parentTransform);
    }
    float cover = 1.0f;  // how much of the colour lies over the scene
    // With a duration of 1, half is 0.5: at 0.25 seconds cover is 0.5 on the way in, at 0.75 it is
    // 0.5 on the way out, an alpha of 128. A zero duration skips the division and keeps full
    // cover.
    if (half > 0.0f) {
        cover = m_inEntered ? 1.0f - std::clamp((m_elapsed - half) / half, 0.0f, 1.0f)
                            : std::clamp(m_elapsed / half, 0.0f, 1.0f);
    }
    if (context.drawList != nullptr && cover > 0.0f) {
        DrawCommand& command = context.drawList->add(DrawKind::SolidRect);
        command.transform = parentTransform;
        command.size = Director::getInstance()->getWinSize();
        command.color = {m_color.r, m_color.g, m_color.b, static_cast<uint8_t>(std::lround(cover * 255.0f))};
        command.node = this;
    }
}

}  // namespace engine
