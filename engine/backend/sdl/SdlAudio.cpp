/*
 * Plays music and effects through SDL_mixer on a device opened either directly or on a helper
 * thread. Both ways run openDevice and hand its result to adopt, which alone marks the device
 * usable and replays requests kept meanwhile. The helper writes only its result, reason and done
 * flag, so the caches and the playback state stay with the calling thread. Sounds load on first
 * use into caches keyed by path, and a path that fails once is not tried again.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/FileUtils.h"
#include "engine/backend/sdl/AlsaQuiet.h"
#include "engine/services/Log.h"

namespace engine {
namespace {
// Effects that can sound at once: with 32 playing, a 33rd is dropped and playEffect returns 0.
constexpr int kChannels = 32;
}  // namespace

SdlAudio::~SdlAudio() { close(); }

bool SdlAudio::open() {
    if (m_open) {
        return true;
    }
    // A second device must not be opened beside the one under way, so this blocks for that result.
    if (m_opener != nullptr) {
        return waitUntilSettled();
    }
    std::string why;
    const bool opened = openDevice(why);
    adopt(opened, why);
    return opened;
}

void SdlAudio::openInBackground() {
    if (m_open || m_opener != nullptr) {
        return;
    }
    // Reset before the thread exists; afterwards the reset could overwrite the thread's own true.
    m_openerDone.store(false);
    m_opener = SDL_CreateThread(
        [](void* self) -> int {
            auto* audio = static_cast<SdlAudio*>(self);
            audio->m_openerResult = openDevice(audio->m_openerWhy);
            // Stored last with release order, so that when settle reads true with acquire, the
            // result and reason are already visible.
            audio->m_openerDone.store(true, std::memory_order_release);
            return 0;
        },
        "audio-open", this);
    // Without a thread the device is opened here, blocking the caller.
    if (m_opener == nullptr) {
        open();
    }
}

// Blocks until the thread ends and frees its handle. Callers check for null first; a null m_opener
// afterwards means no opening is pending.
void SdlAudio::joinOpener() {
    SDL_WaitThread(m_opener, nullptr);
    m_opener = nullptr;
}

bool SdlAudio::settle() {
    if (m_opener != nullptr && m_openerDone.load(std::memory_order_acquire)) {
        joinOpener();
        adopt(m_openerResult, m_openerWhy);
    }
    return m_open;
}

bool SdlAudio::waitUntilSettled() {
    if (m_opener != nullptr) {
        joinOpener();
        adopt(m_openerResult, m_openerWhy);
    }
    return m_open;
}

// Runs on either thread, so it touches no members. A failure undoes the steps already taken, so a
// later open can start afresh.
bool SdlAudio::openDevice(std::string& why) {
    AlsaQuiet::silence();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    return true;
}

// Runs on the calling thread after the helper is joined. The kept lists are emptied even on
// failure, when their preloads are dropped.
void SdlAudio::adopt(bool opened, const std::string& why) {
    std::vector<std::string> music = std::move(m_laterMusic);
    std::vector<std::string> effects = std::move(m_laterEffects);
    m_laterMusic.clear();
    m_laterEffects.clear();
    if (!opened) {
        noDevice(why.c_str());
        return;
    }
    // Must precede the replay below, because playMusic only records the request while this is
    // false.
    m_open = true;
    Log::info("audio on %s", SDL_GetCurrentAudioDriver() != nullptr ? SDL_GetCurrentAudioDriver() : "?");
    for (const std::string& path : music) {
        this->music(path);
    }
    for (const std::string& path : effects) {
        effect(path);
    }
    if (!m_current.empty()) {
        // playMusic clears m_paused, so the pause is remembered and applied again after the start.
        const bool paused = m_paused;
        // A copy is passed because playMusic assigns and clears m_current while holding its
        // argument by reference.
        playMusic(std::string(m_current), m_currentLoops);
        if (paused) {
            pauseMusic();
        }
    }
}

void SdlAudio::noDevice(const char* why) {
    Log::warningOnce("audio:device", "no sound device found: the game plays without sound");
    Log::debug("audio: %s", why);
}

void SdlAudio::close() {
    if (m_opener != nullptr) {
        joinOpener();
        if (m_openerResult) {
            // Set directly instead of through adopt, so that no kept music starts during shutdown.
            m_open = true;  // opened, so it is closed below
        }
    }
    m_laterMusic.clear();
    m_laterEffects.clear();
    if (!m_open) {
        return;
    }
    // Playback stops before the chunks and music it reads are freed, and those go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : m_effects) {
        Mix_FreeChunk(chunk);
    }
    m_effects.clear();
    for (auto& [path, entry] : m_music) {
        Mix_FreeMusic(entry->music);
    }
    m_music.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

void SdlAudio::markBroken(const std::string& path, const char* why) {
    Log::warningOnce("sound:" + path, "sound %s %s; skipped", path.c_str(), why);
    m_broken.insert(path);
}

bool SdlAudio::readFile(const std::string& path, std::string& bytes) {
    if (m_broken.count(path) != 0) {
        return false;
    }
    auto data = FileUtils::getInstance().getData(path);
    if (!data || data->empty()) {
        markBroken(path, "is missing");
        return false;
    }
    bytes = std::move(*data);
    return true;
}

Mix_Music* SdlAudio::music(const std::string& path) {
    auto it = m_music.find(path);
    if (it != m_music.end()) {
        return it->second->music;
    }
    // Held by pointer so the bytes keep their address when the map rehashes; moving a short string
    // would relocate them under the mixer.
    auto entry = std::make_unique<Music>();
    if (!readFile(path, entry->bytes)) {
        return nullptr;
    }
    // The mixer looks at the bytes to tell the format, whatever the file is called.
    SDL_RWops* stream = SDL_RWFromConstMem(entry->bytes.data(), static_cast<int>(entry->bytes.size()));
    // The 1 hands the stream to the mixer, which closes it, also when loading fails.
    entry->music = stream != nullptr ? Mix_LoadMUS_RW(stream, 1) : nullptr;
    if (entry->music == nullptr) {
        markBroken(path, (std::string("cannot be played: ") + Mix_GetError()).c_str());
        return nullptr;
    }
    Mix_Music* loaded = entry->music;
    m_music.emplace(path, std::move(entry));
    return loaded;
}

Mix_Chunk* SdlAudio::effect(const std::string& path) {
    auto it = m_effects.find(path);
    if (it != m_effects.end()) {
        return it->second;
    }
    // Local bytes suffice here, unlike for music: the chunk holds its own decoded samples.
    std::string bytes;
    if (!readFile(path, bytes)) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (chunk == nullptr) {
        markBroken(path, (std::string("cannot be played: ") + Mix_GetError()).c_str());
        return nullptr;
    }
    m_effects.emplace(path, chunk);
    return chunk;
}

void SdlAudio::preloadMusic(const std::string& path) {
    if (m_open) {
        music(path);
    } else if (m_opener != nullptr) {
        m_laterMusic.push_back(path);
    }
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    m_current = path;
    m_currentLoops = loop;
    m_paused = false;
    // The request stays recorded, so adopt can start it once a device opens.
    if (!m_open) {
        return;
    }
    Mix_Music* track = music(path);
    if (track == nullptr) {
        Mix_HaltMusic();
        m_current.clear();
        return;
    }
    // The mixer plays once for 1 and forever for -1.
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        Log::warningOnce("musicplay:" + path, "music %s does not start: %s", path.c_str(), Mix_GetError());
        m_current.clear();
    }
}

void SdlAudio::stopMusic(bool releaseData) {
    if (m_open) {
        Mix_HaltMusic();
        if (releaseData) {
            auto it = m_music.find(m_current);
            if (it != m_music.end()) {
                // Music is freed before its entry is erased, since the entry owns the bytes it
                // streams from.
                Mix_FreeMusic(it->second->music);
                m_music.erase(it);
            }
        }
    }
    m_current.clear();
    m_paused = false;
}

void SdlAudio::pauseMusic() {
    if (m_current.empty()) {
        return;
    }
    m_paused = true;
    if (m_open) {
        Mix_PauseMusic();
    }
}

void SdlAudio::resumeMusic() {
    if (!m_paused) {
        return;
    }
    m_paused = false;
    if (m_open) {
        Mix_ResumeMusic();
    }
}

bool SdlAudio::isMusicPlaying() const {
    if (m_open) {
        return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
    }
    // With no device this reports what was asked for, so even a track that does not loop counts as
    // playing until stopped or paused.
    return !m_current.empty() && !m_paused;
}

void SdlAudio::preloadEffect(const std::string& path) {
    if (m_open) {
        effect(path);
    } else if (m_opener != nullptr) {
        m_laterEffects.push_back(path);
    }
}

unsigned SdlAudio::playEffect(const std::string& path, bool loop) {
    if (!m_open) {
        return 0;
    }
    Mix_Chunk* chunk = effect(path);
    if (chunk == nullptr) {
        return 0;
    }
    // The last argument counts repeats, so 0 plays once, whereas music takes 1 for that; -1 as
    // channel picks any free one.
    if (Mix_PlayChannel(-1, chunk, loop ? -1 : 0) < 0) {
        Log::debug("no free channel for %s", path.c_str());
        return 0;
    }
    const unsigned id = m_nextEffectId++;
    // 0 means not played, so the counter skips it when it wraps: after 4294967295 comes 1.
    if (m_nextEffectId == 0) {
        m_nextEffectId = 1;
    }
    return id;
}

void SdlAudio::stopAllEffects() {
    if (m_open) {
        Mix_HaltChannel(-1);
    }
}

}  // namespace engine
