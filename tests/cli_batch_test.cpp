#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/csv_reader.h"
#include "cli/output_sink.h"

namespace {

using namespace manning_flow;

// Hands out one line of its text at a time and counts the lines taken: a
// pipe whose writer writes a line at a time.
class LineSource final : public ByteSource {
 public:
  explicit LineSource(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    if (taken_ == lines_.size()) return 0;
    const std::string& line = lines_[taken_++];
    EXPECT_LE(line.size(), size);
    std::memcpy(buffer, line.data(), line.size());
    return line.size();
  }
  std::size_t taken() const { return taken_; }

 private:
  std::vector<std::string> lines_;
  std::size_t taken_ = 0;
};

// A batch of `first_row` and then `rows` solvable rows under its header,
// made as it is read, a row at a time.
class ManyRowsSource final : public ByteSource {
 public:
  ManyRowsSource(std::string first_row, int rows) : next_(std::move(first_row)), left_(rows) {
    next_.insert(0, "shape,width,slope,n,discharge\n");
  }
  std::size_t Read(char* buffer, std::size_t size) override {
    if (next_.empty()) {
      if (left_ == 0) return 0;
      --left_;
      next_ = "rectangular,10,0.1,0.013,50\n";
    }
    EXPECT_LE(next_.size(), size);
    std::memcpy(buffer, next_.data(), next_.size());
    const std::size_t put = next_.size();
    next_.clear();
    return put;
  }
  int left() const { return left_; }

 private:
  std::string next_;
  int left_;
};

// What `write` writes to a sink, through a file in memory.
template <typename Write>
std::string WrittenBy(Write write) {
  const int fd = ::memfd_create("batch", MFD_CLOEXEC);
  {
    OutputSink sink(fd, "memory");
    write(sink);
  }
  std::string out(static_cast<std::size_t>(::lseek(fd, 0, SEEK_END)), '\0');
  EXPECT_EQ(::pread(fd, out.data(), out.size(), 0), static_cast<ssize_t>(out.size()));
  ::close(fd);
  return out;
}

std::vector<CaseOption> Columns(CsvReader& reader) {
  auto header = ReadBatchHeader(reader);
  if (auto* error = std::get_if<BatchError>(&header)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<std::vector<CaseOption>>(header);
}

TEST(Batch, FindsAHeaderFaultBeforeAnyRowIsRead) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // the header's the last but one
    const char* words;
  };
  const Case cases[] = {
      {"misspelt", {"shape,wdith\n", "rectangular,10\n"}, "\"wdith\" is no option name"},
      {"after a byte-order mark and blank lines",
       {"\xEF\xBB", "\xBF\r\n", ",,\r\n", "shape,n,n\r\n", "rectangular,1,2\r\n"},
       "also the header of column 2"},
      {"semicolons", {"shape;width\n", "rectangular;10\n"}, "separated by \";\""},
      {"no UTF-8", {"shape,w\xE9\n", "rectangular,10\n"}, "not valid UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineSource source(c.lines);
    CsvReader reader(source);
    auto header = ReadBatchHeader(reader);
    auto* error = std::get_if<BatchError>(&header);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->message.find(c.words), std::string::npos) << error->message;
    EXPECT_EQ(source.taken(), c.lines.size() - 1);
  }
}

TEST(Batch, ReadsAGoodHeaderAloneThenEveryRow) {
  LineSource source({"shape,width,slope,n,depth\n", "rectangular,10,0.1,0.013,1.5\n",
                     "rectangular,10,0.1,0.013,2\n"});
  CsvReader reader(source);
  const std::vector<CaseOption> columns = Columns(reader);
  EXPECT_EQ(source.taken(), 1u);
  int status = -1;
  const std::string out =
      WrittenBy([&](OutputSink& sink) { status = WriteBatch(reader, columns, {}, sink); });
  EXPECT_EQ(status, kExitSolved);
  EXPECT_EQ(source.taken(), 3u);
  // The header line of the output and one line a row.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
}

TEST(Batch, NamesRowsPastTwoToTheThirtyOne) {
  // As if INT_MAX - 1 rows had gone before the header.
  TextSource source("shape,width,slope,n,depth\n\n\nrectangular,10,0.1,0.013,x\n\"open\n");
  CsvReader reader(source, INT_MAX);
  const std::vector<CaseOption> columns = Columns(reader);
  int status = -1;
  const std::string out = WrittenBy([&](OutputSink& sink) {
    status = WriteBatch(reader, columns, {Format::Text, 6, false}, sink);
  });
  EXPECT_EQ(status, kExitNotSolved);
  EXPECT_NE(out.find("Row 2147483650\n"), std::string::npos) << out;
  EXPECT_NE(out.find("row 2147483650: "), std::string::npos) << out;
  EXPECT_NE(out.find("row 2147483651, column 1: a quoted cell is not closed"), std::string::npos)
      << out;
}

TEST(Batch, StopsAtABrokenPipeWithTheStatusOfTheRowsRead) {
  std::signal(SIGPIPE, SIG_IGN);
  for (const bool bad_first : {false, true}) {
    SCOPED_TRACE(bad_first ? "a bad row first" : "every row solved");
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    ::close(pipe_ends[0]);
    ManyRowsSource rows(bad_first ? "rectangular,10,0.1,0.013,-50\n" : "", 100'000);
    CsvReader reader(rows);
    const std::vector<CaseOption> columns = Columns(reader);
    OutputSink sink(pipe_ends[1], "the pipe");
    int status = -1;
    EXPECT_NO_THROW(status = WriteBatch(reader, columns, {}, sink));
    ::close(pipe_ends[1]);
    EXPECT_EQ(status, bad_first ? kExitNotSolved : kExitSolved);
    // The first write to the closed pipe ended the reading.
    EXPECT_GT(rows.left(), 90'000);
  }
}

}  // namespace
