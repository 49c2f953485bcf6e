#pragma once
// A model window's texts beside its objects, made ready for drawing once (prepared texts
// of the drawing target) and kept by the window from one redraw to the next: a text is
// prepared again only when what it says changes, and every one of a family when the font
// or the device's resolution does. The texts are the window's, never the model's.
#include <memory>
#include <string>
#include <vector>

#include "graphics/DrawTarget.h"

namespace bw {

// One family's texts by item number (1-based).
class TTextRuns {
public:
    // Drops every text when dc's font or resolution is not the one they were made at.
    void UseKey(const TDrawTarget& dc);
    // Item n's text, prepared on dc when it is new or reads otherwise now; null once the
    // family holds as many as it keeps (each keeps its glyphs and its box's pixels), so
    // that the numbers of a huge frame are drawn as plain texts.
    const TPreparedText* Get(const TDrawTarget& dc, int n, const std::string& text);
    void Clear();

    static constexpr int kMostKept = 32768;

private:
    TPreparedTextKey key_;
    std::vector<std::unique_ptr<TPreparedText>> texts_;
    int kept_ = 0;
};

// The model windows' text families, each on its own lines.
struct TModelTextRuns {
    TTextRuns joints;
    TTextRuns memberNames;  // numbers, labels and group names
    TTextRuns memberLengths;
    TTextRuns springMemberNames;
    TTextRuns springMemberLengths;
    TTextRuns sectionNames;
    TTextRuns designEntries;  // design member numbers and labels, by entry position

    void Clear();
};

}  // namespace bw
