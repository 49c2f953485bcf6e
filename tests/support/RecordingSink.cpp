/*
 * Appends each call to one list, stamped with the colour in force, and rebuilds the written text
 * from that list.
 */
#include "tests/support/RecordingSink.h"

namespace bw {

int TRecordingSink::Keep(TSinkOp op, const std::string& text, int endLine, int value) {
    TSinkCall call;
    call.op = op;
    call.text = text;
    call.endLine = endLine;
    call.value = value;
    call.colour = colour_;
    calls_.push_back(std::move(call));
    return 1;
}

int TRecordingSink::SetTextColour(const TColour& colour) {
    // Set before Keep, so that the recorded call already carries the new colour.
    colour_ = colour;
    return Keep(TSinkOp::SetTextColour);
}

std::string TRecordingSink::Text() const {
    std::string out;
    for (const TSinkCall& c : calls_) {
        // Skips layout and state calls by their place in the enumeration.
        if (c.op < TSinkOp::WriteText) continue;
        out += c.text;
        if (c.endLine) out += '\n';
    }
    return out;
}

}  // namespace bw
