#pragma once
// The plain-text stream of the library's text form. Numbers are written and read with a
// point whatever the locale: a short as " %hd", a real as " %#lg"; a text is a whole line.
// Reading a number skips blanks and line ends first; a text is the rest of the current
// line with the blanks at both ends removed. A number that does not parse (or a short
// out of range) marks the file as malformed, which the importer treats as a format error
// instead of reading on with a shifted file. Written files replace the old file only
// when complete.
#include <cstdint>
#include <string>

namespace bw {

class TSectionTextFile {
public:
    TSectionTextFile() = default;
    explicit TSectionTextFile(std::string path) : path_(std::move(path)) {}

    void SetPath(const std::string& path) { path_ = path; }
    const std::string& GetPath() const { return path_; }

    bool OpenForReading();
    bool OpenForWriting();
    void OpenText(std::string text);   // reading from memory
    void OpenMemoryForWriting();
    int Close();  // writing to a path: replaces the file when no error was met
    bool IsReading() const { return mode_ == 1; }
    const std::string& Text() const { return text_; }

    bool ReadShort(int16_t& value);
    bool ReadReal(double& value);
    bool ReadFloat(float& value);
    void SkipLine();
    void ReadLine(std::string& line);
    bool Malformed() const { return malformed_; }
    bool AtEnd();  // only blanks and line ends are left

    void WriteShort(int value, bool newline);
    void WriteReal(double value, bool newline);
    void WriteLine(const std::string& line);
    void NewLine() { Put("\n"); }

    void SetError(int code) {
        if (error_ == 0) error_ = code;
    }
    int GetFirstError() const { return error_; }

private:
    void SkipSpace();
    void Put(const std::string& s);

    std::string path_;
    std::string text_;
    std::size_t at_ = 0;
    int mode_ = 0;  // 0 closed, 1 reading, 2 writing to the path, 3 writing to memory
    int error_ = 0;
    bool malformed_ = false;
};

}  // namespace bw
