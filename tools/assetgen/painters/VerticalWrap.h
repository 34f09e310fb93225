// Drawing on a picture that tiles vertically (the scenes stack two copies and scroll them): anything
// reaching over the top or bottom edge is drawn again one picture height away, so no seam shows.
#pragma once

namespace assetgen {

// Calls draw(y) at y, and at y ± height when the shape reaches `reach` past an edge.
template <typename Fn>
void drawWrapped(double y, double reach, double height, Fn draw) {
    draw(y);
    if (y - reach < 0) draw(y + height);
    if (y + reach > height) draw(y - height);
}

}  // namespace assetgen
