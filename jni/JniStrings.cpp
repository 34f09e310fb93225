/*
 * Converts in both directions with UTF-16 units as the middle step, copying the characters each
 * time.
 */
#include "jni/JniStrings.h"

#include <cstddef>
#include <limits>

#include "platform/Utf16Text.h"

namespace hullcraft::JniStrings {

// Both functions cast between the two pointer types and rely on this.
static_assert(sizeof(jchar) == sizeof(char16_t), "a Java char is one UTF-16 unit");

jstring newString(JNIEnv* env, const std::string& text) {
    std::u16string units = Utf16Text::fromUtf8(text);
    if (units.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) {
        // Cutting to the largest jsize keeps the cast below from turning negative.
        units.resize(static_cast<std::size_t>(std::numeric_limits<jsize>::max()));
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> toUtf8(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    // Copies into our buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf16Text::toUtf8(units);
}

}  // namespace hullcraft::JniStrings
