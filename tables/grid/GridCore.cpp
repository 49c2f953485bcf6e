/*
 * Builds the grid's parts, wires them to one another by reference and keeps the caption strip. The
 * links and the data come first, because the other parts hold references to them.
 */
#include "tables/grid/GridCore.h"

namespace bw {

namespace {

constexpr int kCaptionPadding = 6;

}  // namespace

TGridCore::TGridCore()
    : data_(*this),
      repaints_(data_, links_),
      history_(*this),
      cells_(data_, links_, history_, this),
      columns_(data_, links_, cells_, repaints_),
      sorting_(data_, cells_),
      selection_(data_, links_, cells_, repaints_),
      commands_(*this),
      clipboard_(*this) {
    links_.Messages = &programMessages_;
}

bool TGridCore::AttachTable(TSheetTable* table, bool withCaption) {
    cells_.AttachTable(table);
    if (!withCaption) return true;
    MeasureCaption();
    return captionShown_;
}

// Runs only on attaching, so a text measure counts only if set earlier: 16 + 2 + 6 gives 24, none
// gives 6.
void TGridCore::MeasureCaption() {
    const IGridTextMeasure* measure = links_.Measure;
    const int textHeight = measure ? measure->LineHeight() + measure->ExternalLeading() : 0;
    captionHeight_ = textHeight + kCaptionPadding;
    captionShown_ = true;
}

void TGridCore::SetCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    repaints_.RedrawCaption();
}

}  // namespace bw
