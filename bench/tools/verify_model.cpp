// verify_model: reads a model file (native .bwd or text model .txt), runs the analyses
// named by its flags and prints, in plain columns at full precision and in SI units,
// the section values each member uses and the results, for comparing this program's
// numbers with closed-form solutions and with other programs.
//
//   verify_model [--library FILE.slb] [--static] [--modes N] [--lumped]
//                [--nonlinear 1,3,...] [--member-pdelta on|off] [--frame-pdelta on|off]
//                [--increments N] [--iterations [MIN-]MAX] [--tolerance X]
//                [--plane] [--stored] [--design CODE] [--stations N] MODEL
//
// --nonlinear analyses the cases named with the nonlinear settings of the flags after it
// (member P-d, frame P-D, load increments, iterations, tolerance; every other setting and
// those not given as the program's defaults) and prints, per case, how it converged.
// --stations N prints, after each case's end actions, every member's actions and
// displacements along it at N equally spaced stations from end 1 to end 2.
//
// --design CODE (a design code number, 2 AS4100 ... 10 User) checks every design entry to
// that code after the linear static analysis and prints, per entry, load case and check
// kind, the capacity, the design action and their ratio.
// Before any analysis it prints, as CHECK lines, what the Analyse command asks about: two
// joints at one place, two members between the same joints.
// Without an analysis flag it runs the linear static analysis. With --stored it runs
// none and prints the results the file holds instead, read as the program reads them.
// The section library is the one named, else $BW_SECTIONS_LIBRARY, else
// share/braceworks/SectionsLibrary.slb in the program's folder or one above it.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "model/queries/ModelDoubles.h"
#include "results/ProgramCompanions.h"
#include "analysis/RunAnalysis.h"
#include "buildtools/ToolSupport.h"
#include "bench/tools/VerifyDesign.h"
#include "analysis/modal/ModalAnalysis.h"
#include "analysis/nonlinear/NonlinearStatic.h"
#include "model/queries/MemberSections.h"
#include "results/ResultsStore.h"
#include "analysis/static/ActiveDof.h"
#include "results/MemberResultsSource.h"
#include "results/ResultsFile.h"
#include "core/files/BinaryDataFile.h"
#include "core/units/Units.h"
#include "exchange/textmodel/TextModelReader.h"
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "model/file/ModelFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "platform/MessageBox.h"
#include "platform/Service.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace {

using namespace bw;

// Filled by ParseOptions and read by main, this holds one run's choices. Zero or empty means "not
// asked for": modes 0 runs no modal analysis, designCode 0 no design check, stations 0 prints no
// values along members. A scalar flag given twice keeps the last value, while a repeated
// --nonlinear adds to the list.
struct TOptions {
    std::string model;
    std::string library;
    bool linear = false;
    int modes = 0;
    bool lumped = false;
    // Static case numbers counted from 1, in the order given. Parsing checks just their form;
    // whether each case exists is checked in main, once the model has been read.
    std::vector<int> nonlinear;
    // Starts with the defaults of TAnalysisSettings, so a flag that is not given leaves its
    // default in force.
    TAnalysisSettings nonlinearSettings;
    // Records that some setting flag was seen, whatever its value, so that settings without
    // --nonlinear are refused rather than silently ignored.
    bool nonlinearSettingsGiven = false;
    bool plane = false;
    bool stored = false;
    int designCode = 0;
    int stations = 0;
};

// Ends the process with status 2, keeping bad arguments apart from status 1, which main returns
// for failed reads and analyses. Because it never returns, the parsers below can call it where a
// value would otherwise have to be returned.
[[noreturn]] void Usage(const char* message) {
    std::fprintf(stderr,
                 "verify_model: %s\nusage: verify_model [--library FILE.slb] [--static] [--modes N] [--lumped]\n"
                 "                    [--nonlinear 1,3,...] [--member-pdelta on|off] [--frame-pdelta on|off]\n"
                 "                    [--increments N] [--iterations [MIN-]MAX] [--tolerance X]\n"
                 "                    [--plane] [--stored] [--design CODE] [--stations N] MODEL\n",
                 message);
    std::exit(2);
}

// The whole text must be one decimal number: "12x" leaves *end at 'x' and an empty text leaves end
// at its start, and both are refused. A number too large for long comes back from strtol as its
// limit, which the upper bound of 100000 rejects, so the cast to int cannot lose anything. Callers
// apply their own tighter limits afterwards.
int PositiveNumber(const std::string& text, const char* what) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || n < 1 || n > 100000) Usage(what);
    return static_cast<int>(n);
}

// Accepts exactly "on" and "off", in lower case, and gives the 1 or 0 the settings record stores.
int32_t OnOff(const std::string& text, const char* what) {
    if (text == "on") return 1;
    if (text == "off") return 0;
    Usage(what);
}

double PositiveReal(const std::string& text, const char* what) {
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    // Written as !(x > 0.0) so that NaN, for which every comparison is false, is refused too.
    // strtod also reads "inf" and turns an overflowing number into infinity, which isfinite
    // catches.
    if (end == text.c_str() || *end != '\0' || !(x > 0.0) || !std::isfinite(x)) Usage(what);
    return x;
}

// "MAX" or "MIN-MAX", 1 <= MIN <= MAX.
void IterationRange(const std::string& text, TAnalysisSettings& s) {
    const char* what = "--iterations takes MAX or MIN-MAX (1 <= MIN <= MAX)";
    const std::size_t dash = text.find('-');
    // "5-20" splits at the first dash into a maximum of 20 and a minimum of 5. A side left empty,
    // as in "-20" or "5-", reaches PositiveNumber as an empty text and is refused, and so is a
    // second dash, as in "3-5-7".
    s.MaxIterations = PositiveNumber(dash == std::string::npos ? text : text.substr(dash + 1), what);
    if (dash != std::string::npos) s.MinIterations = PositiveNumber(text.substr(0, dash), what);
    // With a lone MAX the minimum keeps its earlier value, so this also refuses a MAX below the
    // minimum already in force.
    if (s.MinIterations > s.MaxIterations) Usage(what);
}

// Walks the arguments once, in any order, and ends through Usage at the first one it cannot
// accept. Rules that involve several flags wait until after the loop, because a flag may come
// before or after the one it depends on.
TOptions ParseOptions(int argc, char** argv) {
    TOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. The next
        // argument is taken whatever it looks like: in "--modes --lumped" the text "--lumped"
        // becomes the value and fails as a number.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage(("missing value after " + a).c_str());
            return argv[++i];
        };
        if (a == "--static") {
            o.linear = true;
        } else if (a == "--modes") {
            o.modes = PositiveNumber(value(), "--modes takes a number of modes (1 to 20)");
            if (o.modes > kMaxModes) Usage("--modes takes a number of modes (1 to 20)");
        } else if (a == "--lumped") {
            o.lumped = true;
        } else if (a == "--nonlinear") {
            const std::string list = value();
            std::size_t start = 0;
            // The test is <= so that the empty piece after a trailing comma is still looked at and
            // refused. For "1,3" (size 3) the first pass takes "1" and sets start to 2, the second
            // finds no comma, takes "3" and sets start to 4, which ends the loop.
            while (start <= list.size()) {
                const std::size_t comma = std::min(list.find(',', start), list.size());
                o.nonlinear.push_back(PositiveNumber(list.substr(start, comma - start), "--nonlinear takes case numbers"));
                start = comma + 1;
            }
        } else if (a == "--member-pdelta") {
            o.nonlinearSettings.MemberPDelta = OnOff(value(), "--member-pdelta takes on or off");
            o.nonlinearSettingsGiven = true;
        } else if (a == "--frame-pdelta") {
            o.nonlinearSettings.FramePDelta = OnOff(value(), "--frame-pdelta takes on or off");
            o.nonlinearSettingsGiven = true;
        } else if (a == "--increments") {
            o.nonlinearSettings.Increments = PositiveNumber(value(), "--increments takes a number (1 to 10000)");
            if (o.nonlinearSettings.Increments > 10000) Usage("--increments takes a number (1 to 10000)");
            o.nonlinearSettingsGiven = true;
        } else if (a == "--iterations") {
            IterationRange(value(), o.nonlinearSettings);
            o.nonlinearSettingsGiven = true;
        } else if (a == "--tolerance") {
            o.nonlinearSettings.Tolerance = PositiveReal(value(), "--tolerance takes a positive number");
            o.nonlinearSettingsGiven = true;
        } else if (a == "--stations") {
            o.stations = PositiveNumber(value(), "--stations takes a number of stations (2 to 1000)");
            if (o.stations < 2 || o.stations > 1000) Usage("--stations takes a number of stations (2 to 1000)");
        } else if (a == "--plane") {
            o.plane = true;
        } else if (a == "--stored") {
            o.stored = true;
        } else if (a == "--design") {
            o.designCode = PositiveNumber(value(), "--design takes a design code number (1 to 10)");
            if (o.designCode > 10) Usage("--design takes a design code number (1 to 10)");
            // The design checks read the linear static results, so asking for a code also asks for
            // that analysis.
            o.linear = true;
        } else if (a == "--library") {
            o.library = value();
        } else if (!a.empty() && a[0] == '-') {
            // Any argument starting with a dash that matched no flag ends here, so a model path
            // starting with a dash has to be written with a folder in front, such as "./-a.bwd".
            Usage(("unknown flag " + a).c_str());
        } else if (o.model.empty()) {
            o.model = a;
        } else {
            Usage("one model file only");
        }
    }
    if (o.model.empty()) Usage("no model file");
    // Has to follow the loop, since --nonlinear may come after its settings on the command line.
    if (o.nonlinearSettingsGiven && o.nonlinear.empty()) Usage("the nonlinear settings need --nonlinear");
    // The default applies when no analysis was named: --modes or --nonlinear alone does not bring
    // the linear static analysis with it.
    if (!o.linear && o.modes == 0 && o.nonlinear.empty() && !o.stored) o.linear = true;
    return o;
}

// A model file is read with every chunk the program reads, results and steps included.
bool ReadModel(const std::string& path, TFrameModel& model, TSectionLibrary& sections, TProgramCompanions& companions) {
    // The type code in the file decides how it is read, not the extension of its name. Anything
    // that is not BW3D is tried as a text model.
    TBinaryDataFile file(path);
    if (file.GetFileTypeCode() == MakeTypeCode("BW3D")) {
        // The chunk kinds are registered before the reader starts on the file.
        RegisterModelFileChunks();
        TAnalysisRequest request;
        // The session ties together the objects the chunks fill, so one read delivers the model,
        // its sections and the stored results and steps held by companions.
        TModelFileSession session(model, request, companions, sections);
        TModelFileReader reader(session);
        if (!reader.Read(file, false)) return false;
        // The adjacency and links are rebuilt from the records just read, and after a failed read
        // this is not reached.
        model.RebuildAdjacency();
        model.RebuildLinks();
        return true;
    }
    return ReadTextModel(file, model, sections, companions.Results()) == TextModelRead::Ok;
}

// Prints one row per member rather than per section, so members sharing a section repeat its
// values and each row can be compared on its own.
void PrintSections(const TFrameModel& model, const TSectionLibrary& sections) {
    std::printf("SECTION PROPERTIES (SI: m, m^2, m^4, Pa, kg/m)\n");
    std::printf("%8s %6s %8s %-24s %24s %24s %24s %24s %24s %24s %24s %24s %24s\n", "member", "group", "section",
                "name", "A", "Ix", "Iy", "J", "Asy", "Asx", "E", "G", "mass");
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const SectionRef ref = model.Members.At(m).Section;
        // Starts at zero, so a property the lookup does not set is printed as 0. Slots 0 to 3 fill
        // the columns A, Ix, Iy and J; slots 4 and 5 are E and G, printed after the two shear
        // areas, so the order of props and of the printf arguments must change together.
        double v[6] = {};
        const int props[6] = {kPropA, kPropIx, kPropIy, kPropJ, kPropE, kPropG};
        for (int i = 0; i < 6; ++i) LookUpMemberSection(model, sections, m, props[i], v[i]);
        double mass = 0.0;
        LookUpMemberSection(model, sections, m, kPropMass, mass);
        const std::string name = SectionName(sections, ref);
        std::printf("%8d %6d %8d %-24s %24.17g %24.17g %24.17g %24.17g %24.17g %24.17g %24.17g %24.17g %24.17g\n", m,
                    ref.group, ref.section, name.empty() ? "-" : name.c_str(), v[0], v[1], v[2], v[3],
                    SectionShearArea(sections, ref, 1), SectionShearArea(sections, ref, 2), v[4], v[5], mass);
    }
}

void PrintValues(const char* label, int n, const std::vector<float>& values, std::size_t per) {
    const std::size_t at = per * static_cast<std::size_t>(n - 1);
    std::printf("%-10s %8d", label, n);
    for (std::size_t k = 0; k < per; ++k)
        std::printf(" %24.17g", at + k < values.size() ? static_cast<double>(values[at + k]) : 0.0);
    std::printf("\n");
}

// What the printout of a family reads besides the store: the values along members at
// `stations` stations (none when 0), for a plane analysis when `plane`.
struct TAlongPrinting {
    // Held by reference, so the library must outlive this object; main passes its static one.
    const TSectionLibrary& sections;
    int stations = 0;
    bool plane = false;
};

// Every member's actions and displacements along it at the stations, for the result key.
void PrintAlong(const TFrameModel& model, const TResultsStore& store, const ResultKey& key, const TAlongPrinting& p) {
    TAnalysisRequest request;
    // Carries the plane choice to the results source, which is given the request along with the
    // store.
    request.PlaneAnalysis = p.plane ? 1 : 0;
    const TStoreResultsSource results(model, store, nullptr, &request);
    TModelMemberActions along(model, p.sections, results);
    // The place in this list is the printed column, so its order must match the heading below: 1
    // to 6 stand under Px to Mz, and 19 to 21 under dx, dy and dz.
    const int kinds[] = {1, 2, 3, 4, 5, 6, 19, 20, 21};
    constexpr std::size_t kKinds = std::size(kinds);
    std::printf("MEMBER VALUES ALONG (m, N, N-m, member axes: member station x Px Vy Vz Tx My Mz dx dy dz)\n");
    std::vector<double> x(static_cast<std::size_t>(p.stations));
    std::vector<std::vector<double>> values(kKinds);
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const double length = model.Members.At(m).Length;
        // Both ends are included: a 6 m member with 4 stations gets x = 0, 2, 4 and 6. At least
        // two stations are needed or the divisor is zero, which ParseOptions ensures. The lengths
        // come from ComputeMemberLengths, which main calls before any printing.
        for (int i = 0; i < p.stations; ++i) x[i] = length * i / (p.stations - 1);
        // Values are fetched one kind at a time for all stations, then printed one station at a
        // time across the kinds, hence values[k][i].
        for (std::size_t k = 0; k < kKinds; ++k) along.Values(key, m, kinds[k], x, values[k]);
        for (int i = 0; i < p.stations; ++i) {
            std::printf("%-10s %8d %8d %24.17g", "along", m, i + 1, x[i]);
            for (std::size_t k = 0; k < kKinds; ++k) std::printf(" %24.17g", values[k][i]);
            std::printf("\n");
        }
    }
}

// Prints a result family case by case, for computed and stored results alike. When `converged` is
// given, a case whose flag is false or lies beyond the list is left out altogether, heading
// included; without it no case is filtered.
void PrintFamily(const TFrameModel& model, const TResultsStore& store, int family, const char* title,
                 const TAlongPrinting& along, const std::vector<char>* converged = nullptr) {
    const TResultFamily& f = store.Family(family);
    // A family that was never computed or stored prints nothing at all, so callers need not test
    // for it first.
    if (!f.present) return;
    // Bounded by both counts, since the loop needs a result slot as well as a load case name for
    // each case.
    for (int c = 1; c <= f.slotCount && c <= model.LoadCases.Count(); ++c) {
        if (converged != nullptr && (c > static_cast<int>(converged->size()) || !(*converged)[c - 1])) continue;
        const TResultSlot& slot = f.slots[c - 1];
        std::printf("%s CASE %d %s\n", title, c, model.LoadCases.Case(c).Name.c_str());
        std::printf("JOINT DISPLACEMENTS (m, rad: ux uy uz rx ry rz)\n");
        for (int j = 1; j <= model.Joints.Count(); ++j) PrintValues("disp", j, slot.displacements, 6);
        std::printf("REACTIONS (N, N-m: Fx Fy Fz Mx My Mz)\n");
        for (int j = 1; j <= model.Joints.Count(); ++j) PrintValues("reaction", j, slot.reactions, 6);
        std::printf("MEMBER END ACTIONS (N, N-m, member axes: end 1 Px Vy Vz Tx My Mz, end 2 the same)\n");
        for (int m = 1; m <= model.Members.Count(); ++m) PrintValues("actions", m, slot.memberActions, 12);
        // The middle part of the key selects the family, 1 for nonlinear and 0 for static, and the
        // last is the case number. It must name the same results as the slot printed above it.
        if (along.stations > 0) PrintAlong(model, store, {0, family == ResultFamily::Nonlinear ? 1 : 0, c}, along);
    }
}

// Modes are numbered from 1 in the order the store holds them. With no frequencies just the
// heading appears.
void PrintModes(const TResultsStore& store) {
    std::printf("MODES (Hz, s: frequency period)\n");
    for (std::size_t i = 0; i < store.modeFrequencies.size(); ++i)
        std::printf("%-10s %8zu %24.17g %24.17g\n", "mode", i + 1, store.modeFrequencies[i],
                    ModePeriod(store.modeFrequencies[i]));
}

// The results as the file holds them, with the time-history results file and the
// construction steps it names.
void PrintStored(const TFrameModel& model, TProgramCompanions& companions, const TAlongPrinting& along) {
    const TResultsStore& store = companions.Results();
    PrintFamily(model, store, ResultFamily::Static, "STORED STATIC", along);
    PrintFamily(model, store, ResultFamily::Nonlinear, "STORED NONLINEAR", along);
    if (store.IsFamilyPresent(ResultFamily::Modes)) PrintModes(store);
    TResultsFile& file = companions.ResultsFile();
    std::printf("TIME HISTORY (cases with results %d, file %s)\n", file.CaseCount(),
                file.InUse() ? file.Path().c_str() : "-");
    std::printf("%8s %10s %24s %24s\n", "case", "increments", "time step", "largest displacement");
    // Goes through the possible case numbers instead of counting to CaseCount(), because the cases
    // with results need not be numbered without gaps.
    for (int c = 1; c <= kResultsFileCases; ++c) {
        if (!file.HasCase(c)) continue;
        const TResultsCaseEntry& e = file.Entry(c);
        std::printf("%8d %10d %24.17g %24.17g\n", c, e.incrementCount, e.timeStep, e.largestDisplacement);
    }
    const TStepManager& steps = companions.Steps();
    std::printf("STEPS %d results %s\n", steps.Count(), steps.ResultsPresent ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before any reading, so wrong arguments end the run before a file is opened.
    const TOptions o = ParseOptions(argc, argv);
    // Declared before boxesScope so that it is destroyed after it: the scope refers to this object
    // until the end of main.
    tools::TStderrBoxes boxes("verify_model");
    plat::ScopedService<plat::MessageBoxes> boxesScope(boxes);
    InitUnits();

    static TSectionLibrary sections;
    const std::string library = tools::FindSectionsLibrary(o.library, argv[0]);
    if (!library.empty()) {
        TBinaryDataFile file(library);
        bool memoryFailed = false;
        if (!sections.Read(file, memoryFailed)) {
            std::fprintf(stderr, "verify_model: cannot read the section library %s\n", library.c_str());
            return 1;
        }
    } else {
        // A missing library is just a warning and the run goes on, whereas a library that was
        // found but cannot be read ends it with status 1.
        std::fprintf(stderr, "verify_model: no section library found; members have no sections\n");
    }

    static TFrameModel model;
    model.Initialise();
    static TProgramCompanions companions;
    if (!ReadModel(o.model, model, sections, companions)) {
        std::fprintf(stderr, "verify_model: cannot read %s\n", o.model.c_str());
        return 1;
    }
    // Done here for both file kinds, after reading and before any analysis; the station positions
    // in PrintAlong rest on these lengths.
    ComputeMemberLengths(model);
    model.RebuildJointLinks();
    std::printf("MODEL %s\njoints %d members %d static cases %d\n", o.model.c_str(), model.Joints.Count(),
                model.Members.Count(), model.LoadCases.Count());
    PrintSections(model, sections);
    // What the Analyse command would ask about before its run.
    for (const std::string& text : ModelDoubleTexts(model)) std::printf("CHECK %s\n", text.c_str());
    const TAlongPrinting along{sections, o.stations, o.plane};
    // Must stay ahead of FreeFamily below, which would discard the results to be printed. --stored
    // also takes precedence over any analysis flags given with it, as main returns here.
    if (o.stored) {
        PrintStored(model, companions, along);
        return 0;
    }
    TResultsStore& store = companions.Results();
    store.FreeFamily(ResultFamily::All);  // results are computed here, never taken from the file

    // Remembers a failure while later analyses still run, so one call can print the modes even
    // though the static analysis failed and still end with status 1.
    int status = 0;
    if (o.linear) {
        TAnalysisRun run;
        run.showMessages = false;
        run.planeFrame = o.plane;
        if (RunAnalysis(model, sections, store, run, TAnalysisRequest{}) != AnalysisCode::Ok) {
            std::fprintf(stderr, "verify_model: linear static analysis failed: %s\n", run.message.c_str());
            status = 1;
        }
        // Called after a failure too; PrintFamily then prints only if the store marks the static
        // family as present.
        PrintFamily(model, store, ResultFamily::Static, "LINEAR STATIC", along);
        // The checks need a completed static analysis, so they are skipped once status is set. A
        // nonzero answer from them makes the whole run end with status 1.
        if (o.designCode != 0 && status == 0 &&
            tools::PrintDesignChecks(model, sections, store, o.designCode) != 0)
            status = 1;
    }
    if (o.modes > 0 || !o.nonlinear.empty()) {
        TActiveDof dof;
        // One numbering of the equations serves both the modal and the nonlinear analysis. Without
        // it neither can run, so main returns at once instead of recording the failure.
        if (SetUpActiveDOF(model, dof, o.plane) != 0) {
            std::fprintf(stderr, "verify_model: the equations cannot be numbered\n");
            return 1;
        }
        if (o.modes > 0) {
            TModalSettings settings;
            settings.modes = o.modes;
            settings.massType = o.lumped ? 1 : 0;
            TAnalysisFailure failure;
            TModalOutcome outcome;
            const int code = SolveModal(model, sections, store, dof, settings, {}, failure, outcome);
            if (code != AnalysisCode::Ok) {
                std::fprintf(stderr, "verify_model: modal analysis stopped (%s)\n",
                             ModalFailureText(failure, outcome).c_str());
                status = 1;
            }
            // Also reached when the analysis stopped early, printing whatever frequencies the
            // store then holds.
            PrintModes(store);
        }
        if (!o.nonlinear.empty()) {
            TAnalysisRequest request;
            request.NonlinearStatic = 1;
            request.NonlinearSettings = o.nonlinearSettings;
            // Clears the flags before the named cases are set. A case named twice, as in "3,3",
            // sets the same flag again and is still requested once.
            request.NonlinearCases.fill(0);
            for (int c : o.nonlinear) {
                // Both limits are checked before the case number is used as an index. Since this
                // comes after the linear and modal parts, their results are already printed when
                // an unknown case ends the run with status 2.
                if (c > model.LoadCases.Count() || c > kMaxStaticCases) {
                    std::fprintf(stderr, "verify_model: there is no static case %d\n", c);
                    return 2;
                }
                request.NonlinearCase(c) = 1;
            }
            const int cases = model.LoadCases.Count();
            // Room is made for all load cases, not just those requested, because slot c - 1
            // belongs to case c: asking for case 3 alone still needs three slots.
            if (store.AllocateFamily(ResultFamily::Nonlinear, cases, model.Joints.Count(), model.Members.Count()) != 0) {
                std::fprintf(stderr, "verify_model: not enough memory for the nonlinear results\n");
                return 1;
            }
            TNonlinearRun run;
            run.planeFrame = o.plane;
            TNonlinearOutcome outcome;
            const int code = SolveNonlinearStatic(model, sections, request, store, dof, run, outcome);
            // Failures are reported case by case on stderr, leaving the columns on stdout
            // undisturbed. The table printed below lists the same outcomes by code.
            for (const TNonlinearCaseOutcome& c : outcome.cases)
                if (c.code != AnalysisCode::Ok) std::fprintf(stderr, "verify_model: nonlinear case %d: %s\n", c.loadCase, c.message.c_str());
            if (code != AnalysisCode::Ok) status = 1;
            const TAnalysisSettings& s = o.nonlinearSettings;
            std::printf("NONLINEAR SETTINGS member P-d %s frame P-D %s increments %d iterations %d-%d tolerance %g\n",
                        s.MemberPDelta ? "on" : "off", s.FramePDelta ? "on" : "off", s.Increments, s.MinIterations,
                        s.MaxIterations, s.Tolerance);
            std::printf("NONLINEAR OUTCOMES (case: code, 0 converged; increment reached; its iterations; all iterations)\n");
            for (const TNonlinearCaseOutcome& c : outcome.cases)
                std::printf("%-10s %8d %8d %8d %8d %8d\n", "outcome", c.loadCase, c.code, c.increment, c.iterations,
                            c.totalIterations);
            // PrintFamily skips a family not marked present, so this must come first. The mark is
            // set even if some cases failed; the converged flags passed below keep those cases out
            // of the printout.
            store.SetFamilyPresent(ResultFamily::Nonlinear, 1);
            PrintFamily(model, store, ResultFamily::Nonlinear, "NONLINEAR STATIC", along, &outcome.converged);
        }
    }
    // 0 means that everything asked for succeeded and 1 that some analysis or design check did
    // not, even though results may have been printed.
    return status;
}
