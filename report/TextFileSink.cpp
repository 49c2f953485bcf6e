/*
 * Opens the file for each batch and closes it after; a failed write is remembered until the next
 * batch begins.
 */
#include "report/TextFileSink.h"

namespace bw {

int TTextFileSink::BeginOutput() {
    if (file_.is_open()) return 1;
    file_.open(path_, started_ ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
    if (!file_) return 0;
    started_ = true;
    failed_ = false;
    StartLine();
    return 1;
}

int TTextFileSink::EndOutput() {
    if (!file_.is_open()) return 0;
    // Flushed before the check, so that errors in writing buffered text count too.
    file_.flush();
    const bool good = !failed_ && file_.good();
    file_.close();
    return good ? 1 : 0;
}

bool TTextFileSink::Emit(const std::string& text) {
    file_ << text;
    if (!file_) failed_ = true;
    return !failed_;
}

}  // namespace bw
