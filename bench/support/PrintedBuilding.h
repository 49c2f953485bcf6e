#pragma once
// The analysed building frame as the printing benchmarks print it: its model, sections,
// results and the Print dialog's choices with every case selected.
#include <QPrinter>
#include <functional>
#include <vector>

#include "analysis/RunAnalysis.h"
#include "bench/support/AnalysedBuilding.h"
#include "bench/support/BeamSection.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/Units.h"
#include "print/ui/ListingReport.h"
#include "print/ui/PrintOptions.h"
#include "print/ui/PrintSummary.h"
#include "platform/qt/QtPrinting.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "results/ResultKeyNames.h"

namespace bw::bench {

struct TPrintedBuilding {
    TFrameModel model;
    TSectionLibrary sections;
    TResultsStore store;
    TNumericsFormat numbers;
    TPrintOptions options;
    std::vector<ResultKey> keys;
    bool analysed = false;

    // `tune` changes the beam section before the analysis.
    TPrintedBuilding(int baysX, int baysZ, int storeys, const std::function<void(TSectionLibrary&)>& tune = {}) {
        InitUnits();
        LoadUniversalBeam(sections);
        if (tune) tune(sections);
        LoadAnalysedBuilding(model, baysX, baysZ, storeys);
        TAnalysisRun run;
        run.showMessages = false;
        analysed = RunAnalysis(model, sections, store, run, TAnalysisRequest{}) == AnalysisCode::Ok;
        keys = PrintResultKeys(model, store);
        for (const ResultKey& key : keys) options.SelectSlot(GetResultSlot(key), true);
    }
    TListingSource Source() const { return {model, store, sections, numbers, options, keys, 1}; }
};

// What the preview's Print does: the summary the options choose made, handed to the
// listing view and printed on every page.
inline void PrintSummaryInto(TBWPrintListView& view, QPrinter& printer, const TListingSource& source,
                             const TFontSpec& font) {
    TSummaryOutput output = MakeSummaryContent(source, font);
    view.SetTwoPages(output.twoPages);
    view.PrintContent(std::move(output.content));
    plat::PrintInfo info;
    if (!view.OnPreparePrinting(info)) return;
    info.dialog.maxPage = plat::kUnknownLastPage;
    plat::qt::PrintPages(view, printer, info);
}

}  // namespace bw::bench
