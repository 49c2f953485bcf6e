// The string compiler turns the names of items, table entries and log rows into the
// generated header, and refuses a name it cannot give.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Runs the string compiler as a separate process on small inputs and checks its exit status, its
// messages and the two files it generates. Each test hands its inputs to Compile, which writes
// them to the fixture's temporary directory and runs the tool on them; the outputs are there to
// read only after that.
class StringCompiler : public ::testing::Test {
protected:
    // Compiles the files; the compiler's messages, its status in `status`.
    std::string Compile(const std::vector<std::string>& files, int& status) {
        std::string command = std::string(BW_RESCOMP) + " " + dir.File("Data.cpp") + " " + dir.File("Ids.h");
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string path = dir.File("in" + std::to_string(i) + ".txt");
            // Binary mode keeps the line ends as given. The unnamed stream closes at the end of
            // the statement, so the file is complete before the command runs.
            std::ofstream(path, std::ios::binary) << files[i];
            command += " " + path;
        }
        return test::RunCommand(command, status);
    }
    std::string Header() const { return test::FileText(dir.File("Ids.h")); }

    test::TempDir dir;
};

TEST_F(StringCompiler, NamesItemsTableEntriesAndLogRows) {
    int status = -1;
    // The second file reopens list 5 without its name and repeats Third for item 3: Demo carries
    // over, and the same name for the same item is no clash.
    Compile({"[list 5 Demo]\n1 First = a = b\n2 = unnamed\n3 Third =\n",
             "[list 5]\n3 Third =\n[table about]\n128 Title = Demo\n[rows demorow]\n10130 Check = x \\0\n10131 = y\n"},
            status);
    ASSERT_EQ(status, 0);
    const std::string header = Header();
    EXPECT_NE(header.find("inline constexpr TTextId First{::bw::lists::Demo, 1};"), std::string::npos) << header;
    EXPECT_NE(header.find("inline constexpr TTextId Third{::bw::lists::Demo, 3};"), std::string::npos) << header;
    EXPECT_NE(header.find("namespace bw::about {\n\ninline constexpr int Title = 128;"), std::string::npos) << header;
    // Rows count from 10127, so 10130 gives 3; 10127 itself is refused as a row in the test below.
    EXPECT_NE(header.find("namespace bw::demorow {\n\ninline constexpr int Check = 3;"), std::string::npos)
        << "a row is numbered from the log's first text";
    // The texts are what follows " = ", a name or not.
    const std::string data = test::FileText(dir.File("Data.cpp"));
    // The text starts after the first " = ", so item 1 keeps its second one; item 3 has nothing
    // there and becomes an empty text.
    EXPECT_NE(data.find("\"a = b\",\n    \"unnamed\",\n    \"\",\n"), std::string::npos) << data;
    // The input has one backslash before the 0, doubled in the generated literal so that it still
    // reads as one.
    EXPECT_NE(data.find("{10130, \"x \\\\0\"},"), std::string::npos) << data;
}

TEST_F(StringCompiler, RefusesANameItCannotGive) {
    const struct {
        std::vector<std::string> files;
        const char* error;
    } cases[] = {
        {{"[list 5 Demo]\n1 Same = a\n2 Same = b\n"}, "item name Same already names 1"},
        {{"[list 5 Demo]\n1 9lives = a\n"}, "bad name '9lives'"},
        {{"[list 5 Demo]\n1 First = a\n", "[list 5]\n1 Other = a\n"}, "item 1 already named First"},
        {{"[list 5]\n1 First = a\n"}, "a named item needs a named list: [list 5 Name]"},
        {{"[list 5 Demo]\n1 First Second = a\n"}, "expected 'number = text' or 'number Name = text'"},
        {{"[table]\n128 Title = a\n"}, "a named entry needs a [table Name] or [rows Name] section"},
        {{"[rows demorow]\n10127 Base = a\n"}, "entry 10127 is no log row"},
        {{"[rows demorow]\n10130 Check = a\n[table about]\n10130 Check = a\n"}, "entry 10130 already named in demorow"},
        {{"[table about]\n1 A = a\n[rows about]\n"}, "about already names a [table] block"},
        {{"[rows texts]\n"}, "bad name 'texts'"},
    };
    // The cases share one directory, but a leftover in1.txt does not reach the next run, as the
    // command lists only the current case's files.
    for (const auto& c : cases) {
        int status = 0;
        const std::string messages = Compile(c.files, status);
        EXPECT_NE(status, 0) << c.error;
        EXPECT_NE(messages.find(std::string("error: ") + c.error), std::string::npos) << messages;
    }
}

}  // namespace
}  // namespace bw
