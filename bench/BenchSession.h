// The headless session as the benchmarks use it: the generated assets, a store in a fresh
// temporary folder, a standing clock, the frame as the design screen, and frames drawn into the
// draw list (each benchmark says whether the list is kept).
#pragma once

#include <string>

#include "session/HeadlessSession.h"

namespace bench {

inline session::SessionSetup benchSetup() {
    session::SessionSetup setup;
    setup.seed = 20261223;
    setup.clockFollowsFrames = false;
    setup.assetsDir = std::string(HULLCRAFT_BINARY_DIR) + "/assets";
    setup.dataRoot = HULLCRAFT_SOURCE_DIR;
    setup.designIsFrame = true;
    setup.draw = true;
    return setup;
}

}  // namespace bench
