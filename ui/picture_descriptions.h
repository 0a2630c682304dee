#pragma once

#include <span>

namespace ui {

// What a picture box shows, in words, for those who cannot see it: a short
// name and a description of the drawing.
struct PictureDescription {
  const char* picture;  // objectName of the picture box
  const char* name;
  const char* description;
};
std::span<const PictureDescription> PictureDescriptions();

// The description of that picture box; nullptr for one the table lacks.
const PictureDescription* DescriptionOf(const char* picture);

}  // namespace ui
