#pragma once
// Merging another model into a model, placed by a copy transform and joined
// to the joints it meets; the repeated merge of Duplicate; and the extraction
// of a selection into a model of its own. A merge only appends: every joint
// and member number of the source is mapped to its number in the target, and
// everything copied is renumbered through these maps.
#include <array>
#include <string>

#include "core/geometry/Vector3D.h"

namespace bw {

class TFrameModel;

struct TMergeOptions {
    int Supports = 1;
    int Springs = 1;
    int Masses = 1;
    int SpringMembers = 1;
    int LinkGroups = 1;
    int DesignMembers = 1;
    int Groups = 1;
    int DesignData = 1;
    int StaticLoads = 1;
    int TimeHistoryLoads = 1;
    int MemberLoads = 1;
    int JointLoads = 1;
    int Connect = 1;
    double Tolerance = 0.005;

    void SetAllFlags(int value);
};

namespace CopyKind {
constexpr int Linear = 1;
constexpr int Cylindrical = 2;
constexpr int Spherical = 3;
}  // namespace CopyKind

struct TCopyTransform {
    int Kind = CopyKind::Linear;
    double A = 0.0, B = 0.0, C = 0.0;

    // The point moved by n steps; n = 0 leaves it where it is.
    TPoint3D Apply(const TPoint3D& p, int n) const;
};

// The lowest member between joints a and b, in either direction; 0 when none.
int FindMemberBetween(const TFrameModel& model, int a, int b);

// 1 when the source could be merged; on the overlap failure `message` gets
// "You can not copy members on top of existing members", when the copies would lie
// beyond what the model file holds the text naming the value, on other failures
// it is left as it was. The merge is built on a copy of the target, which takes
// the target's place only when it succeeded: a failure leaves the target as it was.
int MergeModel(TFrameModel& target, const TFrameModel& source, const TMergeOptions& options,
               const TCopyTransform& transform, int n, std::string& message, bool rebuild);
// Copies 1..n, rebuilding adjacency and links after each; all of them or, after a
// failure, none.
int MergeCopies(TFrameModel& target, const TFrameModel& source, const TMergeOptions& options,
                const TCopyTransform& transform, int n, std::string& message);
// Room for n copies of the source; the low-memory warning and 0 when there is none.
int ReserveForCopies(TFrameModel& target, const TFrameModel& source, int n);
// The members selected in window kind k, their end joints and the chosen
// attributes, copied into the emptied target; on failure the target is left empty.
int ExtractSelection(const TFrameModel& source, TFrameModel& target, const TMergeOptions& options, int k);

// The Duplicate dialog's record.
struct TDuplicateSettings {
    int Copies = 1;
    int Kind = CopyKind::Linear;
    std::array<std::array<double, 3>, 3> Steps{};  // per kind 1..3: a, b, c
    TMergeOptions Options;
};
// Copies the members selected in the frame window and merges the copies back,
// copy i placed i steps along the chosen transform.
int DuplicateSelection(TFrameModel& model, const TDuplicateSettings& settings, std::string& message);

}  // namespace bw
