#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text the user typed, repeated in a message: the window's faults and its
// "How the inputs were read", and manning-flow's refusals all quote it the
// same short, one-line way, so that a long paste stays a short message.
namespace calc {

// The characters of a text a quote keeps; a longer text ends in "...".
inline constexpr std::size_t kQuotedCharacters = 40;

// The length of the valid UTF-8 sequence at the start of `text`, or 0 when it
// does not start with one (a stray continuation byte, an overlong form, a
// surrogate, a sequence cut short, or a byte that never occurs in UTF-8).
std::size_t Utf8SequenceLength(std::string_view text);

// `text` in double quotes, safe to put inside any message, JSON string or CSV
// cell: a quote or a backslash gets a backslash before it, and a control
// character (a line break among them) or a byte of no valid UTF-8 sequence
// is written as \xNN, so the quote is valid UTF-8 on one line whatever was
// typed. A text longer than kQuotedCharacters characters is cut there and
// ends in "...".
std::string QuotedText(std::string_view text);

}  // namespace calc
