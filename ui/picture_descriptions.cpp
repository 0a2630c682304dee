/*
 * Holds a title and a description in words for the window's pictures, so that what a drawing shows
 * can also be told as text. The entries sit in one constant table, keyed by the picture's object
 * name with its index, and can be read as a whole or looked up one at a time. Both ways lead into
 * the same static table, so callers own nothing and the results stay valid for the whole run. A
 * renamed picture needs the same change in its key, or the lookup no longer finds it.
 */
#include "ui/picture_descriptions.h"

#include <cstring>

namespace ui {
namespace {

// Each sketch's fields lie on its drawing beside what they measure; the words
// say what is drawn, the fields name themselves.
constexpr PictureDescription kPictures[] = {
    {"picShape(0)", "Rectangular section",
     "Sketch of a channel with vertical walls and a flat bed, water up to the depth. "
     "Arrows mark the depth and the bottom width."},
    {"picShape(1)", "Triangular section",
     "Sketch of a V-shaped channel, water up to the depth. An arrow marks the depth; a slope "
     "triangle on the right bank shows the side slope as horizontal distance per 1 of height."},
    {"picShape(2)", "Trapezoidal section",
     "Sketch of a channel with a flat bed and sloping banks, water up to the depth. Arrows mark "
     "the depth and the bottom width; a slope triangle on the right bank shows the side slope "
     "as horizontal distance per 1 of height."},
    {"picShape(3)", "Circular section",
     "Sketch of a pipe set in the ground, partly full of water. Arrows mark the diameter on the "
     "left and the depth of water on the right."},
    {"picShape(4)", "Parabolic section",
     "Sketch of a channel shaped as a parabola, water up to the depth. Arrows mark the top width "
     "from bank to bank and the depth."},
    {"picShape(5)", "Irregular section",
     "Sketch of a natural channel whose ground line runs through seven surveyed points, "
     "numbered 1 to 7 from left to right, point 4 the lowest, water up to the depth. "
     "A button beside each point selects its distance in the grid."},
    {"picEquations(0)", "Rectangular section, lettered",
     "Sketch of a rectangular channel lettered for the formulas: T across the top from bank to "
     "bank, y the depth of water, b the bottom width."},
    {"picEquations(6)", "Triangular section, lettered",
     "Sketch of a V-shaped channel lettered for the formulas: T across the water surface, y the "
     "depth from the vertex, z on a slope triangle on the right bank."},
    {"picEquations(2)", "Trapezoidal section, lettered",
     "Sketch of a trapezoidal channel lettered for the formulas: T across the water surface, y "
     "the depth, b the bottom width, z1 and z2 the side slopes of the left and right banks."},
    {"picEquations(3)", "Circular section, lettered",
     "Sketch of a partly full pipe lettered for the formulas: d the diameter, T the width of the "
     "water surface, y the depth, theta the angle at the centre between the radii to the ends of "
     "the water surface."},
    {"picEquations(4)", "Parabolic section, lettered",
     "Sketch of a parabolic channel lettered for the formulas: T across the water surface, y the "
     "depth from the lowest point."},
    {"Picture1", "Rain", "Picture of raindrops falling on grass, with soil below the ground line."},
    {"Picture2", "Stream",
     "Picture of a small stream winding through grassland and passing a concrete drop structure "
     "into a pool."},
};

}  // namespace

std::span<const PictureDescription> PictureDescriptions() { return kPictures; }

// Walks the table and compares names by content, so the caller's string need not be the same
// pointer, but it has to match exactly, index and case included. The index is part of the name and
// not a position: "picEquations(6)" finds the lettered triangular section, while "picEquations(1)"
// has no entry and gives nullptr. Callers have to check for that. The argument itself must not be
// null, because std::strcmp reads it.
const PictureDescription* DescriptionOf(const char* picture) {
  for (const PictureDescription& p : kPictures) {
    if (std::strcmp(p.picture, picture) == 0) return &p;
  }
  return nullptr;
}

}  // namespace ui
