#pragma once
// Writing the whole model, and its linear static results when they exist, as the
// fixed-column text model file. The file is written through the data file's replacing
// write: a failure is reported once and leaves no partial file (an older file of that
// name stays as it was).
#include <ctime>
#include <string>

namespace bw {

class TBinaryDataFile;
class TFrameModel;
class TResultsStore;
class TSectionLibrary;
class TFixedFieldWriter;
struct TNumericsFormat;

// The title line's text: the date of `now` ("Wed, Dec 31, 2026") and the file's own name
// (never its folders: a file handed on must not carry the writer's folder names).
std::string TextModelTitle(std::time_t now, const std::string& path);

// 1 when the file was written; 0 after the failure was reported. The members' sections
// are named and described from `sections`; the reals are written in the notation of
// `numbers` (fixed-point or scientific) with the file's own decimals.
int WriteTextModel(TBinaryDataFile& file, const TFrameModel& model, const TSectionLibrary& sections,
                   const TResultsStore& store, std::time_t now, const TNumericsFormat& numbers);

// The RESULTS body (after its keyword line): per static case the joint displacements
// and reactions, then the member end actions; zeros for a case without results.
void WriteTextResults(TFixedFieldWriter& out, const TFrameModel& model, const TResultsStore& store);

}  // namespace bw
