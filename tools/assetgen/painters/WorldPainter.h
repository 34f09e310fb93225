// One door to every named world and place (BodyPainter's worlds and PlacePainter's places), for the
// planet list icons, the drifting planets and anything else that shows a world by name.
#pragma once

#include "assetgen/painters/Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

class WorldPainter {
public:
    static bool knows(const std::string& subject);
    static std::vector<std::string> subjects();
    static void paint(const Canvas& c, const std::string& subject, double x, double y, double w, double h,
                      const std::string& seed);
};

}  // namespace assetgen
