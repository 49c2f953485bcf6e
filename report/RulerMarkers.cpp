/*
 * Lets the user drag the indents and tabs on the ruler and reads the result back as paragraph
 * indents. Show places the markers, Press picks one and sets the bounds, Move drags it, and
 * Release makes the last move and returns the new indents. SetImageSizes must come before Press,
 * whose hit tests use the sizes. The tab markers are slots in which position 0 means unused.
 */
#include "report/RulerMarkers.h"

#include <algorithm>

namespace bw {

namespace {
constexpr int kIndentTop = 9;     // the upward triangles
constexpr int kFirstLineTop = -1;  // the downward triangle, over the band's top
constexpr int kTabTop = 8;
}  // namespace

// std::clamp needs a lower limit no greater than the upper; when the bounds cross, the marker goes
// to the lower one.
void TRulerMarker::TrackTo(int twips) { SetPosition(std::clamp(twips, lower_, std::max(lower_, upper_))); }

void TRulerMarker::SetBounds(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
}

int TRulerMarker::Left(const TRulerScale& scale) const {
    const int x = scale.Pixels(position_);
    return align_ == kStartsAt ? x : align_ == kCentred ? x - width_ / 2 : x - width_;
}

bool TRulerMarker::HitTest(TRulerPoint point, const TRulerScale& scale) {
    const int left = Left(scale);
    return point.x >= left && point.x < left + width_ && point.y >= top_ && point.y < top_ + height_;
}

TLeftIndentMarker::TLeftIndentMarker(TRulerMarker& firstLine, int triangleTop)
    : TRulerMarker(triangleTop, kCentred), firstLine_(firstLine), triangle_(triangleTop, kCentred) {}

void TLeftIndentMarker::SetTriangleSize(int width, int height) {
    triangle_.SetImageSize(width, height);
    SetTop(triangle_.Top() + height);
}

void TLeftIndentMarker::SetPosition(int twips) {
    // Taken before the position changes. With the block held, moving from 720 to 900 takes the
    // first line from 360 to 540; with the triangle held it stays at 360.
    const int moved = twips - Position();
    TRulerMarker::SetPosition(twips);
    triangle_.SetPosition(twips);
    if (blockHit_) firstLine_.SetPosition(firstLine_.Position() + moved);
}

void TLeftIndentMarker::SetBounds(int lower, int upper) {
    if (blockHit_) {
        // Narrows the range so that the first line, carried along, stays within its own. With the
        // left indent at 720 and the first line at 360, apart is -360 and a lower bound of 0
        // becomes 360, where the first line reaches 0.
        const int apart = firstLine_.Position() - Position();
        lower = std::max(lower, firstLine_.Lower() - apart);
        upper = std::min(upper, firstLine_.Upper() - apart);
    }
    TRulerMarker::SetBounds(lower, upper);
}

bool TLeftIndentMarker::HitTest(TRulerPoint point, const TRulerScale& scale) {
    // Remembers which part was pressed, as that decides whether SetPosition and SetBounds take the
    // first line into account.
    blockHit_ = TRulerMarker::HitTest(point, scale);
    return blockHit_ || triangle_.HitTest(point, scale);
}

TRulerMarkers::TRulerMarkers()
    : firstLine_(kFirstLineTop, TRulerMarker::kCentred),
      leftIndent_(firstLine_, kIndentTop),
      rightIndent_(kIndentTop, TRulerMarker::kCentred) {
    for (TRulerMarker& tab : tabs_) {
        tab = TRulerMarker(kTabTop, TRulerMarker::kStartsAt);
        tab.SetBounds(0, 100);
    }
}

void TRulerMarkers::SetImageSizes(TSize block, TSize up, TSize down, TSize tab) {
    leftIndent_.SetTriangleSize(up.width, up.height);
    leftIndent_.SetImageSize(block.width, block.height);
    firstLine_.SetImageSize(down.width, down.height);
    rightIndent_.SetImageSize(up.width, up.height);
    for (TRulerMarker& marker : tabs_) marker.SetImageSize(tab.width, tab.height);
}

std::vector<int> TRulerMarkers::TabPositions() const {
    std::vector<int> positions;
    for (const TRulerMarker& tab : tabs_)
        if (tab.Position() != 0) positions.push_back(tab.Position());
    return positions;
}

void TRulerMarkers::Show(const TParaIndents& indents, const TRulerPage& page) {
    // The left indent goes first, because setting it can shift the first line; the next statement
    // then gives the first line its own position.
    leftIndent_.SetPosition(indents.startIndent + indents.offset);
    firstLine_.SetPosition(indents.startIndent);
    rightIndent_.SetPosition(page.TextWidth() - indents.rightIndent);
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i].SetPosition(i < indents.tabs.size() ? indents.tabs[i] : 0);
    // Tabs beyond the slots are kept aside, and Indents adds them back, so that a drag does not
    // lose them.
    unshownTabs_.assign(indents.tabs.begin() + static_cast<long>(std::min(indents.tabs.size(), tabs_.size())),
                        indents.tabs.end());
}

bool TRulerMarkers::Press(int x, int y, const TRulerScale& scale, const TRulerPage& page) {
    const TRulerPoint point{x + scale.scroll - scale.origin, y - kBandTop};
    tracked_ = nullptr;
    if (leftIndent_.HitTest(point, scale)) tracked_ = &leftIndent_;
    else if (firstLine_.HitTest(point, scale)) tracked_ = &firstLine_;
    else if (rightIndent_.HitTest(point, scale)) tracked_ = &rightIndent_;
    for (std::size_t i = 0; i < tabs_.size() && !tracked_; ++i)
        if (tabs_[i].Position() != 0 && tabs_[i].HitTest(point, scale)) tracked_ = &tabs_[i];
    // A press on no marker takes a free tab slot, which becomes a new tab once Move positions it.
    // With no slot free, Press answers false.
    for (std::size_t i = 0; i < tabs_.size() && !tracked_; ++i)
        if (tabs_[i].Position() == 0) tracked_ = &tabs_[i];
    if (!tracked_) return false;
    // The first-line marker's bounds first: the left indent's block narrows its own by them.
    firstLine_.SetBounds(0, rightIndent_.Position());
    leftIndent_.SetBounds(0, rightIndent_.Position());
    rightIndent_.SetBounds(std::max(leftIndent_.Position(), firstLine_.Position()), page.PaperEnd());
    for (TRulerMarker& tab : tabs_) tab.SetBounds(0, page.PaperEnd());
    return true;
}

void TRulerMarkers::Move(int x, int y, const TRulerScale& scale, const TRulerPage& page, int grid) {
    if (!tracked_) return;
    const int bandX = x + scale.scroll - scale.origin, bandY = y - kBandTop;
    const bool inside = bandX >= 0 && bandX < scale.Pixels(page.PaperEnd()) && bandY >= 0 && bandY < kBandHeight;
    const bool isTab = tracked_ >= tabs_.data() && tracked_ < tabs_.data() + tabs_.size();
    // A tab dragged off the band is set to 0 and so counts as unused; it stays tracked and returns
    // when dragged back. The other markers keep following within their bounds.
    if (isTab && !inside) tracked_->SetPosition(0);
    else tracked_->TrackTo(SnapToGrid(scale.TwipsAt(x), grid));
}

TParaIndents TRulerMarkers::Release(int x, int y, const TRulerScale& scale, const TRulerPage& page, int grid) {
    Move(x, y, scale, page, grid);
    tracked_ = nullptr;
    leftIndent_.EndDrag();
    return Indents(page);
}

TParaIndents TRulerMarkers::Indents(const TRulerPage& page) const {
    TParaIndents indents;
    indents.startIndent = firstLine_.Position();
    indents.offset = leftIndent_.Position() - firstLine_.Position();
    indents.rightIndent = page.TextWidth() - rightIndent_.Position();
    indents.tabs = TabPositions();
    indents.tabs.insert(indents.tabs.end(), unshownTabs_.begin(), unshownTabs_.end());
    // The slots need not be in order, and std::unique removes just neighbouring duplicates, so the
    // sort comes first. Two tabs dropped on one spot become one.
    std::sort(indents.tabs.begin(), indents.tabs.end());
    indents.tabs.erase(std::unique(indents.tabs.begin(), indents.tabs.end()), indents.tabs.end());
    return indents;
}

}  // namespace bw
