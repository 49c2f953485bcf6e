#pragma once
// Numbers and sizes of the native model file ("bwd"): a 400-byte header, then
// numbered, length-prefixed chunks and an end chunk.
#include <cstdint>

namespace bw {

constexpr int32_t kModelFileFormat = 6;
// The four bytes "BWRG" read as a big-endian integer.
constexpr int32_t kModelFileTag = ('B' << 24) | ('W' << 16) | ('R' << 8) | 'G';
constexpr int kModelFileHeaderWords = 100;
constexpr int kModelFileHeaderBytes = 4 * kModelFileHeaderWords;
// Number, length, essential flag, 32-byte name, two reserved words.
constexpr int kChunkFrameBytes = 52;
constexpr int kMaxFileStaticCases = 50;

// File versions the writer puts in the header.
constexpr int32_t kFileVersionOld2D = 1;
constexpr int32_t kFileVersionPlain = 3;
constexpr int32_t kFileVersionDesign = 4;

// Chunk numbers.
namespace Chunk {
constexpr int Joints = 1;
constexpr int Members = 2;
constexpr int Supports = 3;
constexpr int Springs = 4;
constexpr int Masses = 5;
constexpr int LinkedJoints = 6;
constexpr int Groups = 7;
constexpr int StaticCases = 8;
constexpr int DynamicCases = 9;
constexpr int TimeHistoryCases = 10;
constexpr int StepState = 11;
constexpr int NonlinearCases = 12;
constexpr int LoadLibrary = 14;
constexpr int CustomSections = 15;
constexpr int OldResults = 17;
constexpr int OldTimeHistoryResults = 18;
constexpr int OldDesignData = 21;
constexpr int Results51 = 22;
constexpr int TimeHistoryResults = 23;
constexpr int Results = 24;
constexpr int AnalysisSettings = 25;
constexpr int Groups70 = 26;
constexpr int DesignMembers = 27;
constexpr int DesignData = 28;
constexpr int Springs70 = 29;
constexpr int SpringMembers = 30;
constexpr int StepItems = 31;
}  // namespace Chunk

// Record sizes of the record chunks.
constexpr int kJointRecordBytes = 54;
constexpr int kMemberRecordBytes = 80;
constexpr int kSpringMemberRecordBytes = 118;
constexpr int kSupportRecordBytes = 56;
constexpr int kSpringRecordBytes = 26;
constexpr int kMassRecordBytes = 44;

// What each construction step stores (chunks 11 and 31): its name, then an item per
// joint (flags, restraint directions), member (flags, releases, section) and static case.
constexpr int kStepNameBytes = 32;
constexpr int kStepJointItemBytes = 3;
constexpr int kStepMemberItemBytes = 12;
constexpr int kStepCaseItemBytes = 1;

}  // namespace bw
