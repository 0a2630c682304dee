#pragma once

#include <string>
#include <string_view>

// Texts the user typed, repeated in a message or a note.
namespace manning_flow {

// calc::Utf8SequenceLength: the length of the valid UTF-8 sequence at the
// start of `text`, or 0.
std::size_t Utf8SequenceLength(std::string_view text);

// The byte offset of the first invalid UTF-8 sequence, or npos.
std::size_t FindInvalidUtf8(std::string_view text);

// calc::QuotedText, the window's quoting too: `text` in double quotes on one
// line of valid UTF-8, cut after 40 characters with "...".
std::string QuoteUserText(std::string_view text);

// The characters a terminal shows for a UTF-8 text: one per code point.
std::size_t ShownWidth(std::string_view text);

}  // namespace manning_flow
