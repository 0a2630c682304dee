#pragma once

// The words of the stops that both engines meet in the same way: the section
// geometry's (which both compute by one template) and the words of last
// resort. Each engine keeps its own table; these are the rows they share,
// so that one fault reads the same in the window and in the details. A word
// in braces is filled in by the table that uses it: "{inputs}" names the
// inputs that fix the section.
namespace calc::stop_words {

inline constexpr const char* kAreaTooLarge =
    "The flow area is too large to calculate with: check {inputs}.";
inline constexpr const char* kPerimeterTooLarge =
    "The wetted perimeter is too large to calculate with: check {inputs}.";
inline constexpr const char* kParabolaPerimeterAtZeroDepth =
    "The wetted perimeter of the parabolic section cannot be computed: the depth is 0.";
inline constexpr const char* kPerimeterNotComputed =
    "The wetted perimeter cannot be computed: check {inputs}.";
inline constexpr const char* kRadiusTooLarge =
    "The hydraulic radius is too large to calculate with: check {inputs}.";
inline constexpr const char* kTopWidthTooLarge =
    "The top width is too large to calculate with: check {inputs}.";
inline constexpr const char* kPipeTooLarge =
    "The circular section is too large to calculate with: check the depth and the diameter.";
inline constexpr const char* kPipeDiameterBelowZero =
    "The circular section cannot be computed: the diameter is below 0.";
inline constexpr const char* kPipeDepthBelowZero =
    "The circular section cannot be computed: the depth is below 0.";
inline constexpr const char* kParabolaTooDeep =
    "The parabolic section cannot be computed: the depth is too large for its top width.";
inline constexpr const char* kParabolaWithoutWidth =
    "The parabolic section cannot be computed: its top width is 0.";

// For a stop that no row of either table knows.
inline constexpr const char* kAnyTooLarge =
    "A result is too large to calculate with: check the inputs.";
inline constexpr const char* kAnyOther = "The calculation cannot be completed with these inputs.";

}  // namespace calc::stop_words
