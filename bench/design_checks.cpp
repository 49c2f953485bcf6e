// The steel design of the analysed building frame: the check of every design member over
// ten load cases with AS4100, every check kind on, and auto design over a group of 50
// sections, on the number of threads the argument gives (0: one per core). Each is timed
// beside the linear static analysis of the same building on one thread in the same run,
// the wait a user has just before. Counters: the analysis's mean time (analysis_s), ratio
// (ours over it), members and, for auto design, the sections tried. The check with the log
// at its Detailed level is timed beside the analysis, the same check with the log off
// (logoff_s, ratio_logoff), the mere copying of the log's finished lines (copy_s) and the
// mere conversion of as many numbers as it holds (numbers_s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "analysis/RunAnalysis.h"
#include "bench/support/AnalysedBuilding.h"
#include "bench/support/Yardstick.h"
#include "design/AutoDesign.h"
#include "design/EntryWorkers.h"
#include "design/DesignCode.h"
#include "design/codes/CheckContext.h"
#include "design/codes/CodeDispatch.h"
#include "mechanics/along/ModelMemberActions.h"
#include "model/records/ModelSelection.h"
#include "report/CalcLog.h"
#include "report/PlainTextSink.h"
#include "results/MemberResultsSource.h"
#include "results/ResultsStore.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "sections/SectionQueries.h"

namespace {

using namespace bw;

constexpr int kLoadCases = 10;
constexpr int kGroupSections = 50;
constexpr const char* kSection = "310UB40.4";

// The building with every member of the shipped library's universal beam, the three cases
// of the analysis benchmarks and seven further combinations of gravity and wind, analysed;
// the design data on under AS4100, a braced frame, a record for every member.
struct TDesignedBuilding {
    TSectionLibrary sections;
    TFrameModel model;
    TResultsStore store;
    SectionRef section;

    TDesignedBuilding(int baysX, int baysZ, int storeys, bool searchGroup) {
        OpenSectionsLibrary(sections, "");
        int g = 0, s = 0;
        if (!FindSectionByName(sections, kSection, s, g)) return;
        section = {g, s};
        if (searchGroup) section = {MakeSearchGroup(g), s};
        bench::LoadAnalysedBuilding(model, baysX, baysZ, storeys);
        for (int m = 1; m <= model.Members.Count(); ++m) model.Members.At(m).Section = section;
        for (int c = 4; c <= kLoadCases; ++c) {
            int number = 0;
            model.LoadCases.AddCase(CaseType::Factored, number);
            model.LoadCases.Case(number).SetFactor(1, 0.9 + 0.05 * c);
            model.LoadCases.Case(number).SetFactor(2, c % 2 == 0 ? 1.0 : -1.0);
        }
        model.EnableDesignData(1);
        model.DesignEntries.Build(model.Members, model.DesignMembers);
        SetDesignCode(model, DesignCode::AS4100);
        model.DesignData.Settings.FrameType = 2;
        for (int k = 1; k <= model.DesignEntries.Count(); ++k) model.DesignData.EnsureRecord(sections, k);
    }

    // A copy of group g grown to 50 sections by repeating its own, each repeat a little
    // heavier, so that the candidates are real sections of one shape.
    int MakeSearchGroup(int g) {
        int n = 0;
        sections.AddGroupCopy(sections.GetGroup(g), n);
        TSectionGroup& group = sections.GetGroup(n);
        const int own = group.SectionCount();
        group.sections.SetSize(kGroupSections);
        for (int s = own + 1; s <= kGroupSections; ++s) {
            group.Section(s).CopyFrom(group.Section((s - 1) % own + 1));
            const double mass = SectionProperty(sections, {n, s}, kPropMass);
            SetSectionProperty(sections, {n, s}, kPropMass, mass * (1.0 + 0.001 * s));
        }
        return n;
    }

    bool Analyse() {
        TAnalysisRun run;
        run.showMessages = false;
        run.threads = 1;
        return RunAnalysis(model, sections, store, run, TAnalysisRequest{}) == AnalysisCode::Ok;
    }
};

// Every check kind of the code, every case for strength and serviceability.
TDesignCheckSettings AllChecks(const TCodeDispatch& dispatch) {
    TDesignCheckSettings settings;
    for (int k = 1; k <= dispatch.GetCheckKindCount() && k < 32; ++k) settings.Kinds |= 1u << k;
    for (int c = 1; c <= kLoadCases; ++c) {
        settings.Keys.push_back(ResultKey{0, 0, c});
        settings.Strength[static_cast<std::size_t>(c - 1)] = 1;
        settings.Serviceability[static_cast<std::size_t>(c - 1)] = 1;
    }
    return settings;
}

// The run's parts as the Check and Design commands put them together.
struct TDesignRun {
    explicit TDesignRun(TDesignedBuilding& b)
        : building(b),
          source(b.model, b.store),
          actions(b.model, b.sections, source),
          dispatch(checkers, b.model, b.sections),
          settings(AllChecks(dispatch)),
          ctx{b.model, b.sections, b.store, actions, log, settings} {
        dispatch.ResizeDesignResults(b.model.Members.Count());
        for (int k = 1; k <= b.model.DesignEntries.Count(); ++k) entries.push_back(k);
    }
    // Every entry checked on that many threads, as the Check command checks them.
    void Check(int threads) { CheckEntries(dispatch, ctx, entries, threads); }
    TDesignedBuilding& building;
    TStoreResultsSource source;
    TModelMemberActions actions;
    TCodeCheckers checkers;
    TCodeDispatch dispatch;
    TDesignCheckSettings settings;
    TCalcLog log;
    TCheckContext ctx;
    std::vector<int> entries;
};

void CheckBuildingAS4100(benchmark::State& state) {
    TDesignedBuilding building(4, 44, 16, false);
    if (!building.Analyse()) return state.SkipWithError("analysis failed");
    TDesignRun run(building);
    bench::TimeAgainst(
        state, "analysis", [&] { run.Check(static_cast<int>(state.range(0))); }, [&] { building.Analyse(); });
    state.counters["members"] = building.model.DesignEntries.Count();
}

// The report's text kept in memory, as the Report window keeps its document.
void CheckBuildingAS4100Detailed(benchmark::State& state) {
    TDesignedBuilding building(4, 44, 16, false);
    if (!building.Analyse()) return state.SkipWithError("analysis failed");
    TDesignRun run(building);
    TTextBufferSink text;
    TCalcReportView view(text);
    double bytes = 0;
    std::string made;
    const auto check = [&](int level) {
        run.log.SetLogLevel(level);
        run.log.SetCurrentReportView(level != 0 ? &view : nullptr);
        text.Clear();
        const double seconds = bench::SecondsOf([&] { run.Check(static_cast<int>(state.range(0))); });
        if (level != 0) {
            bytes = static_cast<double>(text.Text().size());
            made = text.Text();
        }
        return seconds;
    };
    // The floor of any log: its finished lines only copied, into a buffer already as large
    // as the whole log, nothing formatted.
    const auto copyLines = [&] {
        std::string copy;
        copy.reserve(made.size());
        return bench::SecondsOf([&] {
            for (std::size_t start = 0; start < made.size();) {
                const std::size_t end = std::min(made.find('\n', start), made.size() - 1) + 1;
                copy.append(made, start, end - start);
                start = end;
            }
            benchmark::DoNotOptimize(copy.data());
        });
    };
    // As many numbers as the log holds (its runs of digits, a point within counting as one
    // number), only converted by the standard library's fastest conversion.
    const auto convertNumbers = [&] {
        std::size_t numbers = 0;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const bool digit = made[i] >= '0' && made[i] <= '9';
            const bool before = i > 0 && ((made[i - 1] >= '0' && made[i - 1] <= '9') ||
                                          (made[i - 1] == '.' && i > 1 && made[i - 2] >= '0' && made[i - 2] <= '9'));
            if (digit && !before) ++numbers;
        }
        char out[64];
        std::size_t length = 0;
        const double seconds = bench::SecondsOf([&] {
            for (std::size_t n = 0; n < numbers; ++n) {
                const double value = 1234.5678 + static_cast<double>(n) * 0.001;
                length += static_cast<std::size_t>(
                    std::to_chars(out, out + sizeof out, value, std::chars_format::fixed, 3).ptr - out);
            }
        });
        benchmark::DoNotOptimize(length);
        return seconds;
    };
    bench::TimeAgainstYardsticks(state, [&] { return check(2); },
                                 {{"analysis_s", "ratio", [&] { return bench::SecondsOf([&] { building.Analyse(); }); }},
                                  {"logoff_s", "ratio_logoff", [&] { return check(0); }},
                                  {"copy_s", "ratio_copy", copyLines},
                                  {"numbers_s", "ratio_numbers", convertNumbers}});
    text.Clear();
    run.log.SetCurrentReportView(nullptr);
    state.counters["members"] = building.model.DesignEntries.Count();
    state.counters["log_MB"] = bytes / 1e6;
}

void AutoDesignBuilding(benchmark::State& state) {
    TDesignedBuilding building(3, 5, 16, true);
    if (!building.Analyse()) return state.SkipWithError("analysis failed");
    for (int m = 1; m <= building.model.Members.Count(); ++m) TSelectionEdit(building.model).AddMemberToSet(m, 1);
    TDesignRun run(building);
    int trials = 0;
    bench::TimeAgainst(
        state, "analysis",
        [&] {
            TAutoDesign design(run.dispatch, run.ctx);
            design.Run(static_cast<int>(state.range(0)));
            trials = design.TrialCount();
        },
        [&] { building.Analyse(); });
    state.counters["members"] = building.model.DesignEntries.Count();
    state.counters["trials"] = trials;
}

// Threads: one, and one per core.
BENCHMARK(CheckBuildingAS4100)->Arg(1)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckBuildingAS4100Detailed)->Arg(1)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(AutoDesignBuilding)->Arg(1)->Arg(0)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
