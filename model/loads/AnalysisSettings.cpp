#include "model/loads/AnalysisSettings.h"

#include "core/files/BinaryDataFile.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
constexpr int32_t kRecordVersion = 1;
constexpr int kReservedLongs = 20;

}  // namespace

std::string TAnalysisSettings::Describe() const {
    const struct {
        int32_t flag;
        TTextId name;
    } effects[] = {{MemberPDelta, texts::AnalysisSettings::MemberPDelta},
                   {CoordUpdating, texts::AnalysisSettings::PDelta},
                   {FramePDelta, texts::AnalysisSettings::PDelta},
                   {TensionOnly, texts::AnalysisSettings::TensionOnly},
                   {CompressionOnly, texts::AnalysisSettings::CompressionOnly},
                   {AxialShortening, texts::AnalysisSettings::AxialShortening}};
    std::string text;
    for (const auto& e : effects) {
        if (e.flag == 0) continue;
        text += GetStrMenuText(e.name);
        text += ',';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::string TAnalysisSettings::NormName() const {
    if (ConvergenceNorm < ConvergenceNorm::Forces || ConvergenceNorm > ConvergenceNorm::Both) return {};
    return GetStrMenuText(texts::AnalysisSettings::ResidualForces + (ConvergenceNorm - ConvergenceNorm::Forces));
}

int TAnalysisSettings::Write(TBinaryDataFile& file) const {
    file.WriteLong(kRecordVersion);
    file.WriteLong(Increments);
    file.WriteLong(MaxIterations);
    file.WriteLong(ConvergenceNorm);
    file.WriteLong(SpareCount);
    file.WriteLong(MinIterations);
    file.WriteFloat(Tolerance);
    file.WriteFloat(SpareFactor);
    file.WriteFloat(0.0);
    for (int32_t flag : {SpareFlag, MemberPDelta, CoordUpdating, FramePDelta, AxialShortening, TensionOnly,
                         CompressionOnly})
        file.WriteByte(flag & 0xFF);
    file.WriteByte(0);
    file.WriteByte(0);
    return file.WriteZeroLongs(kReservedLongs);
}

int TAnalysisSettings::Read(TBinaryDataFile& file) {
    int32_t version = 0, increments = 0, maxIterations = 0, norm = 0, spareCount = 0, minIterations = 0;
    double tolerance = 0.0, spareFactor = 0.0, unused = 0.0;
    uint8_t flags[7] = {};
    uint8_t pad = 0;
    file.ReadLong(version);
    file.ReadLong(increments);
    file.ReadLong(maxIterations);
    file.ReadLong(norm);
    file.ReadLong(spareCount);
    file.ReadLong(minIterations);
    file.ReadFloat(tolerance);
    file.ReadFloat(spareFactor);
    file.ReadFloat(unused);
    for (uint8_t& f : flags) file.ReadByte(f);
    file.ReadByte(pad);
    file.ReadByte(pad);
    const int error = file.SkipLongs(kReservedLongs);
    if (error != 0 || version != kRecordVersion) return error;
    // Each field comes back from the place the writer put it.
    Increments = increments;
    MaxIterations = maxIterations;
    ConvergenceNorm = norm;
    SpareCount = spareCount;
    MinIterations = minIterations;
    Tolerance = tolerance;
    SpareFactor = spareFactor;
    int32_t* const targets[] = {&SpareFlag,       &MemberPDelta, &CoordUpdating,  &FramePDelta,
                                &AxialShortening, &TensionOnly,  &CompressionOnly};
    for (int i = 0; i < 7; ++i) *targets[i] = flags[i] != 0 ? 1 : 0;
    return 0;
}

}  // namespace bw
