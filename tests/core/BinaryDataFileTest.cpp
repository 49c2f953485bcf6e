/*
 * Tests the binary data file class against real files in a temporary folder, comparing its results
 * with bytes that plain streams read and write. The tests cover the big-endian layout, buffering
 * and seeking, the error state that stays until cleared, and the replacing save. Such a save
 * collects its bytes in a temporary beside the target and takes the target's place on a clean
 * Close, so a test must close the file before it looks for the new content. In-place requests are
 * used where bytes have to be watched as they arrive. Injected failures, locks and a child process
 * stand in for full disks, other writers and size limits.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/files/BinaryDataFile.h"
#include "platform/HeadlessFileDialogs.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

using Bytes = std::vector<uint8_t>;

// Goes round the class under test, so it shows what is really on disk. A file that cannot be
// opened gives an empty vector, not a failure.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the caller's next line. It rewrites the same file rather than replacing it, which lets an
// already open reader see the change.
void WriteAll(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Takes ints so that values such as 0xFF can be listed without a narrowing error; each is cut to
// its low byte.
void Append(Bytes& to, std::initializer_list<int> bytes) {
    for (const int b : bytes) to.push_back(static_cast<uint8_t>(b));
}

void AppendText(Bytes& to, const std::string& text) { to.insert(to.end(), text.begin(), text.end()); }

void AppendZeros(Bytes& to, std::size_t n) { to.insert(to.end(), n, 0); }

// Counts hidden files and folders too, so a temporary left behind by a save raises the number.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// A request that writes the file in place (no temporary), so tests can watch the bytes arrive.
TFileOpenRequest InPlace() {
    TFileOpenRequest request(2, 1, 0);
    // Keeps expected failures from putting up message boxes, which some tests count.
    request.showErrors = 0;
    return request;
}

TFileOpenRequest Reading() {
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    request.showErrors = 0;
    return request;
}

class BinaryDataFileTest : public ::testing::Test {
protected:
    test::HeadlessPlatform platform;
    test::TempDir dir;
    // Built from `dir`, so it must stay declared after it.
    std::string path = dir.File("data.bin");
};

TEST_F(BinaryDataFileTest, WritesEveryValueBigEndianInItsFixedLayout) {
    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
    file.WriteLong(int32_t{1});
    file.WriteShort(int16_t{-2});
    // Doubles are stored as four-byte singles: 1.0 becomes 3F 80 00 00 and 0.1 is rounded to 3D CC
    // CC CD. Values too large for a single become infinity with their sign, 7F 80 00 00 or FF 80
    // 00 00.
    file.WriteFloat(1.0);
    file.WriteFloat(0.1);
    file.WriteFloat(1e39);   // beyond the single range
    file.WriteFloat(-1e39);
    // Just the low byte is kept, so 0x1FF is written as FF.
    file.WriteByte(0x1FF);
    // The field is 16 bytes, a length byte and up to 15 characters. Twenty letters are cut to
    // "abcdefghijklmno" with length 15, and the empty text gives 16 zeros.
    file.WriteText16("abcdefghijklmnopqrst");
    file.WriteText16("");
    // The two characters take five bytes in UTF-8 but become E9 and 80 on file. The length byte is
    // therefore 2, and zeros fill the field up to 8 bytes.
    file.WriteText8("é€");  // one byte a character on file
    // After the bytes 00 01, the first three parts keep their high byte and the fourth its low
    // byte: 0x1234 gives 12, 0x0102 gives 02.
    file.WriteColour({0x1234, 0x5678, 0x9ABC, 0x0102});
    // Takes 70 bytes whatever the text: six zeros, the length, then 63 bytes of text and padding.
    // For "Hi" that is 2 letters and 61 zeros.
    file.WriteTextEntry("Hi");
    file.WriteChars("ABCDEF", 3);
    TGrowableArray<int32_t> array;
    ASSERT_TRUE(array.SetSize(2));
    array[0] = -1;
    array[1] = 0x01020304;
    // Neither the characters above nor the array carry a count on file, so a reader has to know
    // the number from elsewhere.
    file.WriteLongArray(array, 2);
    file.WriteZeroLongs(1);
    EXPECT_EQ(file.GetFirstError(), 0);
    // Must come before ReadAll, because a replacing write reaches the path when it closes.
    EXPECT_EQ(file.Close(0), 0);

    Bytes expected;
    Append(expected, {0x00, 0x00, 0x00, 0x01, 0xFF, 0xFE, 0x3F, 0x80, 0x00, 0x00, 0x3D, 0xCC, 0xCC, 0xCD});
    Append(expected, {0x7F, 0x80, 0x00, 0x00, 0xFF, 0x80, 0x00, 0x00, 0xFF});
    Append(expected, {15});
    AppendText(expected, "abcdefghijklmno");
    AppendZeros(expected, 16);
    Append(expected, {2, 0xE9, 0x80, 0, 0, 0, 0, 0});
    Append(expected, {0x00, 0x01, 0x12, 0x56, 0x9A, 0x02});
    Append(expected, {0, 0, 0, 0, 0, 0, 2, 'H', 'i'});
    AppendZeros(expected, 61);
    AppendText(expected, "ABC");
    Append(expected, {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0x04, 0, 0, 0, 0});
    EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(BinaryDataFileTest, ReadsAHandMadeFixture) {
    Bytes fixture;
    // Holds, in order, the single 1.0, the short -2, the long -3, a flag byte of 5 and a flag byte
    // of 0: 12 bytes in all.
    Append(fixture, {0x3F, 0x80, 0x00, 0x00, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFD, 0x05, 0x00});
    Append(fixture, {200});  // a length byte beyond the 32-byte field
    AppendText(fixture, "0123456789012345678901234567890");  // the field's 31 bytes
    Append(fixture, {9, 'a', 'b', 0, 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // ends early at a zero
    Append(fixture, {0x00, 0x01, 0xAB, 0xCD, 0xEF, 0x07});
    Append(fixture, {0, 0, 0, 0, 0, 0, 3, 0xE9, 't', 0xE9});
    AppendZeros(fixture, 60);
    WriteAll(path, fixture);

    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(Reading()));
    double one = 0;
    int16_t minusTwo = 0;
    int32_t minusThree = 0;
    uint8_t flag = 0;
    // Starts at 7 so that the 0 checked later must have come from the file.
    int32_t flagInt = 7;
    file.ReadFloat(one);
    file.ReadShort(minusTwo);
    file.ReadLong(minusThree);
    file.ReadBool(flag);
    file.ReadBoolInt(flagInt);
    EXPECT_EQ(one, 1.0);
    EXPECT_EQ(minusTwo, -2);
    EXPECT_EQ(minusThree, -3);
    // A stored flag of 5 reads as 1: any nonzero byte counts as true and is normalised.
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(flagInt, 0);
    std::string text;
    file.ReadText32(text);
    // The length byte says 200, but the text stops at the 31 characters the field can hold, so a
    // damaged length cannot pull in the next field.
    EXPECT_EQ(text, "0123456789012345678901234567890");
    file.ReadText16(text);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(file.GetPosition(), 12u + 32 + 16);  // each field is read whole
    TColour colour;
    file.ReadColour(colour);
    // A colour part returns as the high byte with zeros below it, AB as 0xAB00. A part such as
    // 0x1234 thus comes back as 0x1200 after a write and a read.
    EXPECT_EQ(colour, (TColour{0xAB00, 0xCD00, 0xEF00, 7}));
    file.ReadTextEntry(text);
    EXPECT_EQ(text, "été");
    EXPECT_EQ(file.GetFirstError(), 0);
    // The fields add up to the whole fixture: 12 + 32 + 16 + 6 + 70 = 136 bytes.
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    EXPECT_EQ(file.Close(0), 0);
}

TEST_F(BinaryDataFileTest, AReadPastTheEndDeliversWhatThereIsAndStopsTheFile) {
    WriteAll(path, {1, 2, 3});
    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(Reading()));
    uint8_t into[6] = {9, 9, 9, 9, 9, 9};
    // The count goes in as the number wanted and comes back as the number delivered.
    uint32_t n = 6;
    EXPECT_EQ(file.Read(n, into), FileError::EndOfFile);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(Bytes(into, into + 6), (Bytes{1, 2, 3, 9, 9, 9}));
    EXPECT_EQ(file.GetFirstError(), FileError::EndOfFile);
    // A file that recorded an error does not move until its errors are cleared.
    EXPECT_EQ(file.Seek(1, 0), FileError::EndOfFile);
    EXPECT_EQ(file.GetPosition(), 3u);
    file.ClearErrors();
    // Needs the cleared errors above; otherwise the seek would return the old error and stay at
    // byte 3.
    EXPECT_EQ(file.Seek(1, 1), 0);
    int16_t value = 0;
    EXPECT_EQ(file.ReadShort(value), 0);
    EXPECT_EQ(value, 0x0203);
    int32_t untouched = 42;
    EXPECT_EQ(file.ReadLong(untouched), FileError::EndOfFile);
    // A typed read that fails leaves its variable alone, unlike the raw Read above, which hands
    // over the bytes it did get.
    EXPECT_EQ(untouched, 42);
    file.Close(0);
}

// The buffer holds the bytes after a missed read; seeks inside it never touch the file.
// Changing the file behind the object's back shows where each read came from.
TEST_F(BinaryDataFileTest, SeeksInsideTheBufferStayInItAndOthersEmptyIt) {
    // After the first read the buffer holds bytes 4 to 9. Targets 6 and 4 lie inside it, target 2
    // lies before it, and a detour to byte 10 empties it before the return to 6.
    struct Case {
        int32_t emptyingSeek;  // -1: none
        int32_t target;
        bool fromBuffer;
    };
    for (const Case c : {Case{-1, 6, true}, Case{-1, 4, true}, Case{-1, 2, false}, Case{10, 6, false}}) {
        WriteAll(path, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        TBinaryDataFile file(path);
        ASSERT_TRUE(file.Open(Reading()));
        uint8_t head[4];
        uint32_t n = 4;
        EXPECT_EQ(file.Read(n, head), 0);  // the short refill of bytes 4 to 9 is no error
        EXPECT_EQ(file.GetFirstError(), 0);
        // Each byte is raised by ten in the same file, so the open reader gets the new value when
        // it goes to disk and the old one from its buffer.
        WriteAll(path, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
        if (c.emptyingSeek >= 0) {
            EXPECT_EQ(file.Seek(1, c.emptyingSeek), 0);
        }
        EXPECT_EQ(file.Seek(1, c.target), 0);
        uint8_t byte = 0;
        file.ReadByte(byte);
        // For target 6, the buffer gives 6 and the file gives 16.
        EXPECT_EQ(byte, c.target + (c.fromBuffer ? 0 : 10)) << c.emptyingSeek << " " << c.target;
        file.Close(0);
    }
}

TEST_F(BinaryDataFileTest, BufferedWritesReachTheFileWhenTheBufferFills) {
    TBinaryDataFile file(path);
    // A replacing request would keep its bytes in a temporary, and the size of `path` would show
    // nothing of the buffer.
    ASSERT_TRUE(file.Open(InPlace()));
    constexpr int kPieces = kDefaultFileBufferSize / 4;
    // Leaves exactly four bytes of the buffer free, so nothing has been flushed yet.
    for (int i = 0; i < kPieces - 1; ++i) file.WriteLong(i);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    file.WriteLong(int32_t{-1});  // would fill the buffer: what waited goes first
    EXPECT_EQ(std::filesystem::file_size(path), uint64_t(kDefaultFileBufferSize - 4));
    // The length includes the four bytes still waiting in the buffer, although the file on disk is
    // that much shorter.
    EXPECT_EQ(file.GetLength(), uint32_t(kDefaultFileBufferSize));
    // A transfer of at least the buffer's size goes straight to the file.
    const Bytes large(200000, 0xAB);
    file.Write(static_cast<uint32_t>(large.size()), large.data());
    // The file has grown by the waiting four bytes as well as the 200000: the buffer has to be
    // emptied before the direct write, or the data would land out of order.
    EXPECT_EQ(std::filesystem::file_size(path), uint64_t(kDefaultFileBufferSize + 200000));
    EXPECT_EQ(file.Close(0), 0);
    const Bytes written = ReadAll(path);
    ASSERT_EQ(written.size(), std::size_t(kDefaultFileBufferSize + 200000));
    EXPECT_EQ(Bytes(written.begin() + 4, written.begin() + 8), (Bytes{0, 0, 0, 1}));
    // The last long written before the large block must stand directly in front of it.
    EXPECT_EQ(Bytes(written.end() - 200004, written.end() - 200000), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(written.back(), 0xAB);
}

TEST_F(BinaryDataFileTest, ClosingWithTruncationCutsTheFileAtThePosition) {
    // The order matters: the pass with 0 comes last and leaves the 100 bytes that the part after
    // the loop works on.
    for (const int truncate : {1, 0}) {
        TBinaryDataFile file(path);
        ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
        const Bytes hundred(100, 0x11);
        file.Write(100, hundred.data());
        // Four bytes written at 8 leave the position at 12. Close(1) cuts the file there, while
        // Close(0) keeps all 100 bytes.
        file.Seek(1, 8);
        file.WriteLong(int32_t{0x01020304});  // a length patched in afterwards
        EXPECT_EQ(file.GetLength(), 100u);
        EXPECT_EQ(file.Close(truncate), 0);
        const Bytes written = ReadAll(path);
        ASSERT_EQ(written.size(), truncate ? 12u : 100u);
        EXPECT_EQ(Bytes(written.begin() + 8, written.begin() + 12), (Bytes{1, 2, 3, 4}));
    }
    // Seeking to the end before closing keeps everything.
    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(InPlace()));
    // Kind 1 counts from the start, 2 from the end and 3 from the current position, so -50 from
    // 100 gives 50.
    file.Seek(2, 0);
    EXPECT_EQ(file.GetPosition(), 100u);
    file.Seek(3, -50);
    EXPECT_EQ(file.GetPosition(), 50u);
    // Shortening the file below the current position of 50 pulls the position back to the new end.
    // Close(1) then cuts at 20 and loses nothing more.
    file.SetLength(20);
    EXPECT_EQ(file.GetPosition(), 20u);
    EXPECT_EQ(file.Close(1), 0);
    EXPECT_EQ(std::filesystem::file_size(path), 20u);
}

TEST_F(BinaryDataFileTest, SeekTargetsBeforeTheStartAreRefused) {
    WriteAll(path, Bytes(16, 0));
    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(Reading()));
    EXPECT_EQ(file.Seek(1, 12), 0);
    EXPECT_EQ(file.Seek(7, 5), 0);  // an unknown kind goes to byte 0
    EXPECT_EQ(file.GetPosition(), 0u);
    // A refused seek records its error and leaves the position alone. The errors are cleared after
    // it because the next seek would otherwise just repeat this one.
    EXPECT_EQ(file.Seek(3, -1), FileError::NegativeSeek);
    EXPECT_EQ(file.GetPosition(), 0u);
    file.ClearErrors();
    // The file has 16 bytes, so 17 back from the end would be byte -1.
    EXPECT_EQ(file.Seek(2, -17), FileError::NegativeSeek);
    file.ClearErrors();
    // A position read from a damaged file may lie past its end: reading stays put.
    EXPECT_EQ(file.Seek(1, 16), 0);
    // Byte 16, the end itself, is a legal place to stand when reading; one byte further is
    // refused.
    EXPECT_EQ(file.Seek(1, 17), FileError::EndOfFile);
    EXPECT_EQ(file.GetPosition(), 16u);
    file.Close(0);
}

TEST_F(BinaryDataFileTest, CountsReadFromAFileAreCheckedAgainstWhatIsLeft) {
    Bytes fixture;
    Append(fixture, {0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7});
    WriteAll(path, fixture);
    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(Reading()));
    TGrowableArray<int32_t> array;
    // The fixture holds three longs. Four would need 16 of its 12 bytes, -1 is no count, and 1 <<
    // 30 longs are 2^32 bytes, a size that wraps to 0 in 32 bits and would pass a check made that
    // way.
    for (const int n : {4, -1, 1 << 30}) {
        EXPECT_EQ(file.ReadLongArray(array, n), FileError::EndOfFile) << n;
        EXPECT_EQ(array.GetSize(), 0);  // nothing was allocated for the bad count
        EXPECT_EQ(file.GetPosition(), 0u);
        file.ClearErrors();
    }
    EXPECT_EQ(file.ReadLongArray(array, 3), 0);
    ASSERT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array[2], 7);
    file.Close(0);
    // Asking for no bytes succeeds even on a closed file.
    EXPECT_TRUE(file.CanRead(0));

    TBinaryDataFile out(dir.File("out.bin"));
    ASSERT_TRUE(out.Open(TFileOpenRequest::ForReplacing()));
    EXPECT_EQ(out.WriteLongArray(array, 4), FileError::InvalidParameter);  // more than it holds
    // The refused write counts as an error of the save, so Close returns it and no file appears.
    EXPECT_EQ(out.Close(0), FileError::InvalidParameter);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.bin")));
}

TEST_F(BinaryDataFileTest, OperationsOutsideTheirModeChangeNothing) {
    WriteAll(path, {1, 2, 3, 4});
    TBinaryDataFile file(path);
    // On a file that was never opened, Seek and Close do nothing and report no error.
    EXPECT_EQ(file.Seek(1, 2), 0);
    EXPECT_EQ(file.Close(0), 0);
    ASSERT_TRUE(file.Open(Reading()));
    // Writing in reading mode returns 0 and changes nothing, so the return value does not tell a
    // caller that a byte was stored.
    EXPECT_EQ(file.WriteLong(int32_t{9}), 0);
    EXPECT_EQ(file.SetLength(0), 0);
    EXPECT_EQ(file.GetPosition(), 0u);
    file.Close(0);
    EXPECT_EQ(ReadAll(path), (Bytes{1, 2, 3, 4}));
    ASSERT_TRUE(file.Open(InPlace()));
    uint8_t byte = 0;
    uint32_t n = 1;
    file.Read(n, &byte);
    // In writing mode, the count set to 0 is what shows that nothing was read.
    EXPECT_EQ(n, 0u);
    file.Close(0);
}

TEST_F(BinaryDataFileTest, ErrorsStayUntilClearedAndSetErrorKeepsTheFirst) {
    TBinaryDataFile file(path);
    file.SetError(5);
    EXPECT_EQ(file.GetFirstError(), 5);
    // The first error is kept because later ones are often just its consequences; SetError(0)
    // clears both the first and the last.
    file.SetError(7);
    EXPECT_EQ(file.GetFirstError(), 5);
    file.SetError(0);
    EXPECT_EQ(file.GetFirstError(), 0);
    EXPECT_EQ(file.GetLastError(), 0);
    // Copies carry the path and the errors, never the open file.
    WriteAll(path, {1});
    ASSERT_TRUE(file.Open(Reading()));
    file.SetError(8);
    TBinaryDataFile copy(file);
    EXPECT_EQ(copy.GetPath(), file.GetPath());
    EXPECT_EQ(copy.GetFirstError(), 8);
    EXPECT_FALSE(copy.IsOpen());
    TBinaryDataFile other(dir.File("other.bin"));
    // Taking over another path while the file is open would part the object from the file it
    // holds.
    file = other;  // ignored while open
    EXPECT_EQ(file.GetPath(), path);
    file.Close(0);
    // Forgets the path as well as the errors, so the object is as good as new.
    file.Reset();
    EXPECT_EQ(file.GetPath(), "");
    EXPECT_EQ(file.GetFirstError(), 0);
}

TEST_F(BinaryDataFileTest, FailedOpeningsReportInTheFileMessages) {
    TBinaryDataFile missing(dir.File("missing.bwd"));
    EXPECT_FALSE(missing.Open(Reading()));
    EXPECT_EQ(missing.GetLastError(), FileError::NotFound);
    EXPECT_EQ(missing.GetFirstError(), FileError::NotFound);
    // The request asked for no messages, so the failure shows in the error codes alone.
    EXPECT_TRUE(platform.boxes.Shown().empty());
    // The same failure through OpenFile, called this way, puts up one box with the message for its
    // code.
    EXPECT_FALSE(missing.OpenFile(0, 1, 0, 1));
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "The file '" + dir.File("missing.bwd") + "' could not be found");
    EXPECT_EQ(platform.boxes.Shown()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(platform.boxes.Shown()[0].buttons, plat::Buttons::Ok);

    TBinaryDataFile noFolder(dir.File("no/such/folder.bin"));
    EXPECT_FALSE(noFolder.Open(Reading()));
    // A missing folder has its own code, apart from a missing file, though the user sees the same
    // text for both.
    EXPECT_EQ(noFolder.GetLastError(), FileError::PathNotFound);
    TBinaryDataFile noFolderWrite(dir.File("no/such/folder.bin"));
    TFileOpenRequest replacing = TFileOpenRequest::ForReplacing();
    replacing.showErrors = 0;
    EXPECT_FALSE(noFolderWrite.Open(replacing));
    EXPECT_EQ(noFolderWrite.GetLastError(), FileError::PathNotFound);

    // While one object writes the file in place, nobody else may open it.
    TBinaryDataFile writer(path);
    // The file did not exist until now; this in-place opening creates it, and the later parts of
    // the test use it.
    ASSERT_TRUE(writer.Open(InPlace()));
    platform.boxes.Clear();
    TBinaryDataFile reader(path);
    EXPECT_FALSE(reader.OpenFile(0, 1, 0, 1));
    EXPECT_EQ(reader.GetLastError(), FileError::SharingViolation);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "An error occurred with the file '" + path + "' File Error ID: 32");
    TBinaryDataFile replacer(path);
    // A replacing save writes to a temporary and could go ahead unnoticed, yet it is refused as
    // well while another object writes the target.
    EXPECT_FALSE(replacer.Open(replacing));
    EXPECT_EQ(replacer.GetLastError(), FileError::SharingViolation);
    writer.Close(0);
    EXPECT_TRUE(reader.Open(Reading()));
    EXPECT_EQ(reader.GetFirstError(), 0);  // a successful opening clears the errors
    reader.Close(0);

    if (::geteuid() != 0) {  // permissions do not stop the superuser
        ::chmod(path.c_str(), 0444);
        // Renaming over a file needs rights to its folder, not to the file. A replacing open must
        // therefore look at the file's own permission, or it would overwrite a read-only file.
        TBinaryDataFile locked(path);
        EXPECT_FALSE(locked.Open(replacing));
        EXPECT_EQ(locked.GetLastError(), FileError::AccessDenied);
        ::chmod(path.c_str(), 0644);
    }
}

TEST(FileErrorTextTest, EachCodeHasItsMessage) {
    const std::string p = "/m/Tower.bwd";
    struct Case {
        int code;
        std::string text;
    };
    // Codes 32 and 38 have no text of their own and fall back to the general message with the
    // number; 0 means no error and gives an empty text.
    const Case cases[] = {
        {2, "The file '/m/Tower.bwd' could not be found"},
        {3, "The file '/m/Tower.bwd' could not be found"},
        {5, "Access denied to file '/m/Tower.bwd'"},
        {8, "There is not enough memory to open the file '/m/Tower.bwd"},
        {19, "The disk is locked"},
        {29, "The file '/m/Tower.bwd' is locked"},
        {33, "The file '/m/Tower.bwd' is locked"},
        {112, "Not enough disk space for the file '/m/Tower.bwd' "},
        {223, "The file '/m/Tower.bwd' is too large to be written"},
        {1013, "Could not access the file '/m/Tower.bwd' - it is current"},
        {0, ""},
        {32, "An error occurred with the file '/m/Tower.bwd' File Error ID: 32"},
        {38, "An error occurred with the file '/m/Tower.bwd' File Error ID: 38"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileErrorText(c.code, p), c.text) << c.code;
    struct Mapping {
        int error;
        int code;
    };
    // Different system errors may share a code: a full disk and a used-up quota both become 112.
    for (const Mapping m : {Mapping{ENOENT, 2}, Mapping{EACCES, 5}, Mapping{ENOMEM, 8}, Mapping{EROFS, 19},
                            Mapping{ENOSPC, 112}, Mapping{EDQUOT, 112}, Mapping{EAGAIN, 32}, Mapping{EIO, 31},
                            Mapping{EFBIG, 223}})
        EXPECT_EQ(FileErrorFromErrno(m.error), m.code) << m.error;
}

// A save that fails part way leaves the old file exactly as it was and no temporary.
TEST_F(BinaryDataFileTest, AReplacingWriteToADeviceWritesInPlace) {
    // Renaming a finished temporary over the device would put a plain file in its place.
    for (const char* device : {"/dev/null", "/dev/full"}) {
        if (!std::filesystem::is_character_file(device)) GTEST_SKIP() << "no " << device << " here";
        TBinaryDataFile file(device);
        TFileOpenRequest request = TFileOpenRequest::ForReplacing();
        request.showErrors = 0;
        ASSERT_TRUE(file.Open(request)) << device;
        file.WriteLong(int32_t{1});
        // /dev/full refuses every write with "no space". Four bytes fit in the buffer, so the
        // failure comes out at Close, when they are flushed; /dev/null takes them and Close
        // returns 0.
        EXPECT_EQ(file.Close(0), std::string(device) == "/dev/full" ? FileError::DiskFull : 0) << device;
        EXPECT_TRUE(std::filesystem::is_character_file(device));
    }
}

TEST_F(BinaryDataFileTest, AFailedReplacingWriteLeavesTheOldFileUntouched) {
    Bytes old(300);
    // A changing pattern, so that old bytes which were moved or partly overwritten would not
    // compare equal.
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<uint8_t>(i * 7);
    // `successes` is how many calls of that step go through before one fails with `error`; `code`
    // is what the file must then report.
    struct Case {
        TFileStep step;
        int successes;
        int error;
        int code;
    };
    for (const Case c : {Case{TFileStep::Write, 2, ENOSPC, 112}, Case{TFileStep::Write, 0, EIO, 31},
                         Case{TFileStep::Sync, 0, EIO, 31}, Case{TFileStep::Rename, 0, EACCES, 5}}) {
        WriteAll(path, old);
        TBinaryDataFile file(path);
        TFileOpenRequest request = TFileOpenRequest::ForReplacing();
        request.SetBuffer(1, 16);  // flushes, and so failures, in the middle of the write
        ASSERT_TRUE(file.Open(request));
        int closed = 0;
        {
            // The failure has to cover Close too, since syncing and renaming happen there.
            ScopedFileFailure failure(c.step, c.successes, c.error);
            // 50 longs are 200 bytes, many times the 16-byte buffer, so with two writes allowed
            // the third flush fails while data is still coming.
            for (int i = 0; i < 50; ++i) file.WriteLong(int32_t{i});
            closed = file.Close(0);
        }
        EXPECT_EQ(closed, c.code) << int(c.step);
        EXPECT_EQ(file.GetFirstError(), c.code);
        EXPECT_EQ(ReadAll(path), old);
        // Just the old file is left: the failed save has removed its temporary.
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
        // Drops boxes from the save itself, so the one counted below comes from ReportFileError.
        platform.boxes.Clear();
        file.ReportFileError(file.GetFirstError());
        ASSERT_EQ(platform.boxes.Shown().size(), 1u);
        EXPECT_EQ(platform.boxes.Shown()[0].text, FileErrorText(c.code, path));
    }
    EXPECT_EQ(FileErrorText(112, path), "Not enough disk space for the file '" + path + "' ");

    // Buffered bytes lost in a flush fail the save even when the direct write after it works.
    {
        WriteAll(path, old);
        TBinaryDataFile file(path);
        TFileOpenRequest request = TFileOpenRequest::ForReplacing();
        request.SetBuffer(1, 16);
        ASSERT_TRUE(file.Open(request));
        file.WriteLong(int32_t{7});
        const Bytes large(64, 0xCD);
        {
            ScopedFileFailure flushFails(TFileStep::Write, 0, ENOSPC, 1);
            // Returns 0 because its own 64 bytes, too many for the buffer, were written. The four
            // bytes flushed ahead of them were lost, and only the recorded error tells of it.
            EXPECT_EQ(file.Write(static_cast<uint32_t>(large.size()), large.data()), 0);
        }
        EXPECT_EQ(file.GetFirstError(), FileError::DiskFull);
        EXPECT_EQ(file.Close(0), FileError::DiskFull);
        EXPECT_EQ(ReadAll(path), old);
    }

    // An error the writer recorded itself, or a writer that never closes, saves nothing either.
    {
        TBinaryDataFile file(path);
        ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
        file.WriteLong(int32_t{1});
        file.SetError(FileError::NoMemory);
        // Nothing went wrong on disk here. An error set by the caller is enough to make Close give
        // up the save, so a writer can call off a half-built file this way.
        EXPECT_EQ(file.Close(0), FileError::NoMemory);
    }
    {
        TBinaryDataFile file(path);
        ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
        // The object goes out of scope without Close, which must drop the temporary and keep the
        // old file.
        file.WriteLong(int32_t{1});
    }
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST_F(BinaryDataFileTest, ASuccessfulReplacingWriteTakesThePlaceOfTheOldFile) {
    WriteAll(path, Bytes(1000, 0x55));
    ::chmod(path.c_str(), 0640);
    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
    // Length and content belong to the temporary, not to the 1000 bytes still at the path.
    EXPECT_EQ(file.GetLength(), 0u);  // the new content starts empty
    file.WriteLong(int32_t{0x0A0B0C0D});
    // Until it closes, readers still see the old file.
    EXPECT_EQ(ReadAll(path).size(), 1000u);
    EXPECT_EQ(file.Close(0), 0);
    EXPECT_EQ(ReadAll(path), (Bytes{0x0A, 0x0B, 0x0C, 0x0D}));
    // The temporary is a new file, so the old file's mode of 0640 has to be carried over to it;
    // otherwise each save would reset the permissions.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
    // A new file is written the same way.
    TBinaryDataFile fresh(dir.File("fresh.bin"));
    ASSERT_TRUE(fresh.Open(TFileOpenRequest::ForReplacing()));
    fresh.WriteByte(1);
    EXPECT_EQ(fresh.Close(0), 0);
    EXPECT_EQ(ReadAll(dir.File("fresh.bin")), (Bytes{1}));
    // Without replace, the file must exist and keeps what it had.
    TBinaryDataFile existing(dir.File("fresh.bin"));
    TFileOpenRequest write = TFileOpenRequest::ForWriting();
    ASSERT_TRUE(existing.Open(write));
    EXPECT_EQ(existing.GetLength(), 1u);
    // Moves to the end so that the byte is added: {1} becomes {1, 2}.
    existing.Seek(2, 0);
    existing.WriteByte(2);
    EXPECT_EQ(existing.Close(0), 0);
    EXPECT_EQ(ReadAll(dir.File("fresh.bin")), (Bytes{1, 2}));
    TBinaryDataFile absent(dir.File("absent.bin"));
    write.showErrors = 0;
    EXPECT_FALSE(absent.Open(write));
    EXPECT_EQ(absent.GetLastError(), FileError::NotFound);
}

// Temporaries that killed saves left beside their targets go with the next save in the
// folder, at once when their run has ended; a temporary that a writer holds and files of
// any other form stay.
TEST_F(BinaryDataFileTest, TheNextSaveRemovesTemporariesLeftByKilledRuns) {
    // The temporaries carry the number of the process that made them. One number here belongs to a
    // process that is gone, the other to this running test.
    const std::string ended = std::to_string(test::EndedProcess());
    const std::string live = std::to_string(::getpid());
    // `old` sets the file's time back by an hour, and `removed` is what the next save must do with
    // it.
    struct Case {
        std::string name;
        bool old;
        bool removed;
    };
    // The expected form is a dot, the target's name, a dot, the process number, a dash, a counter
    // and ".tmp". A match goes at once if its process has ended, and otherwise when it is old and
    // no writer holds it.
    const Case cases[] = {
        {".data.bin." + ended + "-1.tmp", true, true},
        {".Other Model.bwd." + ended + "-17.tmp", true, true},
        {".data.bin." + ended + "-2.tmp", false, true},      // its run has ended: at once
        {".data.bin." + live + "-1.tmp", false, false},      // its run may still write it
        {".data.bin." + live + "-7.tmp", true, true},        // untouched: the number was taken again
        {"data.bin." + ended + "-3.tmp", true, false},       // not hidden
        {".data.bin." + ended + ".tmp", true, false},        // no counter
        {".data.bin.x" + ended + "-4.tmp", true, false},     // no process number
        {"." + ended + "-5.tmp", true, false},               // no name
        {".data.bin." + ended + "-6.tmp.keep", true, false},
    };
    const auto lastHour = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const Case& c : cases) {
        WriteAll(dir.File(c.name), Bytes(100, 7));
        // Has to follow WriteAll, which would set the time to now again.
        if (c.old) std::filesystem::last_write_time(dir.File(c.name), lastHour);
    }
    const std::string folderLike = ".sub.bin." + ended + "-1.tmp";
    // A folder whose name fits the form and whose time is old must stay, so the name alone does
    // not decide.
    std::filesystem::create_directory(dir.File(folderLike));
    std::filesystem::last_write_time(dir.File(folderLike), lastHour);
    // A writer on a shared folder, whose process number means nothing here, holds its file.
    const std::string held = ".shared.bin." + ended + "-1.tmp";
    WriteAll(dir.File(held), Bytes(10, 1));
    const int heldFd = ::open(dir.File(held).c_str(), O_RDONLY);
    // This kind of lock belongs to the open descriptor, not to the process, so the save below
    // meets it as it would meet another program's lock. It lasts until the descriptor is closed.
    ASSERT_EQ(::flock(heldFd, LOCK_EX), 0);
    // A save of this run that has not written for an hour.
    TBinaryDataFile slow(dir.File("slow.bin"));
    ASSERT_TRUE(slow.Open(TFileOpenRequest::ForReplacing()));
    slow.WriteLong(int32_t{2});
    // With its time set back, the temporary of `slow` looks just like the removed "-7" case: old
    // and with a live process number. What saves it is that its writer still holds it.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with(".slow.bin.")) std::filesystem::last_write_time(entry, lastHour);

    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
    file.WriteLong(int32_t{1});
    ASSERT_EQ(file.Close(0), 0);
    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(dir.File(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.File(folderLike)));
    EXPECT_TRUE(std::filesystem::exists(dir.File(held)));
    ::close(heldFd);
    EXPECT_EQ(ReadAll(path), (Bytes{0, 0, 0, 1}));
    // The slow save can still finish, which shows that its temporary was left alone by the other
    // save.
    ASSERT_EQ(slow.Close(0), 0);
    EXPECT_EQ(ReadAll(dir.File("slow.bin")), (Bytes{0, 0, 0, 2}));
}

// Past the process's file-size limit a save fails with its own message and the old file
// stays, instead of the program being ended by the signal. Run in a child, whose limit
// and signal setting end with it; the child's exit code holds the failed checks.
TEST_F(BinaryDataFileTest, ASavePastTheFileSizeLimitFailsAsTooLarge) {
    const Bytes old(300, 0x5A);
    WriteAll(path, old);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Checks in the child cannot reach the parent's test report, so failures are gathered as bits.
    // The child leaves through _exit, which skips the fixture's destructors; they would otherwise
    // remove the folder the parent still uses.
    if (child == 0) {
        // By default the signal for passing the limit ends the process; ignored, it lets the write
        // fail with an error that can be reported.
        IgnoreFileSizeSignal();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers the soft limit to 4096 bytes, well under the 10 blocks of 1000 written below.
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        TBinaryDataFile file(path);
        TFileOpenRequest request = TFileOpenRequest::ForReplacing();
        request.showErrors = 0;
        int failed = file.Open(request) ? 0 : 1;
        const Bytes block(1000, 0xA5);
        for (int i = 0; i < 10; ++i) file.Write(static_cast<uint32_t>(block.size()), block.data());
        // The single writes are not checked, because an error from any of them stays recorded
        // until Close returns it.
        if (file.Close(0) != FileError::FileTooLarge) failed |= 2;
        if (ReadAll(path) != old) failed |= 4;
        if (EntriesIn(dir.path()) != 1) failed |= 8;
        ::_exit(failed);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells a child ended by a signal from one that finished and reported failed checks.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 open, 2 error code, 4 old file, 8 temporary left";
    EXPECT_EQ(ReadAll(path), old);
}

// Only the document knows whether a model file opened as a model: the bytes level lists nothing.
TEST_F(BinaryDataFileTest, ProgressCountsBytesAndOpeningAModelFileListsNothing) {
    plat::HeadlessRecentFiles recent;
    // The service object is declared before its scope, so it outlives the time it is registered.
    plat::ScopedService<plat::RecentFiles> recentScope(recent);
    plat::HeadlessFileProgress progress;
    plat::ScopedService<plat::FileProgress> progressScope(progress);
    const std::string model = dir.File("Tower.bwd");
    TBinaryDataFile file(model);
    file.SetReportProgress(true);
    ASSERT_TRUE(file.Open(TFileOpenRequest::ForReplacing()));
    file.WriteLong(int32_t{1});
    file.WriteText32("x");
    file.Close(0);
    // 4 bytes for the long and 32 for the text field, which counts in full although the text is
    // one letter.
    EXPECT_EQ(progress.Total(), 36);
    ASSERT_TRUE(file.Open(Reading()));
    int32_t value = 0;
    file.ReadLong(value);
    file.Close(0);
    // The total runs on over both openings, 36 + 4, and the reporting switch set before the first
    // one still holds for the second.
    EXPECT_EQ(progress.Total(), 40);
    EXPECT_TRUE(recent.Entries().empty());
}

TEST_F(BinaryDataFileTest, DeleteAndRenameWorkOnlyOnClosedFiles) {
    WriteAll(path, {1});
    WriteAll(dir.File("taken.bin"), {2});
    TBinaryDataFile file(path);
    ASSERT_TRUE(file.Open(Reading()));
    // Returns 0 although the file is open and stays; the existence check below is what shows that
    // nothing was deleted.
    EXPECT_EQ(file.DeleteFile(), 0);
    EXPECT_FALSE(file.Rename(dir.File("new.bin")));
    EXPECT_TRUE(std::filesystem::exists(path));
    file.Close(0);
    EXPECT_FALSE(file.Rename(dir.File("taken.bin")));  // never over another file
    EXPECT_EQ(ReadAll(dir.File("taken.bin")), (Bytes{2}));
    EXPECT_TRUE(file.Rename(dir.File("new.bin")));
    // A successful rename moves the object's own path along, so the DeleteFile below acts on the
    // new name.
    EXPECT_EQ(file.GetPath(), dir.File("new.bin"));
    EXPECT_EQ(file.GetBaseName(), "new");
    EXPECT_EQ(file.DeleteFile(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.bin")));
    EXPECT_FALSE(file.Rename(dir.File("again.bin")));  // nothing left to move
}

}  // namespace
}  // namespace bw
