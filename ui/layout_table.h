#pragma once

#include <cstdint>
#include <span>

#include "calc/field.h"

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
  // A container whose controls are built when it first comes into view, not
  // with the window.
  kBuiltWhenShown = 1u << 7,
};

// The controls the window's code works with, each kept in its own member of
// Controls (ui/controls.h); the others are only laid out.
enum class Slot : std::uint8_t {
  None,
  ShapeOption,        // by the shape it selects
  CalculationOption,  // by the calculation it selects
  FormulaBox,
  QuitButton,
  CalculateButton,
  Sketch,        // the picture box of a shape, holding its fields
  FormulaPanel,  // by the shape whose formulas it shows
  PointGrid,     // the frame of the irregular section's coordinates
  PointButton,   // by point, from 0
  Field,         // a text box that shows a field of the sheet
};

struct Place {
  Slot slot = Slot::None;
  int index = 0;           // in the array of its slot
  calc::FieldRef field{};  // the field a Slot::Field box shows
};
constexpr Place In(Slot slot, int index = 0) { return {slot, index, {}}; }
constexpr Place Shows(calc::FieldRef field) { return {Slot::Field, 0, field}; }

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
  // The caption, or the picture's resource path. A box that shows a field has
  // none: its text is the sheet's.
  const char* caption;
  unsigned flags;
  int tab;  // place in the window's tab order
  Place place = {};
  // The label that captions a text box, by objectName: its buddy, and what
  // assistive technology names the box.
  const char* label = nullptr;
  // What assistive technology names a text box that no label captions.
  const char* spoken = nullptr;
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
// coordinate cells.
std::span<const ControlRow> PointGridControls();
// The five formula panels' sketches, captions and formulas.
std::span<const ControlRow> FormulaPanelControls();

// Every control, containers before what they contain.
std::span<const ControlRow> AllControls();
// The controls the window is built with: all but those that a container built
// when shown holds.
std::span<const ControlRow> StartControls();
// The controls that the container of that name holds.
std::span<const ControlRow> ControlsHeldBy(const char* container);

}  // namespace ui
