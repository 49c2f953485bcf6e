// The printed summary of the analysed 10,000-member building frame (4 by 44 bays, 16
// storeys, three load cases) with every section on and all three cases selected, grouped
// by member (argument 1) or by load case (0): composed and laid out, then printed into a
// PDF file through the listing window's print hooks, as the preview's Print does. The
// yardstick in the same run: the same cell texts, headings and rules at the same places on
// as many pages, drawn straight with QPainter into a QPdfWriter of the same page size and
// resolution. Counters: pages, qpainter_s (the yardstick's mean time) and ratio.
#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "analysis/RunAnalysis.h"
#include "bench/support/AnalysedBuilding.h"
#include "bench/support/BeamSection.h"
#include "bench/support/PrintedBuilding.h"
#include "bench/support/Yardstick.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/Units.h"
#include "platform/qt/QtPrinting.h"
#include "print/PrinterSettings.h"
#include "print/ui/PrintSummary.h"
#include "print/ui/PrintWindow.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "results/ResultKeyNames.h"
#include "tests/support/QtTestApplication.h"

namespace {

using namespace bw;

bench::TPrintedBuilding& Building() {
    static bench::TPrintedBuilding building(4, 44, 16);
    return building;
}

// What a listing puts on its pages, kept with the page and place it goes to.
struct TPlacedText {
    int page;
    QRect box;       // the column, or the line from its x to the text's right edge
    int alignment;   // TListingWriter's: 0 left, 1 centred, -1 right
    int style;
    std::string text;  // empty: a rule along the box's top
};

class TPlacingWriter : public TListingWriter {
public:
    using TListingWriter::TListingWriter;
    void Reset() override {
        TListingWriter::Reset();
        placed.clear();
    }
    void WriteLine(const std::string& text) override {
        Place({GetX(), GetY(), TextRect().right() - GetX(), LineHeight()}, kLeft, text);
        TListingWriter::WriteLine(text);
    }
    void DrawRule() override {
        Place({GetX(), GetY() + LineHeight(), TextRect().right() - GetX(), LineHeight()}, kLeft, {});
        TListingWriter::DrawRule();
    }
    void DrawCell(const std::string& text, int column, int16_t alignment) override {
        const TIntRect c = Columns().Column(column);
        Place({c.left, GetY(), c.right - c.left, LineHeight()}, alignment, text);
        TListingWriter::DrawCell(text, column, alignment);
    }
    std::vector<TPlacedText> placed;

private:
    void Place(const QRect& box, int alignment, const std::string& text) {
        placed.push_back({PageCount(), box, alignment, FontStyleFlags(), text});
    }
};

QFont Styled(const QFont& plain, int style) {
    QFont font = plain;
    font.setBold((style & TListingWriter::kBold) != 0);
    font.setItalic((style & TListingWriter::kItalic) != 0);
    font.setUnderline((style & TListingWriter::kUnderline) != 0);
    return font;
}

// The yardstick: every placed text drawn straight into a PDF.
void DrawPlaced(const std::vector<TPlacedText>& placed, const QFont& font, const QPrinter& like, const QString& path) {
    QPdfWriter pdf(path);
    pdf.setResolution(like.resolution());
    pdf.setPageLayout(like.pageLayout());
    QPainter painter(&pdf);
    int page = placed.empty() ? 1 : placed.front().page;
    int style = -1;
    for (const TPlacedText& t : placed) {
        if (t.page != page) {
            pdf.newPage();
            page = t.page;
        }
        if (t.text.empty()) {
            painter.drawLine(t.box.topLeft(), t.box.topRight());
            continue;
        }
        if (t.style != style) {
            painter.setFont(Styled(font, t.style));
            style = t.style;
        }
        const QString text = QString::fromStdString(t.text);
        const int flags = t.alignment == TListingWriter::kRight    ? Qt::AlignRight
                          : t.alignment == TListingWriter::kCentre ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft;
        painter.drawText(t.box, flags | Qt::AlignVCenter, text);
    }
}

void PrintBuildingSummary(benchmark::State& state) {
    test::TestApp();
    bench::TPrintedBuilding& building = Building();
    if (!building.analysed) return state.SkipWithError("analysis failed");
    building.options.byMember = state.range(0) != 0;
    QTemporaryDir dir;
    TPrinterSettings settings;
    TBWPrintListView view(&settings);

    std::unique_ptr<QPrinter> printer = NewTargetPrinter(view.GetPrinterSettings());
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath("summary.pdf"));

    // The places of the same texts on the same pages, for the yardstick.
    TListingReport placing(building.Source(), settings.font,
                           [](TListingContent& c) { return std::make_unique<TPlacingWriter>(c, TFontSpec{}); });
    QFont font;
    {
        QPdfWriter measure(dir.filePath("measure.pdf"));
        measure.setResolution(printer->resolution());
        measure.setPageLayout(printer->pageLayout());
        QPainter painter(&measure);
        const QRect paper(QPoint(0, 0), printer->pageLayout().fullRectPixels(printer->resolution()).size());
        // Inside the settings' margins, as the listing window lays its pages out.
        const auto pixels = [&](int twips) { return twips * printer->resolution() / 1440; };
        const QRect text = paper.adjusted(pixels(settings.margins.left), pixels(settings.margins.top),
                                          -pixels(settings.margins.right), -pixels(settings.margins.bottom));
        placing.Writer().Layout(painter, paper, text);
        font = placing.Writer().Font();
    }
    const auto& placed = static_cast<TPlacingWriter&>(placing.Writer()).placed;

    bench::TimeAgainstYardstick(
        state, "qpainter_s",
        [&] {
            return bench::SecondsOf(
                [&] { bench::PrintSummaryInto(view, *printer, building.Source(), settings.font); });
        },
        [&] { return bench::SecondsOf([&] { DrawPlaced(placed, font, *printer, dir.filePath("yardstick.pdf")); }); });
    state.counters["pages"] = view.GetPageCount();
    state.counters["texts"] = static_cast<double>(placed.size());
}

BENCHMARK(PrintBuildingSummary)->Arg(1)->Arg(0)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
