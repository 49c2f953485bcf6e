#pragma once
// The member diagram pages of the printed summary: a page for each selected member and
// each selected case that has results, in member order and then in the order of the
// key list, with the member's diagrams of the kinds the Print dialog switched on, each
// kind in a fixed slot of the page. The pages are drawn as they print, not recorded.
#include <string>
#include <vector>

#include "core/settings/IntRect.h"
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/results/ResultKey.h"
#include "print/ui/ListingReport.h"
#include "print/ui/ListingWriter.h"
#include "results/MemberResultsSource.h"

namespace bw {

// The result quantity that diagram kind `kind` (1..19, Mz' ... dz') draws; 0 for any
// other kind.
int GetActionFromDiag(int kind);

// `count` slots over the area, two to a row: odd ones at the left edge, even ones
// against the right, each nineteen twentieths of half the area wide; rows share the
// height evenly, the remainder left at the foot.
std::vector<TIntRect> LayOutDiagramSlots(const TIntRect& area, int count);

// One printed page: the member's place among the selected members, its number and the
// case.
struct TDiagramPage {
    int ordinal = 0;
    int member = 0;
    ResultKey key;
};

class TDiagramReport : public TListingContent {
public:
    // The points each diagram is worked out at along its member.
    static constexpr int kDiagramPoints = 21;

    TDiagramReport(const TListingSource& source, const TFontSpec& font);

    TListingWriter& Writer() override { return writer_; }
    // The heading and diagram area from the writer's text area, the slots, and one
    // writer page for each page of the list.
    void Compose(TListingWriter& writer) override;
    // Page `page` (1-based) of the list; nothing for a page beyond it.
    void PrintPage(QPainter& painter, int page) override;
    // Every page keeps three lines free at its top.
    void StartPage(const QRect& text, int page) override;

    // "Member <n> Case: <name>".
    std::string PageHeading(const TDiagramPage& page) const;
    // "<quantity name> (<unit>)".
    static std::string QuantityCaption(int quantity);
    // The diagram of the quantity along the member for the key in the slot: the graph,
    // its end values, its extremes and its caption.
    void DrawDiagram(QPainter& painter, const ResultKey& key, int member, int quantity, const TIntRect& slot);

    const TIntRect& HeadingRect() const { return heading_; }
    const TIntRect& DiagramArea() const { return area_; }
    // Slot k (1-based) for diagram kind k.
    const TIntRect& Slot(int k) const { return slots_[static_cast<size_t>(k - 1)]; }
    int SlotCount() const { return static_cast<int>(slots_.size()); }
    const std::vector<TDiagramPage>& Pages() const { return pages_; }

private:
    TListingSource source_;
    TListingWriter writer_;
    TFontSpec font_;
    TStoreResultsSource results_;
    TModelMemberActions actions_;
    TIntRect heading_;
    TIntRect area_;
    std::vector<TIntRect> slots_;
    std::vector<TDiagramPage> pages_;
};

}  // namespace bw
