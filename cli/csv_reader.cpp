#include "cli/csv_reader.h"

#include "cli/user_text.h"

namespace manning_flow {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Steps over one line end, CRLF, LF or a lone CR.
std::size_t SkipLineEnd(std::string_view text, std::size_t at) {
  if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
  return at + 1;
}

// A row with no text in any cell: a blank line, or ",,," as spreadsheets
// write an empty row.
bool IsBlank(const CsvRow& row) {
  for (const std::string& cell : row.cells) {
    if (!cell.empty()) return false;
  }
  return true;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::variant<std::vector<CsvRow>, CsvError> Read() {
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
      at_ = kByteOrderMark.size();
    }
    std::vector<CsvRow> rows;
    while (at_ < text_.size()) {
      CsvRow row{row_, {}};
      for (;;) {
        const std::size_t cell_start = at_;
        std::string cell;
        if (at_ < text_.size() && text_[at_] == '"') {
          if (!ReadQuoted(cell, row)) return error_;
        } else {
          while (at_ < text_.size() && text_[at_] != ',' && !IsLineEnd(text_[at_])) {
            if (text_[at_] == '"') {
              return Fail(row, row.cells.size() + 1,
                          "a quote inside a cell that does not start with one");
            }
            ++at_;
          }
          cell = text_.substr(cell_start, at_ - cell_start);
        }
        if (const std::size_t bad = FindInvalidUtf8(cell); bad != std::string_view::npos) {
          return Fail(row, row.cells.size() + 1,
                      "the text is not valid UTF-8 (byte " + std::to_string(bad + 1) +
                          " of the cell); save the file as UTF-8");
        }
        row.cells.push_back(std::move(cell));
        if (at_ < text_.size() && text_[at_] == ',') {
          ++at_;
          continue;
        }
        break;
      }
      if (at_ < text_.size()) at_ = SkipLineEnd(text_, at_);
      ++row_;
      if (!IsBlank(row)) rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  // Reads the quoted cell at `at_` into `cell`, up to the separator or line
  // end after its closing quote.
  bool ReadQuoted(std::string& cell, CsvRow& row) {
    ++at_;
    for (;;) {
      if (at_ >= text_.size()) {
        Fail(row, row.cells.size() + 1, "a quoted cell is not closed before the end of the file");
        return false;
      }
      const char c = text_[at_];
      if (c == '"') {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
          cell += '"';
          at_ += 2;
          continue;
        }
        ++at_;
        break;
      }
      if (IsLineEnd(c)) {
        // A line break inside quotes belongs to the cell, and the row goes on.
        const std::size_t next = SkipLineEnd(text_, at_);
        cell += text_.substr(at_, next - at_);
        at_ = next;
        continue;
      }
      cell += c;
      ++at_;
    }
    if (at_ < text_.size() && text_[at_] != ',' && !IsLineEnd(text_[at_])) {
      Fail(row, row.cells.size() + 1, "text after the closing quote of a cell");
      return false;
    }
    return true;
  }

  CsvError Fail(const CsvRow& row, std::size_t column, std::string message) {
    error_ = {row.number, static_cast<int>(column), std::move(message)};
    return error_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int row_ = 1;
  CsvError error_;
};

}  // namespace

std::variant<std::vector<CsvRow>, CsvError> ReadCsv(std::string_view text) {
  return Reader(text).Read();
}

}  // namespace manning_flow
