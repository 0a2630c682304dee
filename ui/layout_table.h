#pragma once

#include <span>
#include <vector>

namespace ui {

enum class ControlKind {
  Frame,
  PictureBox,
  TextBox,
  Label,
  OptionButton,
  CheckBox,
  CommandButton,
  Formula,  // a typeset formula; the caption is its resource path
};

// What a row of the layout says beyond kind, place and caption.
enum ControlFlag : unsigned {
  kBold = 1u << 0,
  kTransparent = 1u << 1,     // a label that lets the sketch behind it show through
  kCentred = 1u << 2,         // a label whose lines are centred
  kHidden = 1u << 3,          // exists and holds its text, but is never shown
  kNoBorder = 1u << 4,        // a picture box drawn without its sunken border
  kCaptionCell = 1u << 5,     // a caption in the point grid: button-face background
  kCoordinateCell = 1u << 6,  // a point's coordinate: title-bar text background
};

// One control of the window. Places and sizes are in twips, measured from
// the top-left corner of the container's inner area.
struct ControlRow {
  ControlKind kind;
  const char* name;       // the objectName, with its index: "txtDepth(3)"
  const char* container;  // objectName of the container; nullptr for the window
  int left;
  int top;
  int width;
  int height;
  const char* caption;  // caption, default text, or the picture's resource path
  unsigned flags;
  int tab;  // place in the window's tab order
};

inline constexpr int kTwipsPerPixel = 15;
constexpr int Pixels(int twips) {
  return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}

// The main area, the decorative pictures and the formula panels.
std::span<const ControlRow> MainAreaControls();
// The six sketches' fields, captions and point buttons.
std::span<const ControlRow> SketchControls();
// The point grid of the irregular section: captions, point numbers and the
// fourteen coordinate cells.
std::vector<ControlRow> PointGridControls();
// The five formula panels' sketches, captions and formulas.
std::span<const ControlRow> FormulaPanelControls();

// Every control, containers before what they contain.
std::vector<ControlRow> AllControls();

}  // namespace ui
