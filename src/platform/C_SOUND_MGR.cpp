/*
 * Passes sound and vibration requests to the engine, filtered by three switches from the
 * preferences store. The play methods and vibrate() call setIsSound() first and then test their
 * own switch; a request made while it is off is dropped, not kept for later. init() has to run
 * before getInstance() gives an object.
 */
#include "platform/C_SOUND_MGR.h"

#include "engine/services/AudioEngine.h"
#include "engine/services/SystemServices.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {

namespace {

C_SOUND_MGR* s_pInstance = nullptr;

}  // namespace

void C_SOUND_MGR::init() {
    if (s_pInstance == nullptr) {
        s_pInstance = new C_SOUND_MGR();
    }
}

C_SOUND_MGR* C_SOUND_MGR::getInstance() { return s_pInstance; }

void C_SOUND_MGR::release() {
    delete s_pInstance;
    // Cleared so that getInstance() and playEfsoundIfReady() do not use the deleted object, and so
    // that init() can create a new one.
    s_pInstance = nullptr;
}

void C_SOUND_MGR::playEfsoundIfReady(const std::string& path) {
    if (s_pInstance != nullptr) {
        s_pInstance->playEfsound(path);
    }
}

C_SOUND_MGR::C_SOUND_MGR() {
    // The store has to exist before the switches are read from it.
    PrefsStore::init();
    setIsSound();
}

void C_SOUND_MGR::setIsSound() {
    PrefsStore& prefs = PrefsStore::init();
    m_bBgsound = prefs.getBoolForKey(FixedKeys::kBgSound);
    m_bEffectsound = prefs.getBoolForKey(FixedKeys::kEffectSound);
    m_bVibrate = prefs.getBoolForKey(FixedKeys::kVibrate);
}

void C_SOUND_MGR::preloadBgsound(const std::string& path) { engine::audio().preloadMusic(path); }

void C_SOUND_MGR::preloadEfsound(const std::string& path) { engine::audio().preloadEffect(path); }

void C_SOUND_MGR::playBgsound(const std::string& path) { playBgsound(path, false); }

void C_SOUND_MGR::playBgsound(const std::string& path, bool flag) {
    setIsSound();
    // The switch only decides whether new music starts; music already playing goes on until
    // stopBgsound().
    if (m_bBgsound) {
        engine::audio().playMusic(path, flag);
    }
}

void C_SOUND_MGR::playEfsound(const std::string& path) { playEfsound(path, false); }

void C_SOUND_MGR::playEfsound(const std::string& path, bool loop) {
    setIsSound();
    if (m_bEffectsound) {
        engine::audio().playEffect(path, loop);
    }
}

void C_SOUND_MGR::stopBgsound() { stopBgsound(false); }

void C_SOUND_MGR::stopBgsound(bool release) { engine::audio().stopMusic(release); }

void C_SOUND_MGR::stopAllEfsound() { engine::audio().stopAllEffects(); }

void C_SOUND_MGR::vibrate(int64_t milliseconds) {
    setIsSound();
    if (m_bVibrate && milliseconds > 0) {
        engine::systemServices().vibrate(milliseconds);
    }
}

}  // namespace hullcraft
