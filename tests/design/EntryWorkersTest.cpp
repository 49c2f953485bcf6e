// The check and auto design of a generated building on the worker pool: every number of
// workers leaves the records, the checker's store and the calculation log exactly as the
// one-thread driver loop does; a stop leaves the entries taken before it complete and
// every later one as it was.
#include "design/EntryWorkers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/AutoDesign.h"
#include "design/codes/as4100/AS4100Checker.h"
#include "model/design/DesignData.h"
#include "model/records/ModelSelection.h"
#include "tests/support/DesignCheckFixture.h"

namespace bw::test {
namespace {

// End actions that differ from member to member and case to case, some beyond the
// section's capacities: axial force, both shears and both moments.
class TBuildingResults final : public TZeroResults {
public:
    bool EndActions(const ResultKey& key, int member, TVector12& out) const override {
        out = TVector12{};
        const double m = member, c = key.index;
        const double wave = std::sin(0.7 * m + 1.3 * c);
        out[0] = -4e5 * wave;
        out[1] = 3e4 * std::cos(0.4 * m + c);
        out[2] = 1e4 * wave;
        out[5] = 9e4 * std::cos(0.9 * m - 0.5 * c);
        out[4] = 2e4 * wave;
        out[6] = -out[0];
        out[7] = -out[1];
        out[8] = -out[2];
        out[11] = -0.5 * out[5];
        out[10] = 0.3 * out[4];
        return true;
    }
};

// What a design record holds of a check: the utilisations, their governing cases, the
// recorded kinds, the verdict and auto design's choice.
struct TRecordImage {
    std::vector<int> efficiency;
    std::vector<int> governingCase;
    std::vector<int> governingSubKind;
    uint32_t recorded = 0;
    int failed = 0;
    int bestGroup = 0, bestSection = 0;
    uint32_t designFlags = 0;
    bool operator==(const TRecordImage&) const = default;
};

// The first entry (from 1) whose records differ; 0 when none does.
int FirstDifference(const std::vector<TRecordImage>& a, const std::vector<TRecordImage>& b) {
    if (a.size() != b.size()) return -1;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i])) return static_cast<int>(i) + 1;
    return 0;
}

class EntryWorkersTest : public DesignCheckFixture {
protected:
    static constexpr int kCases = 3;

    // Columns and beams of a frame 3 bays by 2 bays, 3 storeys, every member "310UB40.4".
    void BuildBuilding() {
        model.Initialise();
        const int nx = 4, nz = 3, ny = 4;
        auto joint = [&](int i, int k, int s) { return 1 + i + nx * (k + nz * s); };
        for (int s = 0; s < ny; ++s)
            for (int k = 0; k < nz; ++k)
                for (int i = 0; i < nx; ++i) model.AddJoint({6.0 * i, 4.0 * s, 5.0 * k});
        for (int s = 0; s < ny; ++s)
            for (int k = 0; k < nz; ++k)
                for (int i = 0; i < nx; ++i) {
                    if (s > 0) model.AddMember(joint(i, k, s - 1), joint(i, k, s));
                    if (s > 0 && i + 1 < nx) model.AddMember(joint(i, k, s), joint(i + 1, k, s));
                    if (s > 0 && k + 1 < nz) model.AddMember(joint(i, k, s), joint(i, k + 1, s));
                }
        int g = 0, sec = 0;
        ASSERT_TRUE(FindSectionByName(sections, "310UB40.4", sec, g));
        for (int m = 1; m <= model.Members.Count(); ++m) model.Members.At(m).Section = SectionRef{g, sec};
        ComputeMemberLengths(model);
        int number = 0;
        for (int c = 1; c <= kCases; ++c) model.LoadCases.AddCase(0, number);
        model.EnableDesignData(1);
        model.DesignEntries.Build(model.Members, model.DesignMembers);
        SetDesignCode(model, DesignCode::AS4100);
        for (int k = 1; k <= model.DesignEntries.Count(); ++k) model.DesignData.EnsureRecord(sections, k);
        settings.Keys.clear();
        settings.Kinds = 0;
        for (int k = 1; k <= dispatch.GetCheckKindCount(); ++k) settings.Kinds |= 1u << k;
        for (int c = 1; c <= kCases; ++c) {
            settings.Keys.push_back(ResultKey{0, 0, c});
            settings.Strength[static_cast<std::size_t>(c - 1)] = 1;
            settings.Serviceability[static_cast<std::size_t>(c - 1)] = 1;
        }
        dispatch.ResizeDesignResults(model.Members.Count());
        log.SetCurrentReportView(&view);
        log.SetLogLevel(2);
        fresh = Images();
    }

    std::vector<int> Entries() const {
        std::vector<int> entries;
        for (int k = 1; k <= model.DesignEntries.Count(); ++k) entries.push_back(k);
        return entries;
    }

    TRecordImage Image(int k) {
        TRecordImage image;
        const TDesignRecord* r = ctx.Record(k);
        if (r == nullptr) return image;
        const int staticCases = model.LoadCases.Count();
        for (int kind = 0; kind < TDesignRecord::kCheckKinds; ++kind) {
            image.efficiency.push_back(r->Efficiency[static_cast<std::size_t>(kind)]);
            int subKind = -1, index = -1;
            r->GetGoverningCase(kind, staticCases, subKind, index);
            image.governingCase.push_back(index);
            image.governingSubKind.push_back(subKind);
        }
        image.recorded = r->RecordedChecks;
        image.failed = r->CheckFailed;
        image.bestGroup = r->BestSection.group;
        image.bestSection = r->BestSection.section;
        image.designFlags = r->DesignFlags;
        return image;
    }
    std::vector<TRecordImage> Images() {
        std::vector<TRecordImage> images;
        for (int k = 1; k <= model.DesignEntries.Count(); ++k) images.push_back(Image(k));
        return images;
    }
    // The AS4100 store's record of every entry, as bytes.
    std::vector<std::string> Stores() {
        auto& checker = static_cast<TAS4100Checker&>(dispatch.Checker());
        std::vector<std::string> stores;
        for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
            const TAS4100Capacities* c = checker.Capacities(k);
            stores.push_back(c ? std::string(reinterpret_cast<const char*>(c), sizeof *c) : std::string());
        }
        return stores;
    }

    // The records and store back as the building was built.
    void Forget() {
        for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
            TDesignRecord* r = ctx.Record(k);
            r->Efficiency.fill(0);
            r->RecordedChecks = 0;
            r->CheckFailed = 0;
            r->GoverningCase.fill(0);
            r->BestSection = {};
            r->DesignFlags = 0;
        }
        dispatch.ResizeDesignResults(0);
        dispatch.ResizeDesignResults(model.Members.Count());
        sink.Clear();
        ASSERT_EQ(Images(), fresh);
    }

    // The one-thread driver loop the Check command ran before the workers, over the
    // first `count` entries.
    void CheckInOneLoop(int count) {
        TDesignCheck check(dispatch, run);
        for (int k = 1; k <= count; ++k) {
            int failed = 0;
            ASSERT_EQ(check.CheckDesignEntry(k, failed, 0), 1);
        }
    }
    // Every call of the log, as text.
    std::string LogCalls() const {
        std::string out;
        for (const TSinkCall& call : sink.Calls())
            out += std::to_string(static_cast<int>(call.op)) + "|" + call.text + "|" + std::to_string(call.endLine) +
                   "|" + std::to_string(call.value) + "|" + std::to_string(call.colour.red) + "\n";
        return out;
    }

    TBuildingResults building;
    TModelMemberActions buildingActions{model, sections, building};
    TCheckContext run{model, sections, store, buildingActions, log, settings};
    std::vector<TRecordImage> fresh;
};

TEST_F(EntryWorkersTest, TheCheckOnAnyNumberOfWorkersIsTheOneThreadCheck) {
    BuildBuilding();
    ASSERT_GE(model.DesignEntries.Count(), 60);
    CheckInOneLoop(model.DesignEntries.Count());
    const std::vector<TRecordImage> records = Images();
    const std::vector<std::string> stores = Stores();
    const std::string calls = LogCalls();
    int failedEntries = 0, passedEntries = 0;
    for (const TRecordImage& r : records) (r.failed ? failedEntries : passedEntries)++;
    ASSERT_GT(failedEntries, 0) << "the building is to have failing members";
    ASSERT_GT(passedEntries, 0) << "and passing ones";
    ASSERT_GT(sink.Text().size(), 100000u);
    for (const int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        Forget();
        ASSERT_TRUE(CheckEntries(dispatch, run, Entries(), threads));
        EXPECT_EQ(FirstDifference(Images(), records), 0);
        EXPECT_TRUE(Stores() == stores);
        EXPECT_TRUE(LogCalls() == calls) << "the log's calls, in order, byte for byte";
    }
}

// Auto design on several workers: the same best sections, trials, records and log.
TEST_F(EntryWorkersTest, AutoDesignOnAnyNumberOfWorkersIsTheOneThreadDesign) {
    BuildBuilding();
    log.SetLogLevel(1);
    for (int m = 1; m <= model.Members.Count(); ++m) TSelectionEdit(model).AddMemberToSet(m, 1);
    std::vector<TRecordImage> records;
    std::string calls;
    int trials = 0;
    for (const int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        Forget();
        TAutoDesign design(dispatch, run);
        ASSERT_EQ(design.Run(threads), 1);
        if (threads == 1) {
            records = Images();
            calls = LogCalls();
            trials = design.TrialCount();
            int designed = 0;
            for (const TRecordImage& r : records) designed += TestBit32(r.designFlags, 0) ? 1 : 0;
            ASSERT_GT(designed, 0);
            continue;
        }
        EXPECT_EQ(design.TrialCount(), trials);
        EXPECT_EQ(FirstDifference(Images(), records), 0);
        EXPECT_TRUE(LogCalls() == calls) << "the log's calls, in order, byte for byte";
    }
}

// Escape once five entries are done, on eight workers: those five are exactly as the
// one-thread check leaves them; every later entry is as it was, unchecked, although the
// workers had begun on some of them.
TEST_F(EntryWorkersTest, AStopLeavesTheEntriesAfterItUnchecked) {
    BuildBuilding();
    constexpr int kDone = 5;
    CheckInOneLoop(kDone);
    const std::vector<TRecordImage> firstFive = Images();
    const std::vector<std::string> stores = Stores();
    Forget();
    int steps = 0;
    run.Run = TDesignRunControl([&steps] { return steps >= kDone; }, [&steps](int n) { steps += n; });
    EXPECT_FALSE(CheckEntries(dispatch, run, Entries(), 8));
    EXPECT_EQ(steps, kDone) << "the progress counts the entries taken";
    const std::vector<TRecordImage> after = Images();
    const std::vector<std::string> afterStores = Stores();
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
        SCOPED_TRACE(k);
        const std::size_t i = static_cast<std::size_t>(k - 1);
        EXPECT_TRUE(after[i] == (k <= kDone ? firstFive[i] : fresh[i]));
        EXPECT_TRUE(afterStores[i] == stores[i]) << "the store of a later entry is untouched too";
        if (k <= kDone) {
            EXPECT_TRUE(TestBit32(after[i].recorded, 0));
        }
    }
}

}  // namespace
}  // namespace bw::test
