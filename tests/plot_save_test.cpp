#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "files/atomic_save.h"

namespace {

QStringList Listing(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// A folder holding a regular file and a folder, for paths that go wrong.
class SaveAtomicallyTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    WriteFile(Path("notes.txt"), "notes");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("plots"));
  }
  QString Path(const QString& name) const { return dir_.path() + "/" + name; }
  QTemporaryDir dir_;
};

TEST_F(SaveAtomicallyTest, APathThatCannotHoldAFileIsNamedWithItsCauseAndLeavesNothing) {
  const struct {
    QString path;
    QString message;
  } cases[] = {
      {Path("missing/deeper/plot.svg"),
       QStringLiteral("The folder \u201c%1\u201d does not exist.").arg(Path("missing/deeper"))},
      {Path("notes.txt/plot.svg"),
       QStringLiteral("\u201c%1\u201d is a file, not a folder.").arg(Path("notes.txt"))},
      {Path("notes.txt/sub/plot.svg"),
       QStringLiteral("\u201c%1\u201d is a file, not a folder.").arg(Path("notes.txt"))},
      {Path("plots"), QStringLiteral("\u201c%1\u201d is a folder, not a file.").arg(Path("plots"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const auto fault = files::SaveAtomically(c.path, QByteArray("<svg/>"));
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(*fault, c.message);
    EXPECT_EQ(Listing(dir_.path()), (QStringList{"notes.txt", "plots"}));
    EXPECT_TRUE(Listing(Path("plots")).isEmpty());
    EXPECT_EQ(ReadFile(Path("notes.txt")), "notes");
  }
}

TEST_F(SaveAtomicallyTest, WritesTheBytesUnderANameThatIsNotAscii) {
  const QString path = Path(QStringLiteral("plots/Bericht Gr\u00f6\u00dfe \u00f6.svg"));
  const QByteArray bytes("<svg>\xc3\xb6</svg>");
  EXPECT_EQ(files::SaveAtomically(path, bytes), std::nullopt);
  EXPECT_EQ(ReadFile(path), bytes);
  EXPECT_EQ(Listing(Path("plots")),
            QStringList{QStringLiteral("Bericht Gr\u00f6\u00dfe \u00f6.svg")});
  // Saving again replaces the file whole.
  EXPECT_EQ(files::SaveAtomically(path, QByteArray("again")), std::nullopt);
  EXPECT_EQ(ReadFile(path), "again");
}

TEST_F(SaveAtomicallyTest, AFailingWriteLeavesTheEarlierFileUntouched) {
  const QString path = Path("plots/report.pdf");
  WriteFile(path, "the earlier report");
  const auto fault = files::SaveAtomically(path, [](QIODevice& device) {
    device.write("half a report");
    return false;
  });
  ASSERT_TRUE(fault.has_value());
  EXPECT_TRUE(fault->startsWith(QStringLiteral("\u201c%1\u201d could not be written: ").arg(path)))
      << fault->toStdString();
  EXPECT_TRUE(fault->endsWith('.'));
  EXPECT_EQ(ReadFile(path), "the earlier report");
  EXPECT_EQ(Listing(Path("plots")), QStringList{"report.pdf"});
}

}  // namespace
