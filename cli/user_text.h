#pragma once

#include <string>
#include <string_view>

// Texts the user typed, repeated in a message or a note.
namespace manning_flow {

// The length of the valid UTF-8 sequence at the start of `text`, or 0 when it
// does not start with one (a stray continuation byte, an overlong form, a
// surrogate, a sequence cut short, or a byte that never occurs in UTF-8).
std::size_t Utf8SequenceLength(std::string_view text);

// The byte offset of the first invalid UTF-8 sequence, or npos.
std::size_t FindInvalidUtf8(std::string_view text);

// `text` in double quotes, safe to put inside any message, JSON string or CSV
// cell: a quote or a backslash gets a backslash before it, and a control
// character or a byte of no valid UTF-8 sequence is written as \xNN, so the
// message is valid UTF-8 on one line whatever was typed. A text longer than
// 40 characters is cut there and ends in "...".
std::string QuoteUserText(std::string_view text);

// The characters a terminal shows for a UTF-8 text: one per code point.
std::size_t ShownWidth(std::string_view text);

}  // namespace manning_flow
