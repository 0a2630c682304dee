#pragma once

#include <cstdint>
#include <string>

#include "hydraulics/channel_shape.h"

namespace calc {

// What a field shows the user: a given quantity, a found one, or one the
// chosen calculation does not use (its text is kept but cannot be seen).
enum class FieldState { Input, Result, Inactive };

// The field arrays of the sheet, named like the text boxes that show them.
enum class FieldArray { Text1, txtDepth, txtWidth, Text2, txtX, txtY };

// One field of the sheet: an array and an index into it, written like the
// window's control, `txtDepth(3)`.
struct FieldRef {
  FieldArray array;
  int index;

  friend constexpr bool operator==(FieldRef, FieldRef) = default;
};

// The first and last index of each array. The point grid counts its points
// from 1: row 0 of the grid holds captions, which are not fields.
struct IndexRange {
  int first;
  int last;
};
constexpr IndexRange IndexRangeOf(FieldArray array) {
  switch (array) {
    case FieldArray::Text1:
      return {0, 6};
    case FieldArray::txtDepth:
    case FieldArray::txtWidth:
    case FieldArray::Text2:
      return {0, 5};
    case FieldArray::txtX:
    case FieldArray::txtY:
      return {1, 7};
  }
  return {0, -1};
}

constexpr bool IsValid(FieldRef field) {
  const IndexRange range = IndexRangeOf(field.array);
  return field.index >= range.first && field.index <= range.last;
}

// Text1(0..6): area, wetted perimeter, hydraulic radius, slope (%), n,
// velocity, discharge.
constexpr FieldRef Text1(int i) { return {FieldArray::Text1, i}; }
// Per shape: depth, the width (bottom width, diameter or top width) and the
// side slope.
constexpr FieldRef txtDepth(int i) { return {FieldArray::txtDepth, i}; }
constexpr FieldRef txtWidth(int i) { return {FieldArray::txtWidth, i}; }
constexpr FieldRef Text2(int i) { return {FieldArray::Text2, i}; }
// The surveyed points of the irregular section, 1 to 7.
constexpr FieldRef txtX(int i) { return {FieldArray::txtX, i}; }
constexpr FieldRef txtY(int i) { return {FieldArray::txtY, i}; }

// Every field array, in the order the sheet keeps them.
inline constexpr FieldArray kFieldArrays[] = {FieldArray::Text1,    FieldArray::txtDepth,
                                              FieldArray::txtWidth, FieldArray::Text2,
                                              FieldArray::txtX,     FieldArray::txtY};

constexpr int IndexCount(FieldArray array) {
  return IndexRangeOf(array).last - IndexRangeOf(array).first + 1;
}

// Every field of the sheet.
inline constexpr int kFieldCount = [] {
  int count = 0;
  for (FieldArray array : kFieldArrays) count += IndexCount(array);
  return count;
}();

// The flow quantities by name.
inline constexpr FieldRef kAreaField = Text1(0);
inline constexpr FieldRef kWettedPerimeterField = Text1(1);
inline constexpr FieldRef kHydraulicRadiusField = Text1(2);
inline constexpr FieldRef kSlope = Text1(3);  // in percent
inline constexpr FieldRef kManningN = Text1(4);
inline constexpr FieldRef kVelocity = Text1(5);
inline constexpr FieldRef kDischarge = Text1(6);

// The field's name as the window names its control: "txtDepth(3)".
std::string FieldName(FieldRef field);

constexpr FieldRef txtDepth(ChannelShape shape) { return txtDepth(static_cast<int>(shape)); }
constexpr FieldRef txtWidth(ChannelShape shape) { return txtWidth(static_cast<int>(shape)); }
constexpr FieldRef Text2(ChannelShape shape) { return Text2(static_cast<int>(shape)); }

}  // namespace calc
