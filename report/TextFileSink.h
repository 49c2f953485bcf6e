#pragma once
// A sink that writes the report's plain text (see TPlainTextSink) into a file the user
// named.
#include <fstream>
#include <string>

#include "report/PlainTextSink.h"

namespace bw {

class TTextFileSink final : public TPlainTextSink {
public:
    explicit TTextFileSink(std::string path) : path_(std::move(path)) {}

    // The first batch creates (or empties) the file, later ones append to it; 0 when the
    // file cannot be opened.
    int BeginOutput() override;
    // Closes the file; 0 when anything of the batch could not be written.
    int EndOutput() override;

    const std::string& Path() const { return path_; }

protected:
    bool Accepting() const override { return file_.is_open(); }
    bool Emit(const std::string& text) override;

private:
    std::string path_;
    std::ofstream file_;
    bool started_ = false;  // a batch has created the file
    bool failed_ = false;
};

}  // namespace bw
