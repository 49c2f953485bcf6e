// The calculation file: its exact bytes, the code page at the boundary, the refusal of
// files that are no text and the safe replacement of the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files/BinaryDataFile.h"
#include "core/files/PlatformFile.h"
#include "tables/calc/CalcFile.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A row is three fields with two tabs between them, even when all are empty. Tabs and line ends
// carry the structure, so a line break within a cell cannot be written as it is; the pair CR LF
// becomes one blank, not two.
TEST(CalcFile, RowsAreTabSeparatedLinesEndedByCrLf) {
    EXPECT_EQ(EncodeCalcFile({TCalcRow{}}), "\t\t\r\n");
    EXPECT_EQ(EncodeCalcFile({{"A=2", "2.000", "first"}, {"B=3*A", "6.000", ""}}),
              "A=2\t2.000\tfirst\r\nB=3*A\t6.000\t\r\n");
    // A line break inside a cell is one blank.
    EXPECT_EQ(EncodeCalcFile({{"A =\r\n2", "", "two\nlines"}}), "A = 2\t\ttwo lines\r\n");
    // Windows-1252 on file: the O with stroke is one byte.
    EXPECT_EQ(EncodeCalcFile({{"R = \xC3\x98X1", "", ""}}), "R = \xD8X1\t\t\r\n");
}

TEST(CalcFile, ReadingFillsMissingFieldsAndIgnoresExtraOnes) {
    std::vector<TCalcRow> rows;
    // The last line ends in a bare LF and is read like the others; the fourth field of the third
    // line is dropped.
    ASSERT_TRUE(DecodeCalcFile("A=1\r\nB=2\t2.000\r\nC=3\tr\tc\textra\r\nD=\xD8X1\t\t\xB0\n", rows));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (TCalcRow{"A=1", "", ""}));
    EXPECT_EQ(rows[1], (TCalcRow{"B=2", "2.000", ""}));
    EXPECT_EQ(rows[2], (TCalcRow{"C=3", "r", "c"}));
    EXPECT_EQ(rows[3], (TCalcRow{"D=\xC3\x98X1", "", "\xC2\xB0"}));
    // An empty file is a sheet of no rows.
    ASSERT_TRUE(DecodeCalcFile("", rows));
    EXPECT_TRUE(rows.empty());
}

TEST(CalcFile, BytesThatAreNoTextAreRefusedAndLeaveTheRows) {
    std::vector<TCalcRow> rows{{"keep", "", ""}};
    // Seven bytes of a valid row followed by a zero byte and two control bytes: a good beginning
    // does not make the file text.
    EXPECT_FALSE(DecodeCalcFile(std::string("A=1\t\t\r\n\0\x01\x02", 10), rows));
    EXPECT_FALSE(DecodeCalcFile(std::string(kMaxCalcFileBytes + 1, 'a'), rows));
    EXPECT_FALSE(DecodeCalcFile(std::string(kMaxCalcRows + 1, '\n'), rows)) << "more rows than a sheet holds";
    // Each line end makes one row, so this is exactly the limit. The accepted text replaces the
    // rows, which is why they are filled again below.
    EXPECT_TRUE(DecodeCalcFile(std::string(kMaxCalcRows, '\n'), rows));
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kMaxCalcRows));
    rows = {{"keep", "", ""}};
    EXPECT_EQ(rows, (std::vector<TCalcRow>{{"keep", "", ""}}));

    test::TempDir dir;
    const std::string binary = dir.File("picture.clc");
    WriteBytes(binary, std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    EXPECT_EQ(ReadCalcFile(binary, rows), kCalcFileNotText);
    EXPECT_EQ(ReadCalcFile(dir.File("missing.clc"), rows), FileError::NotFound);
    // Neither the unreadable content nor the missing file may have changed the rows.
    EXPECT_EQ(rows, (std::vector<TCalcRow>{{"keep", "", ""}}));
}

// The blank row in the middle must survive as a line of two tabs; dropping it would move the rows
// after it up.
TEST(CalcFile, ASavedSheetReadsBackAsItWas) {
    test::TempDir dir;
    const std::string path = dir.File("sheet.clc");
    const std::vector<TCalcRow> rows{{"A=2", "2.000", "note"}, {"", "", ""}, {"\xC3\x98 = \xC3\x98X1", "", "\xC2\xB0"}};
    ASSERT_EQ(WriteCalcFile(path, rows), 0);
    EXPECT_EQ(test::FileText(path), "A=2\t2.000\tnote\r\n\t\t\r\n\xD8 = \xD8X1\t\t\xB0\r\n");
    std::vector<TCalcRow> read;
    ASSERT_EQ(ReadCalcFile(path, read), 0);
    EXPECT_EQ(read, rows);
}

// The new content goes to a temporary file that takes the old one's place only at the rename, so a
// failure at any of the three steps must leave the old bytes and remove the temporary.
TEST(CalcFile, AFailedWriteLeavesTheOldFile) {
    test::TempDir dir;
    const std::string path = dir.File("sheet.clc");
    for (const TFileStep step : {TFileStep::Write, TFileStep::Sync, TFileStep::Rename}) {
        WriteBytes(path, "OLD=1\t\t\r\n");
        // Set up after the old file is written, and ended with each pass, so that the failures do
        // not add up.
        ScopedFileFailure failure(step, 0, ENOSPC);
        EXPECT_EQ(WriteCalcFile(path, {{"NEW=2", "", ""}}), FileError::DiskFull) << int(step);
        EXPECT_EQ(test::FileText(path), "OLD=1\t\t\r\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
    }
}

}  // namespace
}  // namespace bw
