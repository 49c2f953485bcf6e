#pragma once
// How the nonlinear static analysis treats one load case: the nonlinear
// effects it includes, its load increments, iteration limits, tolerance and
// convergence norm. The program-wide analysis request holds one record, every
// static load case another.
#include <cstdint>
#include <string>

namespace bw {

class TBinaryDataFile;

namespace ConvergenceNorm {
constexpr int32_t Forces = 1;
constexpr int32_t Displacements = 2;
constexpr int32_t Both = 3;
}  // namespace ConvergenceNorm

struct TAnalysisSettings {
    void SetMemberPDelta(int32_t v) { MemberPDelta = v; }
    void SetCoordUpdating(int32_t v) { CoordUpdating = v; }
    void SetFramePDelta(int32_t v) { FramePDelta = v; }
    void SetAxialShortening(int32_t v) { AxialShortening = v; }
    void SetTensionOnly(int32_t v) { TensionOnly = v; }
    void SetCompressionOnly(int32_t v) { CompressionOnly = v; }
    void SetUseCaseSettings(int32_t v) { UseCaseSettings = v; }
    void SetConvergenceNorm(int32_t v) { ConvergenceNorm = v; }
    void SetIncrements(int32_t v) { Increments = v; }
    void SetMaxIterations(int32_t v) { MaxIterations = v; }
    void SetMinIterations(int32_t v) { MinIterations = v; }
    void SetTolerance(double v) { Tolerance = v; }

    // The short texts of the switched-on effects joined by commas ("P-d,P-D").
    std::string Describe() const;
    // The name of the convergence norm; empty for an unknown norm.
    std::string NormName() const;

    // The 125-byte record. Write returns the file's error code. Read always
    // takes the whole record; a record of another version leaves this one as
    // it was. UseCaseSettings is never stored.
    int Write(TBinaryDataFile& file) const;
    int Read(TBinaryDataFile& file);

    bool operator==(const TAnalysisSettings&) const = default;

    int32_t SpareFlag = 0;
    int32_t MemberPDelta = 1;
    int32_t CoordUpdating = 0;
    int32_t FramePDelta = 1;
    int32_t AxialShortening = 0;
    int32_t TensionOnly = 0;
    int32_t CompressionOnly = 0;
    int32_t UseCaseSettings = 0;
    int32_t ConvergenceNorm = ConvergenceNorm::Both;
    int32_t SpareCount = 1;
    int32_t Increments = 1;
    int32_t MaxIterations = 40;
    int32_t MinIterations = 3;
    double Tolerance = 0.001;
    double SpareFactor = 1.0;
};

}  // namespace bw
