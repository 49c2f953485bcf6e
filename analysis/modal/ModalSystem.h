#pragma once
// The structure's stiffness and mass for the modal solution, in one structure:
// members (stiffness always, mass unless the member ignores mass), spring members and
// joint springs (stiffness), joint masses. Restrained degrees of freedom drop out;
// linked ones and joint axes take the same transformations as the stiffness, so the
// mass of a linked joint acts on its master's equations.
#include <array>
#include <vector>

#include "analysis/solver/SystemSolver.h"
#include "analysis/static/LinearStatic.h"
#include "analysis/static/ModelElements.h"

namespace bw {

class TSectionLibrary;

class TFrameModel;
struct TActiveDof;

// The joint blocks (u = B q per joint) are those the stiffness was assembled with.
struct TModalSystem : TJointDofBlocks {
    TSystemSolver K;
    TSystemSolver M;
    std::vector<double> kDiagonal;  // per equation, as assembled
    std::vector<double> mDiagonal;
    // The mass again by rows of its lower triangle, only the coefficients the elements
    // give that are not zero: M x from these skips the zeros a profile, a factor-ready
    // pattern or an element's own matrix holds.
    std::vector<int> massRowStart;  // n + 1
    std::vector<int> massColumns;   // 0-based, ascending within a row, the diagonal last
    std::vector<double> massCoefficients;
    // y = M x for `count` vectors of n values one after the other.
    int MassProduct(const double* x, double* y, int count) const;

    // A joint's six global displacements from a vector of equation values (restrained
    // and unsolved directions 0).
    void JointDisplacements(const TActiveDof& dof, int joint, const double* values, double u[6]) const;
};

// massType: 0 distributed (consistent), 1 lumped, as the analysis request names them.
// AnalysisCode::Ok, NonFinite, Cancelled or OutOfMemory.
// The members' matrices are formed on the workers.
int AssembleModalSystem(const TFrameModel& model, const TSectionLibrary& sections, const TActiveDof& dof, int massType,
                        const TAbortPoll& abort, TModalSystem& system, const TWorkerPool& workers = TWorkerPool());

}  // namespace bw
