// Java strings to and from the game's UTF-8 texts, through UTF-16 so that any text (emoji,
// malformed bytes) crosses intact or with U+FFFD, never as modified UTF-8 the VM may reject.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace hullcraft::JniStrings {

// A new local reference the caller deletes; nullptr (with an exception pending) when out of memory.
jstring newString(JNIEnv* env, const std::string& text);
// The text of `text`; nothing for a null reference.
std::optional<std::string> toUtf8(JNIEnv* env, jstring text);

}  // namespace hullcraft::JniStrings
