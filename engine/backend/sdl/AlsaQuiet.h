// ALSA prints its own lines on stderr when it finds no sound card ("ALSA lib confmisc.c: cannot find
// card '0'"...), before SDL says the device cannot be opened. The game says it once in its own
// words, so ALSA's lines are silenced. ALSA is not linked: it is reached where SDL loads it.
#pragma once

namespace engine {

class AlsaQuiet {
public:
    // Silences ALSA's error lines for the process; harmless (and does nothing) without ALSA.
    static void silence();
};

}  // namespace engine
