#pragma once
// Archives read from and written to texts, with the boxes they show.
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "exchange/archive/ArchiveTranslator.h"

namespace bw::test {

class ArchiveTest : public ExchangeTest {
protected:
    // Reads the text as an archive into `read`, a freshly emptied model.
    int Import(const std::string& text) {
        WriteAll(path, text);
        read.Initialise();
        TBinaryDataFile file(path);
        return ImportArchive(file, read, sections);
    }
    std::string Export(const TFrameModel& from) {
        TBinaryDataFile file(path);
        EXPECT_EQ(ExportArchive(file, from, sections), 1);
        return ReadAll(path);
    }
    // The lines of an exported text, without their line ends.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    }
    // The blank-separated words of a line.
    static std::vector<std::string> Words(const std::string& line) {
        std::vector<std::string> words;
        std::istringstream in(line);
        for (std::string w; in >> w;) words.push_back(w);
        return words;
    }
    // The words of every exported line that begins with the keyword.
    std::vector<std::vector<std::string>> Records(const std::string& text, const std::string& keyword) {
        std::vector<std::vector<std::string>> records;
        for (const std::string& line : Lines(text)) {
            std::vector<std::string> words = Words(line);
            if (!words.empty() && words[0] == keyword) records.push_back(words);
        }
        return records;
    }

    std::string path = dir.File("model.arc");
    TFrameModel read;
};

}  // namespace bw::test
