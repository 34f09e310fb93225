/*
 * Prints doubles with 17 significant digits, enough to restore the exact value.
 */
#include "support/RecordingHost.h"

#include <cstdio>

namespace testing_support {

std::string RecordingHost::number(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

}  // namespace testing_support
