// The device language as the game's number code: English 0, Chinese 1, French 2, Italian 3,
// German 4, Spanish 5, Dutch 6, Russian 7, Korean 8, Japanese 9, Hungarian 10, Portuguese 11,
// Arabic 12. Anything unknown is English.
#pragma once

#include <string>

namespace engine {

class DeviceLanguage {
public:
    enum Code {
        English = 0,
        Chinese = 1,
        French = 2,
        Italian = 3,
        German = 4,
        Spanish = 5,
        Dutch = 6,
        Russian = 7,
        Korean = 8,
        Japanese = 9,
        Hungarian = 10,
        Portuguese = 11,
        Arabic = 12
    };

    // The override if one is set, else what the host reported, else the locale environment
    // (LC_ALL, then LC_MESSAGES, then LANG).
    static int code();
    // A language tag or locale name such as "ko", "ja_JP.UTF-8", "en-US", "C" to its code.
    static int fromLocale(const std::string& locale);
    // `--lang` on the desktop and the tests; a negative value clears it.
    static void setOverride(int code);
    // Android reports the device language through the host; it wins over the environment.
    static void setReported(int code);
};

}  // namespace engine
