#pragma once
// The AS4100 checker: one member at a time, one load case at a time. Per member it keeps
// the section properties and capacities in its store; per load case it holds the design
// actions; each check kind compares one action with one capacity times the kind's
// capacity factor, writes its row and gives the utilisation.
#include <array>
#include <cstdint>
#include <string>

#include "design/codes/CodeChecker.h"
#include "design/codes/MemberStore.h"
#include "design/codes/as4100/AS4100BiaxialChecks.h"
#include "design/codes/as4100/AS4100Classification.h"
#include "design/codes/as4100/AS4100Segments.h"

namespace bw {

class TAS4100Log;
struct TAS4100Section;
struct TOutOfPlaneInputs;

// One member's section properties and capacities, SI units.
struct TAS4100Capacities {
    float deltaBx = 0, deltaBy = 0;  // moment amplification factors
    float Nomx = 0, Nomy = 0;        // elastic buckling loads
    std::array<float, 2> Zex{}, Zey{};
    float Ae = 0;
    float Msx = 0, Msy = 0;
    float Mbx = 0;
    float Nt = 0;
    float Vvx = 0, Vvy = 0;
    float Ns = 0, Ncx = 0, Ncy = 0;
    float kf = 0;
    float Mrx = 0, Mry = 0, Mix = 0, Miy = 0, Mox = 0;
    int16_t classX = 0, classY = 0;
    float alphaM = 0;
};

// The design actions of the load case under check, as magnitudes.
struct TAS4100DesignActions {
    double Mx = 0, My = 0, Vx = 0, Vy = 0, N = 0;
    bool inTension = false;
    // End moments about x and about y, signed: the smaller magnitude first.
    std::array<double, 2> endX{}, endY{};
};

// The result of one check kind: its utilisation, and the capacity times its factor and
// the action it was compared with.
struct TAS4100KindResult {
    int percent = 0;
    bool failed = false;
    double capacity = 0, action = 0;
};

class TAS4100Checker : public TCodeChecker, public TPlateClassifier {
public:
    static constexpr int kCheckKinds = 18;
    static constexpr int kStrengthKinds = 16;
    static constexpr int kConstraints = 5;

    TAS4100Checker();

    // ---- the dispatch's calls
    // The store emptied, the capacity factors back to 0.9.
    void Reset() override;
    // n records, new ones zeroed (growth by 15); 0 when the store ran out of memory.
    int ResizeResults(int n) override { return store_.Resize(n); }
    int RemoveResult(int k) override { return store_.Remove(k); }
    int CheckKindCount() const override { return kCheckKinds; }
    int StrengthKindCount() const override { return kStrengthKinds; }
    int ConstraintCount() const override { return kConstraints; }
    std::string CheckKindText(int kind) const override { return CheckKindName(kind); }
    bool UsesLimitStates() const override { return true; }
    int StandardCount() const override;
    int GradeCount(int standard) const override;
    std::string StandardName(int grade) const override;
    std::string GradeName(int grade) const override;
    // The nominal strengths (thickness 0); a grade not in the tables gives 250 and 410 MPa
    // and false.
    bool GradeStrengths(int grade, double& fy, double& fu) const override;
    // The entry's section properties and the capacities of the run's kinds.
    void SetUpSection(TCheckContext& ctx, int entry) override;
    // The design actions of the load case: the largest magnitudes along the entry.
    int PrepareLoadCase(TCheckContext& ctx, int entry, const ResultKey& key) override;
    void CheckKind(TCheckContext& ctx, int entry, const ResultKey& key, int kind) override;
    // Only the kinds this checker works out count as checked.
    bool HasChecks(int kind) const override { return RunsKind(kind); }
    std::unique_ptr<TCodeChecker> WorkerCopy() const override { return std::make_unique<TAS4100Checker>(*this); }
    void TakeEntryResults(const TCodeChecker& worker, int k) override {
        store_.Take(static_cast<const TAS4100Checker&>(worker).store_, k);
    }

    // The code's name, as the design code list has it.
    virtual std::string CodeName() const;

    int MemberCount() const { return store_.Count(); }
    // Record of entry position k; nullptr outside the store.
    TAS4100Capacities* Capacities(int k);
    // The record a check of the entry works in, the store grown to the model's entries
    // when it lacks it; nullptr only when memory ran out.
    TAS4100Capacities* CapacitiesToWork(const TCheckContext& ctx, int entry);

    void ResetCapacityFactors();
    // Kinds 1..16; 0 for any other kind.
    double CapacityFactor(int kind) const;
    void SetCapacityFactor(int kind, double phi);
    std::vector<double> ProgramWideValues() const override;
    void SetProgramWideValues(const std::vector<double>& values) override;

    // Item kind + 1 of the kind names; empty outside 0..18.
    static std::string CheckKindName(int kind);
    // Whether this checker works the kind out: kinds 1 to 18.
    static bool RunsKind(int kind);

    // Effective area, form factor, classes and effective moduli of the member (the log's
    // member), into its record, and the section properties block.
    void ComputeSectionProperties(const TAS4100Log& log, const TAS4100Section& section);
    // The entry under the load case whose design actions are set: its segments, then the
    // capacities the kinds of the set (bit k for kind k) need, into its record, and the
    // capacity summary. After the section properties.
    void ComputeCapacities(const TCheckContext& ctx, int entry, const ResultKey& key, uint32_t kinds);
    // The capacities of the kinds that the section alone gives (no member moment or
    // combined-action capacity), for the log's member.
    void ComputeCapacities(const TAS4100Log& log, const TAS4100Section& section, uint32_t kinds);

    // Mrx (axis 0) or Mry (axis 1) of the log's member under the design actions set, with
    // the tension kind's phi; a derived code keeps it.
    virtual double ReducedMomentCapacity(const TAS4100Log& log, const TAS4100Section& section, int axis);
    // Mrx, Mry, Mix, Miy and Mox of the log's member under the design actions set, those the
    // kinds of the set need (Mr first, since Mi and Mox are limited by it; Mox for kind 12
    // or 16), into its record; the capacities they build on must be there already.
    void ComputeCombinedCapacities(const TAS4100Log& log, const TAS4100Section& section,
                                   const TOutOfPlaneInputs& in, uint32_t kinds);

    void SetDesignActions(const TAS4100DesignActions& actions) { actions_ = actions; }
    const TAS4100DesignActions& DesignActions() const { return actions_; }
    const TSegmentList& Segments() const { return segments_; }

    // Runs kind 1..14 for the log's member: its row and its utilisation; false
    // for a kind it does not run (no row).
    bool CheckCapacityKind(const TAS4100Log& log, int kind, TAS4100KindResult& result);

private:
    struct TMemberScope;
    void RunCapacities(const TAS4100Log& log, const TAS4100Section& section, uint32_t kinds,
                       const TMemberScope* member);
    // Kinds 15 to 18: their rows and utilisation; the verification tool's name of what the
    // result compares, or nullptr for a kind it does not run.
    const char* CheckSeveralActions(TCheckContext& ctx, const TAS4100Log& log, const ResultKey& key, int kind,
                                    TAS4100KindResult& r);

    TMemberStore<TAS4100Capacities> store_;
    std::array<double, kStrengthKinds + 1> factors_{};
    TAS4100DesignActions actions_;
    // The segments of the member checked last.
    TSegmentList segments_;
    TDeflectionLimitMemo deflectionLimits_;
};

}  // namespace bw
