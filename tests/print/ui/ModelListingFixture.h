#pragma once
// A summary report over a small model of the test's own, with one listing of it laid out on
// an A4 page through the cell-recording writer, in known display units.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/numbers/NumberFormat.h"
#include "core/units/Units.h"
#include "model/records/FrameModel.h"
#include "print/ui/ListingReport.h"
#include "print/ui/PrintOptions.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "tests/support/DisplayUnits.h"
#include "tests/support/ListingRecorder.h"
#include "tests/support/QtTestApplication.h"

namespace bw::test {

// Hands the writer's layout to the listings a test names, in place of the whole report.
class TChosenListings : public TListingContent {
public:
    using TWrite = std::function<void(TListingReport&)>;
    explicit TChosenListings(TWrite write) : write_(std::move(write)) {}
    TListingWriter& Writer() override { return report->Writer(); }
    void PrintPage(QPainter&, int) override {}
    void Compose(TListingWriter&) override { write_(*report); }
    void StartPage(const QRect& text, int page) override { report->StartPage(text, page); }

    TListingReport* report = nullptr;

private:
    TWrite write_;
};

class ModelListingTest : public AppFirst, public ::testing::Test {
public:
    using TRow = std::vector<std::string>;

protected:
    ModelListingTest() {
        InitUnits();
        const bool units = UseDisplayUnit(kLengthUnits, 1) && UseDisplayUnit(kAngleUnits, 57.295779513082) &&
                           UseDisplayUnit(kDeflectionUnits, 1e3) && UseDisplayUnit(kRotationUnits, 1) &&
                           UseDisplayUnit(kForceUnits, 1e-3) && UseDisplayUnit(kMomentUnits, 1e-3) &&
                           UseDisplayUnit(kDistForceUnits, 1e-3) && UseDisplayUnit(kStressUnits, 1e-6) &&
                           UseDisplayUnit(kMassUnits, 1) && UseDisplayUnit(kAreaUnits, 1e6) &&
                           UseDisplayUnit(kInertiaUnits, 1e6) && UseDisplayUnit(kSpringConstantUnits, 1e-3) &&
                           UseDisplayUnit(kTorsionSpringUnits, 1e-3) && UseDisplayUnit(kTemperatureUnits, 1) &&
                           UseDisplayUnit(kThermalCoeffUnits, 1) && UseDisplayUnit(kMassInertiaUnits, 1);
        EXPECT_TRUE(units);
    }
    ~ModelListingTest() override { InitUnits(); }

    // Lays out what `write` writes through a report on the model; answers the recorder.
    const TCellRecordingWriter& Listing(const TChosenListings::TWrite& write) {
        content_ = std::make_unique<TChosenListings>(write);
        return LayOut(content_.get());
    }
    // Lays out the whole report as the options choose.
    const TCellRecordingWriter& Report() {
        content_.reset();
        return LayOut();
    }
    TListingReport& LaidOutReport() { return *report_; }

    // The texts of a line's cells, by column 1..n (empty where nothing was written).
    static TRow Cells(const TCellRecordingWriter& listing, int line, int columns) {
        TRow row;
        for (int c = 1; c <= columns; ++c) row.push_back(listing.At(line, c));
        return row;
    }
    // The line of the first whole-line text; -1 when none.
    static int LineOf(const TCellRecordingWriter& listing, const std::string& text) {
        const TCellRecordingWriter::Cell* cell = listing.Find(text);
        return cell ? cell->line : -1;
    }
    // The column headings on the line under `heading`.
    static TRow ColumnHeadings(const TCellRecordingWriter& listing, const std::string& heading, int columns) {
        return Cells(listing, LineOf(listing, heading) + 1, columns);
    }
    // The rows under `heading` and its `headerLines` lines of column headings, up to the
    // section's rule.
    static std::vector<TRow> RowsUnder(const TCellRecordingWriter& listing, const std::string& heading, int columns,
                                       int headerLines = 1) {
        std::vector<TRow> rows;
        for (int line = LineOf(listing, heading) + 1 + headerLines;; ++line) {
            const std::vector<TCellRecordingWriter::Cell> cells = listing.Line(line);
            if (cells.empty() || cells.front().column == -1) break;
            rows.push_back(Cells(listing, line, columns));
        }
        return rows;
    }

    TFrameModel model;
    TResultsStore store;
    TSectionLibrary sections;
    TNumericsFormat numbers;  // fixed, 3 decimals
    TPrintOptions options;
    std::vector<ResultKey> keys;
    int selectionSet = 1;

private:
    // The report's writer writes for `chosen`, or for the report itself without one.
    const TCellRecordingWriter& LayOut(TChosenListings* chosen = nullptr) {
        keys = PrintResultKeys(model, store);
        source_ = std::make_unique<TListingSource>(
            TListingSource{model, store, sections, numbers, options, keys, selectionSet});
        report_ = std::make_unique<TListingReport>(*source_, TFontSpec{}, [chosen](TListingContent& report) {
            return std::make_unique<TCellRecordingWriter>(chosen ? *chosen : report, TFontSpec{});
        });
        if (chosen) chosen->report = report_.get();
        LayOutOnA4(report_->Writer());
        return static_cast<const TCellRecordingWriter&>(report_->Writer());
    }

    std::unique_ptr<TChosenListings> content_;
    std::unique_ptr<TListingSource> source_;
    std::unique_ptr<TListingReport> report_;
};

}  // namespace bw::test
