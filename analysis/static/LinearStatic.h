#pragma once
// The linear static solution: one stiffness for the structure, factorised once, and
// every static load case solved against it. Joint displacements, reactions with their
// sums, member end actions and shape coefficients go into the static family's slots.
#include <functional>
#include <span>
#include <vector>

#include "core/state/AbortPoll.h"
#include "core/threads/WorkerPool.h"
#include "mechanics/results/ResultKey.h"

namespace bw {

class TSectionLibrary;

class TCaseLoadIndex;
class TFrameModel;
class TResultsStore;
struct TResultSlot;
struct TActiveDof;

// Why a solution stopped.
namespace AnalysisCode {
constexpr int Ok = 0;
constexpr int Mechanism = 1;   // joint and direction name the free degree of freedom
constexpr int NonFinite = 2;   // a load or stiffness that is not a number (load case named)
constexpr int Cancelled = 3;
constexpr int OutOfMemory = 8;
constexpr int TooLarge = 9;    // a result beyond what the results store holds (load case named)
}  // namespace AnalysisCode

struct TAnalysisFailure {
    int code = AnalysisCode::Ok;
    int joint = 0;
    int direction = 0;  // 1..6: x, y, z, rotations about x, y, z
    int loadCase = 0;
};

// Solves static cases 1..count of the model into slots 1..count of the store's static
// family, which must be sized for them. On failure nothing is stored that could pass
// for a result: the caller discards the family. The members' matrices, load vectors and
// results are formed on the workers. The solvers ask `abort` between stages and every few
// hundred members.
int SolveLinearStatic(const TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store,
                      const TActiveDof& dof, const TAbortPoll& abort, TAnalysisFailure& failure,
                      const TWorkerPool& workers = TWorkerPool());

// Every solution's last step for one result: each analysed member's end actions and shape
// coefficients from the joint displacements (six per joint, global axes) into the slot,
// zeros for the members left out, and the spring members' actions. `loads`, when it
// indexes the key's static case, is where the members' loads are found.
// AnalysisCode::Ok, NonFinite, Cancelled or OutOfMemory.
int RecoverMembersIntoSlot(const TFrameModel& model, const TSectionLibrary& sections, const ResultKey& key,
                           const std::vector<double>& joints, TResultSlot& slot, const TAbortPoll& abort,
                           const TCaseLoadIndex* loads = nullptr, const TWorkerPool& workers = TWorkerPool());
// The same for several results at once, each member set up once for all of them, the
// members shared out among the workers.
struct TSlotRecovery {
    ResultKey key;
    const std::vector<double>* joints = nullptr;
    TResultSlot* slot = nullptr;
    const TCaseLoadIndex* loads = nullptr;
};
int RecoverMembersIntoSlots(const TFrameModel& model, const TSectionLibrary& sections,
                            std::span<const TSlotRecovery> results, const TAbortPoll& abort,
                            const TWorkerPool& workers = TWorkerPool());
// Sizes the slot's spring-member actions for the model and fills them from the joint
// displacements, zeros for the spring members left out. AnalysisCode::Ok, NonFinite or
// OutOfMemory.
int RecoverSpringMembersIntoSlot(const TFrameModel& model, const std::vector<double>& joints, TResultSlot& slot);

}  // namespace bw
