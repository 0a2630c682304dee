#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "cli/csv_reader.h"
#include "cli/user_text.h"
#include "text/csv_cell.h"

namespace {

using calc::CsvCell;
using manning_flow::CsvError;
using manning_flow::CsvRow;
using manning_flow::ReadCsv;

using Rows = std::vector<std::pair<int, std::vector<std::string>>>;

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
  }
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
