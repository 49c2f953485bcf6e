/*
 * Runs text export and import against real files in a temporary directory and compares the exact
 * bytes. WriteWith carries a successful export through its fixed order of open, write, check and
 * close, then hands back what reached the disk. The failure tests make the same calls by hand with
 * an error at one stage, and read the message boxes recorded by the headless platform. Between
 * them they show that a failed export is announced in one box and puts no new content at the path.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/files/TextDataFile.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Binary mode keeps line ends as they are on disk, so a stray carriage return would show in a
// comparison. A file that can't be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& content) {
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the caller goes on.
    std::ofstream(path, std::ios::binary) << content;
}

// Runs the body under a locale whose decimal separator is a comma, when one is installed.
template <class Body>
void UnderDecimalCommaLocale(Body body) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* active = nullptr;
    for (const char* name : names)
        if ((active = std::setlocale(LC_ALL, name)) != nullptr) break;
    // GTEST_SKIP returns from this helper only, so a test should have nothing after the call that
    // relies on the body having run.
    if (active == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    // Declared after the skip, so the locale is reset only when it was changed, and also when the
    // body leaves by an exception. Later tests would otherwise inherit the decimal comma.
    struct RestoreC {
        ~RestoreC() { std::setlocale(LC_ALL, "C"); }
    } restore;
    body();
}

class TextDataFileTest : public ::testing::Test {
protected:
    test::HeadlessPlatform platform;
    test::TempDir dir;
    // Built from dir, so it must stay declared after it.
    std::string path = dir.File("export.txt");

    std::string WriteWith(void (*write)(TTextDataFile&)) {
        TBinaryDataFile dataFile(path);
        TTextDataFile file(dataFile);
        EXPECT_EQ(file.OpenForWrite(), 1);
        write(file);
        // CheckError comes before Close because it needs the stream that Close gives up.
        EXPECT_FALSE(file.CheckError());
        EXPECT_EQ(file.Close(), 1);
        return ReadAll(path);
    }
};

void WriteSample(TTextDataFile& file) {
    file.WriteShortField(12, Separator::Comma);
    file.WriteShort(-3, true);
    file.WriteReal(1.5f);
    file.WriteReal(-0.25f, true);
    file.WriteRealField(1e-5f, Separator::Tab);
    file.WriteRealField(123456.0f, Separator::Space);
    file.WriteTextField("abcdefgh", Separator::LineFeed);
    file.WriteTextField("ab", 9);  // an unknown separator writes nothing
    file.WriteSeparator(Separator::Comma);
    file.WriteLine("Poutre é");
}

// Short fields are right-aligned in 7 characters and text fields in 6: "ab" gets four blanks,
// while the longer "abcdefgh" is written whole. Reals carry six significant digits, a three-digit
// exponent and a point even without decimals, as in "123456.". The é, two bytes in UTF-8, comes
// out as the single byte E9.
const char* const kSample =
    "     12, -3\n"
    " 1.50000 -0.250000\n"
    " 1.00000e-005\t 123456. "
    "abcdefgh\n"
    "    ab,Poutre \xE9\n";

TEST_F(TextDataFileTest, WritesTheFixedFormatsByteForByte) {
    EXPECT_EQ(WriteWith(WriteSample), kSample);
}

TEST_F(TextDataFileTest, NumbersKeepThePointUnderADecimalCommaLocale) {
    UnderDecimalCommaLocale([&] { EXPECT_EQ(WriteWith(WriteSample), kSample); });
}

TEST_F(TextDataFileTest, ReadsNumbersAndLinesWhateverTheLineEnds) {
    // Covers LF, CR LF and a lone CR, plus a last line that ends with the file.
    WriteAll(path, " 12 -3 1.50000 2,5\n  abc  \r\nlone\rnext\n\xE9t\xE9");
    TBinaryDataFile dataFile(path);
    TTextDataFile file(dataFile);
    ASSERT_EQ(file.OpenForRead(), 1);
    int16_t a = 0, b = 0;
    float real = 0, comma = 0;
    EXPECT_TRUE(file.ReadShort(a));
    EXPECT_TRUE(file.ReadShort(b));
    EXPECT_TRUE(file.ReadReal(real));
    EXPECT_TRUE(file.ReadReal(comma));  // a comma ends the number: it is no separator here
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, -3);
    EXPECT_EQ(real, 1.5f);
    EXPECT_EQ(comma, 2.0f);
    // Drops the ",5" that ReadReal left behind after stopping at the comma.
    file.SkipLine();  // the rest of the first line
    std::string line;
    file.ReadLine(line);
    EXPECT_EQ(line, "abc");  // the carriage return and the line feed are both consumed
    file.ReadLine(line);
    EXPECT_EQ(line, "lone");
    file.ReadLine(line);
    EXPECT_EQ(line, "next");
    file.ReadLine(line);
    EXPECT_EQ(line, "été");
    bool endOfLine = false;
    // The end of the file also counts as the end of a line, so a loop waiting for either one
    // stops.
    EXPECT_EQ(file.ReadChar(endOfLine), EOF);
    EXPECT_TRUE(endOfLine);
    EXPECT_FALSE(file.ReadShort(a));
    // Running out of data makes ReadShort fail but is not an error of the file.
    EXPECT_FALSE(file.HasError());
    EXPECT_EQ(file.Close(), 1);
    EXPECT_TRUE(file.HasError());  // no stream any more
}

TEST_F(TextDataFileTest, AFileThatCannotBeOpenedForReadingFails) {
    TBinaryDataFile dataFile(dir.File("missing.txt"));
    TTextDataFile file(dataFile);
    EXPECT_EQ(file.OpenForRead(), 0);
    EXPECT_EQ(file.GetError(), FileError::SharingViolation);
    EXPECT_TRUE(file.HasError());
    int16_t value = 5;
    EXPECT_FALSE(file.ReadShort(value));
    // A failed read leaves the caller's variable as it was, for numbers and for lines alike.
    EXPECT_EQ(value, 5);
    std::string line = "kept";
    file.ReadLine(line);
    EXPECT_EQ(line, "kept");
    EXPECT_EQ(file.Close(), 0);
}

// A failed export is reported once and leaves the old file; no partial file remains.
TEST_F(TextDataFileTest, AWriteErrorDiscardsTheOutputAndReportsIt) {
    struct Case {
        int error;
        const char* message;
    };
    for (const Case c : {Case{ENOSPC, "Not enough disk space for the file '^' "},
                         Case{EIO, "An error occurred with the file '^' File Error ID: 31"}}) {
        WriteAll(path, "old content\n");
        // Both cases share one fixture, so the first case's box would make the count below 2.
        platform.boxes.Clear();
        struct Flagged : TTextDataFile {
            using TTextDataFile::TTextDataFile;
            void OnWriteFailed() override { ++failures; }
            int failures = 0;
        };
        TBinaryDataFile dataFile(path);
        Flagged file(dataFile);
        ASSERT_EQ(file.OpenForWrite(), 1);
        {
            ScopedFileFailure failure(TFileStep::Write, 0, c.error);
            for (int i = 0; i < 1000; ++i) file.WriteRealField(float(i), Separator::Space);
            // Checked while the injected failure is still in force; Close below runs after it has
            // been lifted and still returns 0, because the error sticks.
            EXPECT_TRUE(file.CheckError());
        }
        EXPECT_EQ(file.Close(), 0);
        // The 1000 writes lead to a single notification.
        EXPECT_EQ(file.failures, 1);
        EXPECT_EQ(ReadAll(path), "old content\n");
        // Only the old file may be left; a forgotten temporary file would make this 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        std::string expected = c.message;
        expected.replace(expected.find('^'), 1, dataFile.GetPath());
        EXPECT_EQ(platform.boxes.Shown()[0].text, expected);
    }
}

TEST_F(TextDataFileTest, AStreamErrorWithoutItsOwnCodeIsReportedAs32) {
    TBinaryDataFile dataFile(path);
    TTextDataFile file(dataFile);
    ASSERT_EQ(file.OpenForWrite(), 1);
    file.WriteLine("x");
    // Reading from a write-only stream sets its error flag without a file error.
    bool endOfLine = false;
    file.ReadChar(endOfLine);
    EXPECT_TRUE(file.HasError());
    // CheckError gives the bare stream flag a code, SharingViolation, which the message shows as
    // 32.
    EXPECT_TRUE(file.CheckError());
    EXPECT_EQ(file.GetError(), FileError::SharingViolation);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text,
              "An error occurred with the file '" + dataFile.GetPath() + "' File Error ID: 32");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TextDataFileTest, AFileThatCannotBeReplacedIsReportedOnceAndKept) {
    WriteAll(path, "keep me\n");
    TBinaryDataFile holder(path);
    TFileOpenRequest inPlace(2, 0, 0);
    ASSERT_TRUE(holder.Open(inPlace));  // someone else is writing it
    TBinaryDataFile dataFile(path);
    TTextDataFile file(dataFile);
    EXPECT_EQ(file.OpenForWrite(), 0);
    EXPECT_EQ(file.GetError(), FileError::SharingViolation);
    // The box appears at opening, before anything is written.
    EXPECT_EQ(platform.boxes.Shown().size(), 1u);
    file.WriteLine("lost");  // no stream: nothing happens
    EXPECT_EQ(file.Close(), 0);
    holder.Close(0);
    EXPECT_EQ(ReadAll(path), "keep me\n");
}

}  // namespace
}  // namespace bw
