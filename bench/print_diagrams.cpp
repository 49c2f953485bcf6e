// The member diagram pages of the analysed building frame (2 by 2 bays, 4 storeys, three
// load cases), the first 40 members selected with every case and all 19 diagram kinds:
// composed, laid out and printed into a PDF file through the listing window's print
// hooks, as the preview's Print does; each page works out its 19 diagrams at 21 points
// and draws them through the results graph. The yardstick in the same run: as many
// pages, each with 19 filled outlines of 21 points and the heading, end values,
// extremes and captions in the same slots, drawn straight with QPainter into a
// QPdfWriter of the same page size and resolution. Counters: pages, qpainter_s (the
// yardstick's mean time) and ratio.
#include <benchmark/benchmark.h>

#include <QPdfWriter>
#include <QPolygon>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <vector>

#include "analysis/RunAnalysis.h"
#include "bench/support/AnalysedBuilding.h"
#include "bench/support/BeamSection.h"
#include "bench/support/DrawingBench.h"
#include "bench/support/PrintedBuilding.h"
#include "bench/support/Yardstick.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/Units.h"
#include "model/records/ModelRecords.h"
#include "platform/qt/QtPrinting.h"
#include "print/PrinterSettings.h"
#include "print/ui/DiagramReport.h"
#include "print/ui/PrintSummary.h"
#include "print/ui/PrintWindow.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "results/ResultKeyNames.h"

namespace {

using namespace bw;

constexpr int kSelectedMembers = 40;

// The moduli and shear areas of a beam 460 deep and 190 wide, so that every stress
// diagram has its graph.
void GiveBeamItsModuli(TSectionLibrary& sections) {
    TSection& beam = sections.GetGroup(1).Section(1);
    for (int p : {kPropZxt, kPropZxb}) beam.SetField(p, 3.3e-4 / 0.23);
    for (int p : {kPropZyl, kPropZyr}) beam.SetField(p, 1.25e-5 / 0.095);
    beam.SetField(kPropAsy, 4.0e-3);
    beam.SetField(kPropAsx, 5.0e-3);
}

struct TDiagramBuilding : bench::TPrintedBuilding {
    TDiagramBuilding() : TPrintedBuilding(2, 2, 4, GiveBeamItsModuli) {
        options.report = false;
        for (int m = 1; m <= model.Members.Count() && m <= kSelectedMembers; ++m)
            SetSelectionBit({&model.Members.At(m).SetBits, 1}, 1, true);
    }
};

TDiagramBuilding& Building() {
    static TDiagramBuilding building;
    return building;
}

QRect ToQRect(const TIntRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Where the laid-out pages put their texts and diagrams.
struct TPageLayout {
    QRect heading;
    std::vector<QRect> slots;
    QFont font;
    int line = 0;
    int pages = 0;
};

// The yardstick: on each page the heading and, in every slot, a filled outline of 21
// points with four texts round it.
void DrawSlots(const TPageLayout& layout, const QPrinter& like, const QString& path) {
    QPdfWriter pdf(path);
    pdf.setResolution(like.resolution());
    pdf.setPageLayout(like.pageLayout());
    QPainter painter(&pdf);
    painter.setFont(layout.font);
    const int line = layout.line;
    for (int page = 1; page <= layout.pages; ++page) {
        if (page > 1) pdf.newPage();
        painter.drawText(layout.heading, Qt::AlignCenter, "Member 1 Case: Floor");
        for (const QRect& slot : layout.slots) {
            const QRect graph = slot.adjusted(line, line / 2, -line, -2 * line);
            QPolygon outline;
            outline << QPoint(graph.left(), graph.center().y());
            for (int i = 0; i < TDiagramReport::kDiagramPoints; ++i) {
                const double t = double(i) / (TDiagramReport::kDiagramPoints - 1);
                outline << QPoint(graph.left() + int(t * graph.width()),
                                  graph.center().y() + int(std::sin(3.14159 * t) * graph.height() / 2));
            }
            outline << QPoint(graph.right(), graph.center().y());
            painter.setBrush(Qt::lightGray);
            painter.drawPolygon(outline);
            painter.drawRect(graph);
            const QRect values(slot.left(), graph.bottom(), slot.width(), line);
            painter.drawText(values, Qt::AlignLeft, "-12.345");
            painter.drawText(values, Qt::AlignHCenter, "Max 12.345 Min -12.345");
            painter.drawText(values, Qt::AlignRight, "12.345");
            painter.drawText(QRect(slot.left(), values.bottom(), slot.width(), line), Qt::AlignHCenter, "Mz' (kN-m)");
        }
    }
}

void PrintBuildingDiagrams(benchmark::State& state) {
    static char name[] = "bench_print_diagrams";
    bench::StartOffscreenQt(name);
    TDiagramBuilding& building = Building();
    if (!building.analysed) return state.SkipWithError("analysis failed");
    QTemporaryDir dir;
    TPrinterSettings settings;
    TBWPrintListView view(&settings);
    std::unique_ptr<QPrinter> printer = NewTargetPrinter(view.GetPrinterSettings());
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath("diagrams.pdf"));

    const auto print = [&] { bench::PrintSummaryInto(view, *printer, building.Source(), settings.font); };
    print();  // laid out once, for the yardstick's places
    auto* laidOut = dynamic_cast<TDiagramReport*>(view.Content());
    if (!laidOut) return state.SkipWithError("no diagram pages");
    TPageLayout layout{ToQRect(laidOut->HeadingRect()), {}, laidOut->Writer().Font(), laidOut->Writer().LineHeight(),
                       view.GetPageCount()};
    for (int k = 1; k <= laidOut->SlotCount(); ++k) layout.slots.push_back(ToQRect(laidOut->Slot(k)));

    bench::TimeAgainstYardstick(
        state, "qpainter_s", [&] { return bench::SecondsOf(print); },
        [&] { return bench::SecondsOf([&] { DrawSlots(layout, *printer, dir.filePath("yardstick.pdf")); }); });
    state.counters["pages"] = layout.pages;
}

BENCHMARK(PrintBuildingDiagrams)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
