#pragma once
// The time-history solution: direct integration by Newmark's average-acceleration
// method (unconditionally stable, no numerical damping) on the stiffness and mass of the
// modal solution, with one factorisation of the effective stiffness per case. Each case
// starts at rest and in equilibrium with its loads at t = 0, from M a = f(0) with the
// directions without mass following the load statically: for a seismic case that is the
// relative acceleration -r a_g(0) where the mass does not couple free directions to the
// supports.
//
// Damping is Rayleigh's, C = alpha M + beta K. A case whose damping was entered as a
// ratio takes alpha and beta that give that ratio at its two frequencies; frequencies
// left at 0 mean the first two natural frequencies of the modal results, and with no
// modal results the case's own coefficients apply.
//
// A dynamic case applies its joint loads, each a factor times a force series. A seismic
// case applies -M r a_g(t) for each ground acceleration in use (r the rigid-body
// influence vector of its direction, M r taken over the supports too, which move with the
// ground, before its free rows are kept): displacements are relative to the ground, and
// the reactions are the support forces of the absolute motion, K u + C v + M a_abs at
// the restrained directions, so they include the inertia of the masses that move with
// the supports.
#include <string>
#include <vector>

#include "analysis/static/LinearStatic.h"

namespace bw {

class TSectionLibrary;

class TFrameModel;
class TLoadLibrary;
class TResultsFile;
class TResultsStore;
class TTimeHistoryCase;
struct TActiveDof;

// Why a time-history solution stopped, beside the codes of the other solutions.
constexpr int kTimeHistoryFileError = 20;     // the results file could not be written (the file said why)
constexpr int kTimeHistoryTimeSettings = 21;  // a case's time step or number of steps cannot run
constexpr int kTimeHistoryBadDamping = 22;    // negative or non-finite damping coefficients
constexpr int kTimeHistoryFileTooLarge = 23;  // the results would not fit a results file

struct TRayleighDamping {
    double alpha = 0.0;  // 1/s, mass proportional
    double beta = 0.0;   // s, stiffness proportional
};

// The coefficients that give `ratio` at both frequencies (hertz); one frequency (or two
// equal ones) gives the stiffness-proportional half at that frequency too. Zero
// coefficients for frequencies that are not positive.
TRayleighDamping RayleighFromRatio(double ratio, double frequency1, double frequency2);
// The damping ratio that the coefficients give at a frequency (hertz).
double RayleighRatioAt(const TRayleighDamping& damping, double frequency);
// The damping the case runs with, given the natural frequencies of the modal results
// (hertz, empty when there are none).
TRayleighDamping CaseDamping(const TTimeHistoryCase& thc, const std::vector<double>& modeFrequencies);

struct TTimeHistoryOptions {
    int massType = 0;  // 0 consistent, 1 lumped
    std::vector<double> modeFrequencies;  // hertz, for the default damping
};

// Solves every time-history case of the model into the results file, which is created
// at `path`; when `store` holds the time-history family sized for the cases, each case's
// increment 0 and maxima are loaded into it and the family is marked present. On failure
// or cancellation no results file is left and failure names the case (loadCase).
int SolveTimeHistory(const TFrameModel& model, const TSectionLibrary& sections, const TActiveDof& dof,
                     TLoadLibrary& library, const TTimeHistoryOptions& options, const std::string& path,
                     TResultsFile& file, TResultsStore* store, const TAbortPoll& abort, TAnalysisFailure& failure);

}  // namespace bw
