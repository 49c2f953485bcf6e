#pragma once
// The maxima pass after a solution: per result family the largest joint displacement,
// reaction force and reaction moment, and the maxima record that scales the member
// diagrams, taken from the values along every member so that a span's moment or a
// deflection between the joints counts as well as the end values.
#include "core/threads/WorkerPool.h"

namespace bw {

class TSectionLibrary;

class TFrameModel;
class TResultsStore;

// Stations along each member at which the maxima are taken: the diagram's own (both ends,
// either side of each point load, along each distributed load) and this many evenly
// spaced, ends included.
constexpr int kMaximaStations = 11;

// Fills the family's largest displacement, reaction force and reaction moment and the
// maxima record of its results: entry 1 bending moments ("Mz'", "My'" and the moments
// about the global axes), 2 shears, 3 deflections (the largest joint translation or
// member deflection), 4 axial forces, 5 torques, 6 bending stresses, 7 shear stresses,
// 8 axial stresses, all as magnitudes; entry 9 is not used and is 0. A nonlinear static
// family fills the linear static family's record, which then covers both when both are
// present. Answers 0; when memory runs out it says so, frees the family and answers
// kErrorOutOfMemory. The members are shared out among the workers.
int Findmaxdisps(const TFrameModel& model, const TSectionLibrary& sections, TResultsStore& store, int family,
                 const TWorkerPool& workers = TWorkerPool());

// Without the model: the joint values as above and the record's entries that the stored
// end actions give (1, 2, 4, 5, and the largest joint translation as entry 3).
void Findmaxdisps(TResultsStore& store, int family);

}  // namespace bw
