/*
 * Sends each request for a named subject to BodyPainter or PlacePainter, whichever knows it.
 */
#include "assetgen/painters/WorldPainter.h"

#include "assetgen/painters/BodyPainter.h"
#include "assetgen/painters/PlacePainter.h"

namespace assetgen {

bool WorldPainter::knows(const std::string& subject) {
    return BodyPainter::knows(subject) || PlacePainter::knows(subject);
}

std::vector<std::string> WorldPainter::subjects() {
    std::vector<std::string> out = BodyPainter::subjects();
    for (auto& s : PlacePainter::subjects())
        out.push_back(std::move(s));
    return out;
}

void WorldPainter::paint(const Canvas& c, const std::string& subject, double x, double y, double w, double h,
                         const std::string& seed) {
    // BodyPainter wins if both know a name. Whatever it doesn't know goes to PlacePainter
    // unchecked, so callers should ask knows() first.
    if (BodyPainter::knows(subject))
        BodyPainter::paint(c, subject, x, y, w, h, seed);
    else
        PlacePainter::paint(c, subject, x, y, w, h, seed);
}

}  // namespace assetgen
