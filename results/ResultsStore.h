#pragma once
// The results of the analyses, kept per result slot in four families: linear static
// cases, mode shapes, time-history items and nonlinear static cases. A result key names
// a slot; every reader (tables, plots, design checks, printing, exports) goes through
// the key. Values are single precision, as they are stored in the model file.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mechanics/results/ResultKey.h"

namespace bw {

class TBinaryDataFile;

namespace ResultFamily {
constexpr int Static = 0;
constexpr int Modes = 1;
constexpr int TimeHistory = 2;
constexpr int Nonlinear = 3;
constexpr int All = 4;
}  // namespace ResultFamily
constexpr int kResultFamilyCount = 4;

// Slot numbers: static i -> i, nonlinear i -> i + 50, time history i -> i + 100, mode
// i -> i + 120.
constexpr int kNonlinearSlotBase = 50;
constexpr int kTimeHistorySlotBase = 100;
constexpr int kModeSlotBase = 120;

// The body version this program writes; a later one is skipped with a report.
constexpr int kResultsBodyVersion = 4;

// The family maxima record: largest moment, shear force, displacement, axial force,
// torque, bending stress, shear stress, axial stress, and a ninth maximum.
constexpr int kFamilyMaximaCount = 9;

struct TResultSlot {
    std::vector<float> displacements;  // 6 per joint, global axes, joint n at 6(n - 1)
    std::vector<float> reactions;      // 6 per joint, global axes
    std::vector<float> memberActions;  // 12 per member, member axes
    std::vector<float> memberShapes;   // 16 per member
    // 12 per spring member, its own axes; sized by the solution that fills it, so empty
    // for results that hold none (a time-history increment, a file written without them).
    std::vector<float> springMemberActions;
    // For a time-history maximum or minimum envelope, the member actions of the other
    // one: a diagram's extreme at end 2 is the other extreme of that end's action,
    // turned. Empty for any other result.
    std::vector<float> opposingEnvelopeActions;
    std::array<float, 6> reactionTotals{};  // sums of Rx, Ry, Rz, Mx, My, Mz
    // False for a nonlinear case that stopped or was not chosen: its values are zeros,
    // not results.
    bool solved = true;
};

struct TResultFamily {
    int slotCount = 0;
    int present = 0;
    std::vector<TResultSlot> slots;  // slot index i at slots[i - 1]
    std::array<double, kFamilyMaximaCount> maxima{};
    double largestDisplacement = 0.0;
    double largestReactionForce = 0.0;
    double largestReactionMoment = 0.0;
};

class TResultsStore {
public:
    // The slot number of a key, 0 for a kind that names no family.
    static int SlotOf(const ResultKey& key);
    // The family of a key: 0 static, 3 nonlinear, 2 time history, 1 modes; -1 none.
    static int FamilyOf(const ResultKey& key);

    // The slot a key names when its family holds it; nullptr otherwise. The non-const
    // forms are how results get written, so they count as a change (Generation).
    TResultSlot* SlotFor(const ResultKey& key);
    const TResultSlot* SlotFor(const ResultKey& key) const;

    // Sizes slots 1..slotCount of the family for the counts, `pump` called between
    // slots. 0, or kErrorOutOfMemory with the whole family freed again. Presence is
    // left to the caller.
    int AllocateFamily(int family, int slotCount, int jointCount, int memberCount,
                       const std::function<void()>& pump = {});
    // Family 0 also frees the nonlinear family, family 1 its frequencies; 4 frees all.
    void FreeFamily(int family);
    // Family 4 asks whether families 0, 1 and 2 are all present.
    int IsFamilyPresent(int family) const;
    // Clearing the flag of a present family frees it first; family 4 means all.
    void SetFamilyPresent(int family, int flag);

    const TResultFamily& Family(int family) const { return families_[family]; }
    TResultFamily& Family(int family) {
        MarkChanged();
        return families_[family];
    }

    // Entry k (1..9) of the family's maxima record.
    double Maximum(int family, int k) const { return families_[family].maxima[k - 1]; }
    void SetMaximum(int family, int k, double value) { families_[family].maxima[k - 1] = value; }

    // A number that changes with every change of the stored results (sizing, freeing,
    // reading, any non-const access to a family or a slot), drawn from one program-wide
    // sequence so that no two states of any store share it. Whatever is derived from the
    // results (the set-up of values along a member) is kept only while it stays the same.
    long Generation() const { return generation_; }
    void MarkChanged();

    int JointCount() const { return jointCount_; }
    int MemberCount() const { return memberCount_; }
    // The spring members whose actions the present families hold; 0 when none holds any.
    int SpringMemberCount() const;

    // Results exist for the key.
    bool IsResultAvailable(const ResultKey& key) const;
    // True while a solution runs: results are then not to be read.
    bool SolutionRunning() const { return solutionRunning_; }
    void SetSolutionRunning(bool running) { solutionRunning_ = running; }
    // Results exist for the key and no solution is running.
    bool ResultsUsable(const ResultKey& key) const { return !solutionRunning_ && IsResultAvailable(key); }

    // Writes the results chunk body; nothing when `error` is already set. `error`
    // receives the file's error. After the header (version 4, the joint and member counts,
    // the spring member count of SpringMemberCount, two zeros, the presence flags of
    // families 0, 3, 2, 1, three zeros, their slot counts, two longs whose bits mark the
    // nonlinear slots without results (slot i at bit i - 1, slots 1 to 32 in the first),
    // 18 zeros) come the present families in that order, all values singles: per slot the
    // displacements, the reactions, the six reaction totals, the member end actions and
    // the shape coefficients; then the family's nine maxima and its largest displacement,
    // reaction force and reaction moment; the mode family ends with one frequency per
    // mode. After the families, when the spring member count is above 0, each present
    // family again in that order: a long, 1 when it holds the spring members' actions and
    // then per slot 12 singles per spring member, else 0. A reader that knows nothing of
    // spring members stops before them, and a body with a zero count holds none.
    void Write(TBinaryDataFile& file, int& error) const;
    // Reads a body written by Write. A body version above 4 sets `laterVersion` and
    // returns at once, the rest unread. Counts are checked against the bytes left before
    // anything is sized; a bad or short body leaves an error and the store as it was.
    void Read(TBinaryDataFile& file, int& error, bool& laterVersion);

    // The current displacements of the nonlinear cases (six doubles per joint, global axes,
    // joint n at 6(n - 1)): while a case is solved its latest iterate, afterwards its
    // converged state; empty for a case that has none. They go with the nonlinear family.
    const std::vector<double>& NonlinearCaseDisplacements(int loadCase) const;
    std::vector<std::vector<double>> nonlinearDisplacements;  // case c at c - 1

    std::vector<double> modeFrequencies;  // hertz, mode i at i - 1
    double longestMember = 0.0;           // for diagram scales; 0 = not yet known

private:
    std::array<TResultFamily, kResultFamilyCount> families_{};
    int jointCount_ = 0;
    int memberCount_ = 0;
    long generation_ = 0;
    bool solutionRunning_ = false;
};

// The six values of joint n (from 1) of a slot's displacement or reaction array.
void GetJointResult(const std::vector<float>& jointArray, float out[6], int joint);
// The twelve values of member n (from 1) of a slot's member array.
void GetMemberResult12(const std::vector<float>& memberArray, int member, float out[12]);
// Whether the slot holds its results: a value beyond the range of a single (about
// 3.4e38) became an infinity when it was stored, and such a slot holds none.
bool SlotHoldsItsResults(const TResultSlot& slot);

// The refusal naming the first value of the present families that a model file can not
// hold (every value is written as a single), in the order Write writes them; empty when
// every value fits. Totals and maxima computed from values that fit may not.
std::string UnstorableResultRefusal(const TResultsStore& store);

// What DiscardResultFamilies freed.
struct TDiscardedFamilies {
    bool statics = false;      // with the nonlinear family
    bool modes = false;
    bool timeHistory = false;  // its results file's contents go too
    bool Any() const { return statics || modes || timeHistory; }
};

class TFrameModel;

// The key of static case 1, or of time-history case 1 when the model has no static case.
ResultKey FirstCaseKey(const TFrameModel& model);
// Every static load case, analysed or not, then every nonlinear case that has results:
// the cases that checks and printed summaries offer.
std::vector<ResultKey> StaticCaseKeys(const TFrameModel& model, const TResultsStore& store);

// kind: 0 static (with nonlinear), 1 mode shapes, 2 time history, 4 all. Frees each
// present family of the kind (every family of the kind with `force`; the mode shapes
// with the model's mode-shape count); a shown key naming a mode that no longer exists
// moves to mode 1 while mode shapes remain, else to the first case (FirstCaseKey).
// The caller discards the time-history results file and tells the windows.
TDiscardedFamilies DiscardResultFamilies(TResultsStore& store, TFrameModel& model, ResultKey& shown, int kind,
                                         int force);

}  // namespace bw
