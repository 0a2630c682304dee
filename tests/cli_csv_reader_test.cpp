#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "cli/csv_reader.h"
#include "cli/user_text.h"
#include "text/csv_cell.h"

namespace {

using calc::CsvCell;
using manning_flow::ByteSource;
using manning_flow::CsvEnd;
using manning_flow::CsvError;
using manning_flow::CsvRead;
using manning_flow::CsvReader;
using manning_flow::CsvRow;
using manning_flow::ReadCsv;
using manning_flow::TextSource;

using Rows = std::vector<std::pair<int, std::vector<std::string>>>;

// Hands out its text `piece` bytes at a time, as a pipe may, to cross every
// boundary the reader's buffer can have: inside a CRLF, a doubled quote, the
// byte-order mark.
class PieceSource final : public ByteSource {
 public:
  PieceSource(std::string_view text, std::size_t piece) : text_(text), piece_(piece) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t taken = std::min({size, piece_, text_.size()});
    std::memcpy(buffer, text_.data(), taken);
    text_.remove_prefix(taken);
    return taken;
  }

 private:
  std::string_view text_;
  std::size_t piece_;
};

Rows Read(const std::string& text) {
  auto read = ReadCsv(text);
  if (auto* error = std::get_if<CsvError>(&read)) {
    ADD_FAILURE() << "row " << error->row << ", column " << error->column << ": " << error->message;
    return {};
  }
  Rows rows;
  for (const CsvRow& row : std::get<std::vector<CsvRow>>(read)) {
    rows.emplace_back(row.number, row.cells);
  }
  return rows;
}

// What a reader gives, row by row to the end, in one text: "2:a|b" for
// row 2's cells, "2,3!" for a fault at row 2, column 3, a "~" after either
// when the input ended before its line end.
std::string ReadAll(ByteSource& source, manning_flow::RowNumber first_row = 1) {
  CsvReader reader(source, first_row);
  std::string all;
  for (CsvRead read = reader.Next(); !std::holds_alternative<CsvEnd>(read); read = reader.Next()) {
    if (!all.empty()) all += ' ';
    if (const auto* row = std::get_if<CsvRow>(&read)) {
      all += std::to_string(row->number) + ':';
      for (std::size_t i = 0; i < row->cells.size(); ++i) all += (i ? "|" : "") + row->cells[i];
      if (!row->line_ended) all += '~';
    } else {
      const CsvError& error = std::get<CsvError>(read);
      all += std::to_string(error.row) + ',' + std::to_string(error.column) + '!';
      if (!error.line_ended) all += '~';
    }
  }
  return all;
}

std::string ReadAll(std::string_view text) {
  TextSource source(text);
  return ReadAll(source);
}

struct ReadCase {
  const char* name;
  std::string text;
  Rows rows;
};

TEST(CsvReader, ReadsTheFilesSpreadsheetsAndEditorsWrite) {
  const ReadCase cases[] = {
      {"LF, last line ended", "a,b\n1,2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"CRLF, last line not ended", "a,b\r\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"lone CR", "a\r1\r", {{1, {"a"}}, {2, {"1"}}}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "a,b\n",
       {{1, {"a", "b"}}}},
      {"empty cells", "a,,b\n,,x\n", {{1, {"a", "", "b"}}, {2, {"", "", "x"}}}},
      {"short row kept short", "a,b,c\n1\n", {{1, {"a", "b", "c"}}, {2, {"1"}}}},
      {"quoted comma, quote and line break",
       "p,q\n\"0,3 1,2\",\"say \"\"hi\"\"\"\n\"two\r\nlines\",x\n",
       {{1, {"p", "q"}}, {2, {"0,3 1,2", "say \"hi\""}}, {3, {"two\r\nlines", "x"}}}},
      {"empty quoted cell", "\"\",a\n", {{1, {"", "a"}}}},
      {"blank rows left out, still counted", "a\n\n,,\n\"\"\n1\n", {{1, {"a"}}, {5, {"1"}}}},
      {"empty file", "", {}},
      {"only a byte-order mark", "\xEF\xBB\xBF", {}},
      {"valid UTF-8 text",
       "\xC3\xA9,\xE2\x82\xAC,\xF0\x9F\x98\x80\n",
       {{1, {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}}}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.text), c.rows);
    // The same rows whatever pieces the input arrives in.
    for (std::size_t piece : {1, 2, 3}) {
      PieceSource pieces(c.text, piece);
      EXPECT_EQ(ReadAll(pieces), ReadAll(c.text)) << piece << " bytes a piece";
    }
  }
}

TEST(CsvReader, ReadsCellsLongerThanItsBuffer) {
  // Cells across the reader's buffer of 64 KiB, plain and quoted, the
  // quoted one's doubled quote and line break among them.
  const std::string plain(100'000, 'p');
  const std::string quoted = std::string(70'000, 'q') + "\"\"\r\n" + std::string(70'000, 'r');
  std::string text = plain + ",\"" + quoted + "\"\n";
  std::string doubled = quoted;
  doubled.replace(70'000, 2, "\"");
  EXPECT_EQ(Read(text), (Rows{{1, {plain, doubled}}}));
}

TEST(CsvReader, KeepsCellsOfUpToOneMebibyte) {
  const std::string longest(1 << 20, 'x');
  EXPECT_EQ(Read(longest + ",\"" + longest + "\"\n"), (Rows{{1, {longest, longest}}}));
  // One byte more is a fault of its row, plain or quoted, and the rows after
  // it are read on.
  EXPECT_EQ(ReadAll("a\n" + longest + "y\n1\n\"" + longest + "\"\"\"\n2\n"),
            "1:a 2,1! 3:1 4,1! 5:2");
  // A quote left open is named as that, however long the rest of the file.
  const std::string open = "a\n1,\"" + std::string(3 << 20, 'z');
  TextSource source(open);
  CsvReader reader(source);
  reader.Next();
  const CsvRead read = reader.Next();
  ASSERT_TRUE(std::holds_alternative<CsvError>(read));
  EXPECT_EQ(std::get<CsvError>(read).message,
            "a quoted cell is not closed before the end of the file");
  auto other = ReadCsv("a\n" + longest + "y\n");
  ASSERT_TRUE(std::holds_alternative<CsvError>(other));
  EXPECT_EQ(std::get<CsvError>(other).message,
            "a cell of more than 1048576 bytes; no option's value is so long");
}

TEST(CsvReader, ReadsOnAfterARowThatIsNoCsvFromItsLineEnd) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\n1,2\"3,4\n5\n", "1:a 2,2! 3:5"},
      {"a\n\"x\"y,z\r\n6\r\n", "1:a 2,1! 3:6"},
      // A cell that is no UTF-8 leaves its row's cells as they are, so a
      // quoted line break after it is still inside its cell.
      {"a\n\xFF,\"q\nr\"\n7\n", "1:a 2,1! 3:7"},
      {"a\n1\n\"b\n2\n", "1:a 2:1 3,1!~"},
      {"a\n\xE2\x82", "1:a 2,1!~"},
  };
  for (const auto& [text, rows] : cases) {
    EXPECT_EQ(ReadAll(text), rows) << manning_flow::QuoteUserText(text);
  }
}

TEST(CsvReader, TellsALastRowWithoutItsLineEnd) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\n1", "1:a 2:1~"},
      {"a\n1\n", "1:a 2:1"},
      {"a\r\n1\r\n", "1:a 2:1"},
      {"a\r1\r", "1:a 2:1"},
      {"a\n\"1\"", "1:a 2:1~"},
      {"a\n1,", "1:a 2:1|~"},
      // Blank last rows are no cases, ended or not.
      {"a\n1\n,,", "1:a 2:1"},
  };
  for (const auto& [text, rows] : cases) {
    EXPECT_EQ(ReadAll(text), rows) << manning_flow::QuoteUserText(text);
  }
}

TEST(CsvReader, CountsRowsPastTwoToTheThirtyOne) {
  // As if INT_MAX - 1 rows had been read: the blank rows, the good row and
  // the bad one after them are numbered on, in 64 bits.
  TextSource source("\n\n,\n1\n\"open\n");
  const std::string rows = ReadAll(source, INT_MAX - 1);
  EXPECT_EQ(rows, "2147483649:1 2147483650,1!~");
}

struct ErrorCase {
  const char* name;
  std::string text;
  int row;
  int column;
  const char* words;  // a part of the message
};

TEST(CsvReader, RefusesBrokenFilesNamingRowAndColumn) {
  const ErrorCase cases[] = {
      {"quote never closed", "a,b\n1,\"2\n3\n", 2, 2, "not closed"},
      {"text after a closing quote", "a,\"b\"c\n", 1, 2, "after the closing quote"},
      {"quote inside a plain cell", "a\n1,2\"3\n", 2, 2, "quote inside"},
      {"Latin-1 byte", "a,b\n1,caf\xE9\n", 2, 2, "not valid UTF-8"},
      {"stray continuation byte",
       "\x80"
       "a\n",
       1, 1, "not valid UTF-8"},
      {"overlong form", "a,\xC0\xAF\n", 1, 2, "not valid UTF-8"},
      {"surrogate", "a,b,\xED\xA0\x80\n", 1, 3, "not valid UTF-8"},
      {"above U+10FFFF", "\xF4\x90\x80\x80\n", 1, 1, "not valid UTF-8"},
      {"sequence cut short", "a\n\xE2\x82\n", 2, 1, "not valid UTF-8"},
      {"invalid inside quotes", "\"x\xFFy\",b\n", 1, 1, "not valid UTF-8"},
      {"row after a multi-line cell", "\"a\nb\"\n\"c\n", 2, 1, "not closed"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto read = ReadCsv(c.text);
    auto* error = std::get_if<CsvError>(&read);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->row, c.row);
    EXPECT_EQ(error->column, c.column);
    EXPECT_NE(error->message.find(c.words), std::string::npos) << error->message;
  }
}

TEST(CsvReader, CellsWrittenReadBackAsThemselves) {
  const std::vector<std::string> cells = {"plain",  "a,b", "say \"x\"", "two\nlines",
                                          " blank", "",    "\"",        "row 3: n: \"4ft\""};
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + CsvCell(cells[i]);
  EXPECT_EQ(CsvCell("plain"), "plain");
  EXPECT_EQ(CsvCell("say \"x\""), "\"say \"\"x\"\"\"");
  const Rows rows = Read(line + "\r\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].second, cells);
}

TEST(UserText, QuotesAnyTextAsOneLineOfValidUtf8) {
  using manning_flow::QuoteUserText;
  const std::pair<std::string, std::string> cases[] = {
      {"4ft", "\"4ft\""},
      {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
      {"a\nb\tc\x7F", "\"a\\x0Ab\\x09c\\x7F\""},
      {"caf\xE9", "\"caf\\xE9\""},
      {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},
      {std::string(45, 'x'), "\"" + std::string(40, 'x') + "...\""},
  };
  for (const auto& [text, quoted] : cases) {
    EXPECT_EQ(QuoteUserText(text), quoted);
    EXPECT_EQ(manning_flow::FindInvalidUtf8(QuoteUserText(text)), std::string::npos);
  }
}

}  // namespace
