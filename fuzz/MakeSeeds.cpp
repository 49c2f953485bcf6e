// Writes the seed corpora of the fuzz programs, one folder per target under the folder
// given, every file by the program's own writers: small models (one analysed with static,
// modal, time-history and construction-step results), the time-history and step results
// files of that analysis, section libraries in both forms, load libraries, text models,
// a settings file, runs of stored symbols and RTF reports.
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "core/numbers/NumberFormat.h"
#include "analysis/RunAnalysis.h"
#include "results/ResultsStore.h"
#include "results/ResultsFile.h"
#include "core/files/TextDataFile.h"
#include "core/settings/SettingsStore.h"
#include "exchange/archive/ArchiveTranslator.h"
#include "exchange/cad/GeometryExport.h"
#include "exchange/textmodel/TextModelWriter.h"
#include "tables/calc/CalcFile.h"
#include "fuzz/FuzzSupport.h"
#include "graphics/SymbolList.h"
#include "model/loads/LoadLibrary.h"
#include "model/loads/TimeHistoryCases.h"
#include "model/records/NamedSet.h"
#include "report/rtf/RichTextWriter.h"
#include "report/rtf/RtfWriter.h"
#include "sections/SectionLibraryStartup.h"
#include "sections/SectionOutline.h"
#include "sections/SectionQueries.h"
#include "tests/report/rtf/TestMetafiles.h"
#include "tests/report/rtf/TestPng.h"
#include "views/ModelSymbols.h"

namespace {

using namespace bw;
namespace fs = std::filesystem;

int failures = 0;

void Check(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "could not write %s\n", what.c_str());
    ++failures;
}

void Portal(TFrameModel& m) {
    m.AddJoint({0, 0, 0});
    m.AddJoint({0, 3, 0});
    m.AddJoint({6, 3, 0});
    m.AddJoint({6, 0, 0});
    m.AddMember(1, 2);
    m.AddMember(2, 3);
    m.AddMember(3, 4);
}

// A portal of shipped sections, fixed at its feet, with a sway load, joint masses and a
// dynamic case pushing a knee by a step load of the library's series.
void LoadedPortal(TFrameModel& m, const TSectionLibrary& sections, TLoadLibrary& library) {
    Portal(m);
    int g = 0, s = 0;
    if (!FindSectionByName(sections, "310UB40.4", s, g)) g = s = 1;
    for (int i = 1; i <= 3; ++i) m.Members.At(i).Section = {g, s};
    m.SetJointRestraint(1, TSixFlags{1, 1, 1, 1, 1, 1});
    m.SetJointRestraint(4, TSixFlags{1, 1, 1, 1, 1, 1});
    for (int j = 2; j <= 3; ++j) m.SetJointMasses(j, std::array<double, 6>{500, 500, 500, 0, 0, 0});
    m.LoadCases.Case(1).AddJointLoad(2, 10e3, 1);
    m.LoadCases.Case(1).AddJointLoad(3, -20e3, 2);
    int number = 0;
    m.LoadCases.AddCase(CaseType::Ordinary, number);
    m.LoadCases.Case(number).AddJointLoad(3, 5e3, 1);

    int series = 0;
    library.FirstTable().AddSeries(series, 2, "Step", 2);
    TTimeSeries& step = library.FirstTable().Series(series);
    step.Id = 4001;
    step.Point(1) = {0.0f, 1.0f};
    step.Point(2) = {1.0f, 1.0f};
    TSeriesRef ref;
    TTimeHistoryCaseList::UseSeries(ref, step, series);
    m.TimeHistoryCases.AddCase(TimeHistoryKind::Dynamic, number);
    TTimeHistoryCase& c = m.TimeHistoryCases.Case(number);
    c.Name = "Push";
    c.TimeStep = 0.01;
    c.StepCount = 20;
    int index = 0;
    c.AddJointLoad(index, 2, 1, 2e3, ref);
}

// A model with its first static case, built by `build`.
void Build(TFrameModel& model, const std::function<void(TFrameModel&)>& build) {
    model.Initialise();
    int number = 0;
    model.LoadCases.AddCase(CaseType::Ordinary, number);
    build(model);
}

TLoadLibrary& SeriesLibrary() {
    static TLoadLibrary library;
    if (library.GroupCount() == 0) {
        library.Loaded = 1;
        int g = 0;
        library.AddGroup(g, "Group 1", 1);
    }
    return library;
}

class TSeeds {
public:
    // The models' sections are those of `sections`, the shipped library with the model's
    // own group, as the program starts with it.
    TSeeds(const fs::path& root, TSectionLibrary& sections) : root_(root), sections_(sections) {}

    std::string File(const char* target, const std::string& name) const {
        std::error_code ec;
        fs::create_directories(root_ / target, ec);
        return (root_ / target / name).string();
    }

    void Model(const char* name, const std::function<void(TFrameModel&)>& build) {
        TFrameModel model;
        Build(model, build);
        TProgramCompanions companions;
        Check(fuzz::WriteModelFile(model, companions, sections_, File("model_file", name)) == 1, name);
    }

    // The loaded portal analysed for every kind of result: the model file, its
    // time-history and step results files, and the model as a text model with its results.
    void AnalysedModel() {
        const std::string work = File("work", "analysed.bwd");
        TFrameModel model;
        Build(model, [this](TFrameModel& m) { LoadedPortal(m, sections_, SeriesLibrary()); });
        int number = 1;
        TProgramCompanions companions;
        TStepManager& steps = companions.Steps();
        model.Members.At(2).MemberFlags |= MemberFlag::Inactive;
        steps.AddStep(number, model);
        model.Members.At(2).MemberFlags &= ~MemberFlag::Inactive;
        steps.AddStep(number, model);

        TAnalysisRequest request;
        request.NonlinearCases.fill(0);
        request.TimeHistory = 1;
        request.Dynamic = 1;
        request.ModeCount = 2;
        request.MassMatrixType = MassMatrix::Lumped;
        TAnalysisRun run;
        run.showMessages = false;
        run.resultsFile = &companions.ResultsFile();
        run.timeHistoryPath = File("time_history_results", "analysed.bth");
        run.loadLibrary = &SeriesLibrary();
        run.steps = &steps;
        run.stepsPath = File("step_results", "analysed.Step");
        const int code = RunAnalysis(model, sections_, companions.Results(), run, request);
        Check(code == AnalysisCode::Ok, "the analysed model (" + run.message + ")");
        Check(fuzz::WriteModelFile(model, companions, sections_, File("model_file", "analysed.bwd")) == 1,
              "analysed.bwd");
        TBinaryDataFile text(File("text_model", "analysed.txt"));
        Check(WriteTextModel(text, model, sections_, companions.Results(), 0, TNumericsFormat{}) == 1, "analysed.txt");
        std::error_code ec;
        fs::remove_all(fs::path(work).parent_path(), ec);
    }

    void TextModel(const char* name, const std::function<void(TFrameModel&)>& build) {
        TFrameModel model;
        Build(model, build);
        TResultsStore store;
        TBinaryDataFile file(File("text_model", name));
        Check(WriteTextModel(file, model, sections_, store, 0, TNumericsFormat{}) == 1, name);
    }

    void Archive(const char* name, const std::function<void(TFrameModel&)>& build) {
        TFrameModel model;
        Build(model, build);
        TBinaryDataFile file(File("archive", name));
        Check(ExportArchive(file, model, sections_) == 1, name);
    }

    // The first sections of the shipped library's first groups, one with an outline,
    // and a material: in both forms.
    void SectionLibraries() {
        TSectionLibrary small;
        const TSectionLibrary& shipped = sections_;
        for (int g = 1; g <= 2 && g < shipped.GroupCount(); ++g) {
            int n = 0;
            small.AddGroupCopy(shipped.GetGroup(g), n);
            small.GetGroup(n).sections.SetSize(std::min(3, small.GetGroup(n).SectionCount()));
        }
        if (small.GroupCount() > 0 && small.GetGroup(1).SectionCount() > 0)
            small.GetGroup(1).Section(1).outline = NewSectionOutline();
        small.materials.SetSize(1);
        small.materials.At(1).fu = 4.5e8f;
        TBinaryDataFile binary(File("section_library", "small.slb"));
        Check(small.Write(binary), "small.slb");
        TBinaryDataFile bytes(File("section_text", "small.txt"));
        TTextDataFile text(bytes);
        Check(small.ExportText(text), "small.txt");
    }

    // IGES exports: polylines and a note with LF line ends, and a bicubic surface trimmed
    // by one curve with CR LF.
    void IgesExports() {
        auto write = [this](const char* name, int format, int lineEnd, const std::function<void(TGeometryExport&)>& draw) {
            TGeometryExport out;
            out.SetExportFormat(format, format == ExportFormat::Iges3D ? 1 : 0, 1.0);
            out.Options().lineEnd = lineEnd;
            out.SetExportFile(File("iges_file", name));
            if (out.ExportGeometry(1, 0, 0, 1, ExportView::Front)) draw(out);
            Check(out.EndExportGeometry() == 1, name);
        };
        write("lines.igs", ExportFormat::Iges2D, ExportLineEnd::Lf, [](TGeometryExport& e) {
            e.ExportMoveTo({0, 0, 0});
            e.ExportPolyline({1, 0, 0});
            e.ExportPolyline({1, 1, 0});
            e.ExportText({0, 1, 0}, "M1,2;", 10);
        });
        write("surface.igs", ExportFormat::Iges3D, ExportLineEnd::CrLf, [](TGeometryExport& e) {
            e.BeginTrimmedSurfaceGroup(1, 1);
            e.BeginNurbsSurface(3, 3, 4, 4, "Shell");
            for (int k = 0; k < 16; ++k) e.AddNurbsControlPoint(k % 4, k / 4, (k % 4) * (k / 4) * 0.1, 1, false);
            e.EndNurbsSurface();
            e.WriteIgesCurveOnSurface(1);
            for (bool parameterSpace : {true, false}) {
                e.BeginNurbsCurve(2, 3);
                for (double t : {0.2, 0.5, 0.8}) e.AddNurbsControlPoint(t, 0.5, 0, 1, parameterSpace);
                e.EndNurbsCurve(parameterSpace);
            }
            e.EndTrimmedSurfaceGroup();
        });
    }

    void LoadLibraries() {
        TLoadLibrary& library = SeriesLibrary();
        library.SetPath(File("load_library", "series.llb"));
        Check(library.WriteFile() == 0, "series.llb");
        int g = 0, series = 0;
        library.AddGroup(g, "Records", 1);
        library.Group(g).Table.AddSeries(series, 3, "Pulse", 1);
        library.Group(g).Table.Series(series).Point(2) = {0.5f, 2.0f};
        library.Group(g).Table.Series(series).Point(3) = {1.0f, 0.0f};
        library.SetPath(File("load_library", "groups.llb"));
        Check(library.WriteFile() == 0, "groups.llb");
    }

    void Settings() {
        const std::string path = File("settings", "settings.conf");
        ScopedSettingsFile scope(path);
        TSettingsBatch batch;
        StoreSettingsValue("Settings", "Units", {TSettingsType::Text, "SI \"metric\""});
        StoreSettingsValue("Settings", "Decimals", {TSettingsType::Dword, std::string("\3\0\0\0", 4)});
        StoreSettingsValue("Windows\\Frame", "Placement", {TSettingsType::Binary, std::string("\0\1\2\377", 4)});
        StoreSettingsValue("Recent File List", "File1", {TSettingsType::Text, "/home/user/portal.bwd"});
        Check(batch.Finish(), "settings.conf");
    }

    void CalcSheets() {
        Check(WriteCalcFile(File("calc_file", "empty.clc"), {TCalcRow{}}) == 0, "empty.clc");
        Check(WriteCalcFile(File("calc_file", "member.clc"),
                            {{"M = MZ1", "12.500", "end moment"},
                             {"$ check", "", ""},
                             {"R = \xC3\x98Z2 * 1000", "", "rotation, \xC2\xB0"},
                             {"U = M / (A * 2)", "", ""}}) == 0,
              "member.clc");
    }

    // A deep key and a key of many values, for the mutations to make deeper and longer.
    void DeepSettings() {
        ScopedSettingsFile scope(File("settings", "deep.conf"));
        TSettingsBatch batch;
        std::string section = "Settings";
        for (int i = 1; i <= 64; ++i) section += "\\K" + std::to_string(i);
        StoreSettingsValue(section, "Last", {TSettingsType::Text, "deep"});
        for (int i = 1; i <= 64; ++i)
            StoreSettingsValue("Recent File List", "File" + std::to_string(i), {TSettingsType::Text, "/m.bwd"});
        Check(batch.Finish(), "deep.conf");
    }

    // RTF documents as the report writer and the generator write them: a report with
    // every character format, a picture and a page break, pictures of the kinds kept as
    // they came, and a document of the generator's other groups (style sheet, header and
    // footer, fields, bullets, tab stops, a table row, a frame and drawing objects).
    void RtfDocuments() {
        const std::string png = RedPng();
        TRtfWriter writer([&png](const TgmPicture&) { return png; });
        writer.SetPageLayout(TPrinterSettings());
        writer.Open({"Arial", 10, 0});
        writer.WriteTitle("Steel Design Report", 1);
        writer.WriteHeading("Member 12", 1);
        writer.Indent(4);
        writer.WriteText("Section capacity ", 0);
        writer.WriteBold("{checked}", 0);
        writer.WriteItalic(" phi", 0);
        writer.WriteSymbol("f", 0);
        writer.WriteScript(0, "s", 0, "");
        writer.WriteScript(1, "2", 1, "");
        writer.WriteWarning(1, "sway frame", 1);
        writer.SetTextColour(RgbColour(0, 0, 255), 1);
        writer.SetAlignment(1);
        writer.WriteText("Caf\xC3\xA9 \xE2\x82\xAC 50% \\ over\tend", 1);
        writer.SetAlignment(-1);
        writer.InsertPicture(TgmPicture());
        writer.WriteText("", 1);
        writer.PageBreak();
        writer.SetIndentPoints(20, -10);
        writer.WriteStrongLine("End", 1);
        std::vector<uint8_t> bytes;
        Check(writer.SaveToArray(bytes) == 1 && !bytes.empty(), "report.rtf");
        // The window saves the document without the block's final zero.
        if (!bytes.empty()) bytes.pop_back();
        Check(fuzz::WriteFile(File("rtf_reader", "report.rtf"), bytes.data(), bytes.size()), "report.rtf");

        // Pictures kept as they came: a JPEG image, an enhanced and a Windows metafile.
        TRichParagraph kept;
        for (TRichPicture picture :
             {TRichPicture{std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), 120, 60, TRichPictureKind::Jpeg, 8, 4, 0},
              TRichPicture{EnhancedMetafile(), 1440, 720, TRichPictureKind::Emf, 2540, 1270, 0},
              TRichPicture{RedWindowsMetafile(), 1500, 750, TRichPictureKind::Wmf, 2646, 1323, 8}})
            kept.runs.push_back({std::string(), TRichCharFormat{}, std::move(picture)});
        TRichText pictures;
        pictures.paragraphs.push_back(std::move(kept));
        const std::string keptRtf = RichTextToRtf(pictures);
        Check(!keptRtf.empty() && fuzz::WriteFile(File("rtf_reader", "pictures.rtf"),
                                                       reinterpret_cast<const uint8_t*>(keptRtf.data()), keptRtf.size()),
              "pictures.rtf");

        auto doc = RcgOpen();
        TRcgDocument* d = doc.get();
        RcgBeginStyleSheet(d);
        RcgBeginStyleItem(d, 1, 1, "Heading");
        RcgTextFont(d, "Times New Roman", 14, 0x2, 1);
        RcgEndStyleItem(d);
        RcgEndStyleSheet(d);
        RcgPaper(d, 11906, 16838, 0);
        RcgInitSect(d);
        RcgSectInfo(d, 2, 720, 1, 1);
        RcgBeginHdrFtr(d, 1);
        RcgInsertText(d, "Header\r\n");
        RcgEndHdrFtr(d);
        RcgBeginHdrFtr(d, 5);
        RcgInsertPageNumber(d, 1);
        RcgEndHdrFtr(d);
        RcgBeginSectText(d);
        RcgParaStyleId(d, 1);
        RcgParaTabStop(d, 1, 2880, 1);
        RcgParaTabStop(d, 3, 4320, 2);
        RcgParaIndent(d, 100, 200, -50);
        RcgParaSpace(d, 60, 120, 240);
        RcgParaFlags(d, 0x800 | 0xF0 | 0x4);
        RcgInsertText(d, "Page\t");
        RcgInsertPageNumber(d, 1);
        RcgInsertText(d, " of ");
        RcgInsertPageNumber(d, 0);
        RcgInsertText(d, "\r\n");
        RcgResetParaProp(d);
        RcgParaBullet(d, 1, 2, 0, 0, "", "", 0);
        RcgInsertText(d, "bullet\r\n");
        RcgParaBullet(d, 0, 1, 1, 3, "(", ")", 0);
        RcgInsertText(d, "numbered\r\n");
        RcgResetParaProp(d);
        RcgBeginTableRow(d, 100, 300, 1, 1, 0);
        RcgNextCellInfo(d, 1000, 1, 10, RgbColour(200, 200, 200), 1, 1, 1, 1, 0x1);
        RcgNextCellInfo(d, 1500, 2, 0, kRtfWhite, 0, 10, 0, 10, 0x2);
        for (const char* cell : {"A\r\nA2", "B"}) {
            RcgBeginCellText(d);
            RcgInsertText(d, cell);
            RcgEndCellText(d);
        }
        RcgEndTableRow(d);
        RcgBeginFrame(d, 1, 1440, 1440, 2880, 720);
        RcgInsertText(d, "framed\r\n");
        RcgEndFrame(d);
        RcgBeginTextBox(d, 0, 0, 0, 1440, 720, 1, kRtfWhite, 0, 10, 0);
        RcgInsertText(d, "boxed");
        RcgEndTextBox(d);
        RcgDrawRect(d, 1, 0, 0, 100, 100, 0, RgbColour(255, 0, 0), 0, 10, 1);
        RcgDrawLine(d, 0, 0, 0, 100, 100, 0, 0, 10);
        RcgInsertBreak(d, 0);
        RcgInitSect(d);
        RcgBeginSectText(d);
        RcgInsertText(d, "second section\r\n");
        Check(RcgSaveToFile(d, File("rtf_reader", "generator.rtf")) == 1, "generator.rtf");
    }

    // Metafiles built record by record (the program reads them but writes none): a red
    // rectangle of each kind, and one of each with a record of every kind its reader draws.
    void Metafiles() {
        const auto write = [&](const char* target, const char* name, const std::string& bytes) {
            Check(fuzz::WriteFile(File(target, name), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), name);
        };
        write("windows_metafile", "red.wmf", RedWindowsMetafile());
        write("enhanced_metafile", "red.emf", RedEnhancedMetafile());
        std::string dib;  // two pixels of 24 bits, red then blue
        for (uint32_t v : {40u, 2u, 1u, 0x180001u, 0u, 0u, 0u, 0u, 0u, 0u}) test_metafiles::Put(dib, v, 4);
        dib += std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8);

        TWindowsMetafileBuilder wmf(4);
        wmf.Record(0x0103, {8}).Record(0x020B, {200, 100}).Record(0x020C, {-100, 200}).Record(0x020E, {50, 100});
        wmf.Record(0x020D, {0, 0}).Record(0x001E, {}).Record(0x0106, {2}).Record(0x0102, {1}).Record(0x012E, {24});
        wmf.Record(0x0209, {0xFF, 0}).Record(0x0201, {0, 0xFF});
        wmf.Record(0x02FA, {1, 2, 0, 0x00FF, 0}).Record(0x012D, {0}).Record(0x02FC, {2, 0xFF00, 0, 3}).Record(0x012D, {1});
        std::string font;
        for (int v : {-12, 0, 450, 0, 700}) test_metafiles::Put(font, static_cast<uint32_t>(v), 2);
        font += std::string("\x01\x01\0\0\0\0\0\0Arial", 13);
        wmf.Bytes(0x02FB, font).Record(0x012D, {2});
        wmf.Record(0x0214, {150, 100}).Record(0x0213, {110, 290}).Record(0x0325, {3, 100, 100, 200, 150, 300, 100});
        wmf.Record(0x0538, {2, 3, 3, 100, 100, 150, 150, 100, 150, 200, 100, 250, 150, 200, 150});
        wmf.Record(0x041B, {110, 140, 190, 110}).Record(0x061C, {10, 10, 110, 200, 190, 150}).Record(0x0418, {110, 290, 190, 210});
        wmf.Record(0x0817, {150, 300, 190, 250, 110, 300, 190, 200}).Record(0x081A, {150, 300, 190, 250, 110, 300, 190, 200});
        wmf.Record(0x0830, {150, 300, 190, 250, 110, 300, 190, 200});
        std::string text;
        for (uint32_t v : {5u}) test_metafiles::Put(text, v, 2);
        text += "Plate";
        text.push_back('\0');
        for (uint32_t v : {180u, 110u}) test_metafiles::Put(text, v, 2);
        wmf.Bytes(0x0521, text);
        std::string ext;
        for (uint32_t v : {170u, 110u, 4u, 2u, 110u, 160u, 200u, 180u}) test_metafiles::Put(ext, v, 2);
        wmf.Bytes(0x0A32, ext + "Base");
        std::string stretch;
        test_metafiles::Put(stretch, 0x00CC0020, 4);
        for (int v : {0, 1, 2, 0, 0, 40, 60, 160, 220}) test_metafiles::Put(stretch, static_cast<uint32_t>(v), 2);
        wmf.Bytes(0x0F43, stretch + dib);
        wmf.Record(0x01F0, {2}).Record(0x0127, {-1});
        write("windows_metafile", "every-record.wmf", wmf.Bytes());

        TEnhancedMetafileBuilder emf({0, 0, 81, 40}, {0, 0, 2539, 1269}, 6);
        emf.Record(17, {8}).Record(9, {200, 100}).Record(10, {0, 0}).Record(11, {81, 41}).Record(12, {0, 0});
        emf.Record(33, {}).Record(35, {0x3F800000, 0, 0, 0x3F800000, 0, 0});
        emf.Record(36, {0x3F000000, 0, 0, 0x3F000000, 0x41200000, 0, 2});
        emf.Record(19, {2}).Record(18, {1}).Record(22, {6}).Record(24, {0xFF0000}).Record(25, {0x00FF00});
        emf.Record(38, {1, 0, 2, 0, 0x0000FF}).Record(37, {1});
        emf.Record(95, {2, 0, 0, 0, 0, 0x10000 | 0x2000, 3, 0, 0xFF00FF, 0, 0}).Record(37, {2});
        emf.Record(39, {3, 2, 0x808080, 4}).Record(37, {3});
        std::string logFont;
        for (int v : {3, -12, 0, 900, 0, 400}) test_metafiles::Put(logFont, static_cast<uint32_t>(v), 4);
        logFont += std::string("\x01\0\0\0\0\0\0\0", 8);
        for (char c : std::string("Arial")) test_metafiles::Put(logFont, static_cast<unsigned char>(c), 2);
        logFont.resize(4 + 92, '\0');
        emf.Bytes(82, logFont).Record(37, {3}).Record(37, {0x8000000D});
        emf.Record(27, {10, 10}).Record(54, {90, 90});
        emf.Record(87, {0, 0, 0, 0, 3, (20 << 16) | 10, (30 << 16) | 50, (20 << 16) | 90});
        emf.Record(86, {0, 0, 0, 0, 3, (10 << 16) | 10, (10 << 16) | 50, (40 << 16) | 30});
        emf.Record(85, {0, 0, 0, 0, 4, 10, (90 << 16) | 30, (10 << 16) | 60, (90 << 16) | 90});
        emf.Record(89, {0, 0, 0, 0, 2, (50 << 16) | 50, (60 << 16) | 60}).Record(88, {0, 0, 0, 0, 3, 0, 10, 20});
        emf.Record(91, {0, 0, 0, 0, 2, 6, 3, 3, 0, 10, 10, 20, 30, 40, 50, 60});
        emf.Record(90, {0, 0, 0, 0, 1, 2, 2, 0, (10 << 16) | 10});
        emf.Record(2, {0, 0, 0, 0, 4, 0, 0, 10, 20, 30, 40, 50, 60});
        emf.Record(3, {0, 0, 0, 0, 3, 0, 0, 100, 0, 50, 100}).Record(4, {0, 0, 0, 0, 2, 0, 0, 100, 100});
        emf.Record(43, {10, 10, 60, 60}).Record(44, {60, 10, 120, 60, 20, 20}).Record(42, {120, 10, 190, 90});
        emf.Record(45, {0, 0, 100, 100, 100, 50, 50, 0}).Record(46, {0, 0, 100, 100, 100, 50, 50, 0});
        emf.Record(47, {0, 0, 100, 100, 100, 50, 50, 0});
        emf.Record(59, {}).Record(27, {0, 0}).Record(54, {100, 0}).Record(54, {0, 100}).Record(61, {}).Record(60, {});
        emf.Record(63, {0, 0, 0, 0});
        std::string textOut;
        for (int v : {0, 0, 0, 0, 1, 0, 0, 20, 30, 4, 76, 2, 0, 0, 100, 40, 0}) test_metafiles::Put(textOut, static_cast<uint32_t>(v), 4);
        for (char c : std::string("Base")) test_metafiles::Put(textOut, static_cast<unsigned char>(c), 2);
        emf.Bytes(84, textOut);
        std::string bits;
        for (int v : {0, 0, 0, 0, 100, 50, 0, 0, 2, 1, 80, 40, 120, 8, 0, 0x00CC0020, 60, 40}) test_metafiles::Put(bits, static_cast<uint32_t>(v), 4);
        emf.Bytes(81, bits + dib);
        emf.Record(40, {3}).Record(34, {-1});
        write("enhanced_metafile", "every-record.emf", emf.Bytes());
    }

    // Runs of stored symbols as a section library holds its icons: the section shapes at
    // 12 pixels, the arrows at 16, and one of each size with a hot spot on the far edge.
    void Symbols() {
        TSymbolList list;
        Check(RegisterModelSymbols(list) == 1, "the symbol list");
        auto write = [&](const char* name, int n, int first, int last) {
            TBinaryDataFile file(File("symbol", name));
            bool ok = file.Open(fuzz::Quiet(TFileOpenRequest::ForReplacing()));
            for (int m = first; ok && m <= last; ++m) ok = list.GetSymbol(m)->Write(file, n) == 1;
            Check(file.Close(0) == 0 && ok, name);
        };
        write("icons12.sym", 12, 11, 24);
        write("arrows16.sym", 16, 1, 10);
        write("edge12.sym", 12, 196, 196);
        write("blank32.sym", 32, 25, 25);
    }

private:
    fs::path root_;
    TSectionLibrary& sections_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    fuzz::SilenceMessages();
    RegisterModelFileChunks();
    TSectionLibrary sections;
    fuzz::ReadShippedSections(sections);
    AddFrameGroup(sections);
    TSeeds seeds(argv[1], sections);
    seeds.IgesExports();
    seeds.Model("empty.bwd", [](TFrameModel&) {});
    seeds.Model("portal.bwd", Portal);
    seeds.Model("supported.bwd", [](TFrameModel& m) {
        Portal(m);
        m.SetJointRestraint(1, TSixFlags{1, 1, 1, 1, 1, 1});
        m.SetJointRestraint(4, TSixFlags{1, 1, 1, 0, 0, 0});
        m.SetJointSpring(2, 1e6, 1);
        m.SetJointMasses(3, std::array<double, 6>{100, 100, 100, 0, 0, 0});
        m.DesignDataOn = 0;
    });
    seeds.Model("linked.bwd", [](TFrameModel& m) {
        Portal(m);
        TLinkGroup group;
        group.Name = "Floor";
        group.JointNumbers.Add(2);
        group.JointNumbers.Add(3);
        group.MasterJoint = 2;
        group.Dof = {1, 0, 1, 0, 0, 0};
        m.LinkGroups.Add(group);
        m.AddSpringMember(1, 3);
        m.Joints.At(2).Label = "Knee";
    });
    // A beam of two members grouped into a design member, with design records.
    seeds.Model("design.bwd", [](TFrameModel& m) {
        m.AddJoint({0, 0, 0});
        m.AddJoint({3, 0, 0});
        m.AddJoint({7, 0, 0});
        m.AddMember(1, 2);
        m.AddMember(2, 3);
        m.ComputeMemberGeometry(false);
        TIntList chain;
        chain.Add(1);
        chain.Add(2);
        m.GroupMembers(chain);
        m.EnableDesignData(1);
        TDesignRecord record;
        record.DeflectionLimits.SetExpression(2, "L/360");
        m.DesignData.StoreRecord(1, record);
    });
    seeds.Model("timehistory.bwd", [](TFrameModel& m) {
        Portal(m);
        int number = 0;
        m.TimeHistoryCases.AddCase(TimeHistoryKind::Seismic, number);
        m.TimeHistoryCases.AddCase(TimeHistoryKind::Dynamic, number);
        m.LoadCases.AddCase(CaseType::SelfWeight, number);
    });
    seeds.AnalysedModel();
    seeds.TextModel("portal.txt", [&sections](TFrameModel& m) { LoadedPortal(m, sections, SeriesLibrary()); });
    seeds.Archive("portal.arc", [&sections](TFrameModel& m) { LoadedPortal(m, sections, SeriesLibrary()); });
    seeds.SectionLibraries();
    seeds.LoadLibraries();
    seeds.Settings();
    seeds.DeepSettings();
    seeds.Symbols();
    seeds.CalcSheets();
    seeds.RtfDocuments();
    seeds.Metafiles();
    return failures == 0 ? 0 : 1;
}
