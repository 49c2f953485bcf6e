#pragma once
// The time-history results file beside the model: every increment of every analysed
// time-history case, with the maximum, minimum and absolute envelopes of each case and
// the increment that produced each envelope value. The solution writes it increment by
// increment, so memory does not grow with the number of steps; the result windows read
// one increment or envelope at a time into the case's time-history slot.
//
// Layout (big-endian, reals as singles): a 64-byte header ("BWTH", version, joint count,
// member count, case entries 20, zeros); the index of 20 case entries of 96 bytes (in
// use, increment count n, time step, step count, offset of increment 0, offset of the
// envelopes, envelope mask, the nine family maxima and the largest displacement,
// reaction force and reaction moment, five zeros); then per case the n + 1 increment
// records (time, 6 displacements and 6 reactions per joint, 6 reaction totals, 12 end
// actions and 16 shape coefficients per member) and the envelope block: the maximum,
// minimum and absolute records, then for each of them the increment of every value but
// the shape coefficients.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "results/ResultsStore.h"
#include "core/files/BinaryDataFile.h"

namespace bw {

struct TModelFileSession;

constexpr int kResultsFileCases = 20;
constexpr int kResultsFileChunkVersion = 3;

namespace Envelope {
constexpr int None = 0;
constexpr int Maximum = 1;
constexpr int Minimum = 2;
constexpr int Absolute = 3;
}  // namespace Envelope

// Which increment (0..n) or which envelope (1..3, the increment then 0) to read.
struct TIncrementRequest {
    int increment = 0;
    int envelope = Envelope::None;
};

// What the index keeps of one case, and what the windows show of it.
struct TResultsCaseEntry {
    int inUse = 0;
    int incrementCount = 0;  // n: increments 0..n are stored
    double timeStep = 0.0;
    int stepCount = 0;
    uint32_t dataOffset = 0;
    uint32_t envelopeOffset = 0;
    int envelopeMask = 0;  // bit e - 1 for envelope e
    std::array<double, kFamilyMaximaCount> maxima{};
    double largestDisplacement = 0.0;
    double largestReactionForce = 0.0;
    double largestReactionMoment = 0.0;
    // Run-time only.
    int currentIncrement = 0;
    int shownEnvelope = 0;
};

// Which array of a slot an envelope value belongs to.
namespace EnvelopeValue {
constexpr int Displacement = 1;  // 6 per joint
constexpr int Reaction = 2;      // 6 per joint
constexpr int ReactionTotal = 3; // 6
constexpr int MemberAction = 4;  // 12 per member (6 at each end)
}  // namespace EnvelopeValue

class TResultsFile {
public:
    TResultsFile() { Reset(0); }

    // --- Writing (the time-history solution) ---
    // Starts a new file at `path` for the counts; an older file there is replaced when
    // Finish succeeds. False when it cannot be opened.
    bool Create(const std::string& path, int jointCount, int memberCount);
    // Starts case c (1..20).
    int BeginCase(int c, double timeStep, int stepCount);
    // The next increment of the case (increment 0 first); the slot is sized for the counts.
    int WriteIncrement(const TResultSlot& slot);
    // Writes the case's envelopes and closes its entry.
    int EndCase();
    // Writes the index and closes the file; the results are then in use. 0 or an error.
    int Finish();
    // Drops a file being written (a failed or cancelled solution).
    void Abandon();

    // --- Reading ---
    // Opens the file for reading and loads its index; false when it cannot be opened,
    // does not hold results for these counts, or its index does not fit the file.
    bool Open(int jointCount, int memberCount);
    // Loads the increment or envelope into the case's time-history slot of the store and
    // makes it the case's shown one. False when the case has no such result, the file is
    // not open or the slot is missing.
    bool ReadIncrement(int c, const TIncrementRequest& request, TResultsStore& store);
    // The case's maxima into the store's time-history family.
    bool ReadCaseMaxima(int c, TResultsStore& store);
    // Loads the increments that produced the case's envelopes; the mask of the envelopes
    // present (bit e - 1 for envelope e), 0 when none.
    int ReadEnvelopes(int c);
    // The increment that produced the envelope value; -1 when unknown (the envelopes of
    // the case not read, or out of range). Joint or member from 1, component 1..6, end 1
    // or 2 for member actions.
    int EnvelopeSource(int c, int value, int element, int component, int envelope, int end = 1) const;
    // The three translations (or, with `reactions`, the three forces) of the joint at
    // increments 0..n of case c, read through a handle of their own so that the file's
    // shown increments stay as they are; `pump` runs before each increment. False, `out`
    // empty, when the case has no results, the joint is out of range or the file cannot
    // be read to the end.
    bool ReadJointHistory(int c, int joint, bool reactions, std::vector<std::array<double, 3>>& out,
                          const std::function<void()>& pump = {}) const;
    // Closes the file, keeping the index (the flags are kept for the call's shape).
    void Close(int flush = 1, int keep = 0);

    // Deletes the file when it holds results and is the model's own, then Reset(0).
    void Discard();
    // Takes the index, path and ownership of a file read for a scratch model; the other
    // is left empty.
    void Adopt(TResultsFile& read);
    // Clears the counts, sizes, open flag and ownership; with 0 also the 20 case entries.
    void Reset(int keep);
    // The file in use is the model's own: its analysis wrote it, it was found beside the
    // model file, or a save under another name copied it there. Only such a file is
    // deleted by Discard; another model's file is only read.
    bool Owned() const { return owned_ != 0; }
    void MarkOwned() { owned_ = 1; }

    // Chunk 23: version 3, the number of cases with results, the open flag, ten zeros,
    // the file's path (256-byte field).
    void Write(TBinaryDataFile& file, int& error) const;
    // Reads chunk 23; above version 3 sets laterVersion and returns. When the stored file
    // was in use it is opened again and its index loaded, beside the model file being
    // read (then the model's own) or else at its stored path (then only read: a model
    // copied elsewhere still names the original's file). A file found at neither, made
    // for other counts or holding another number of cases leaves no results.
    void ReadChunk(TBinaryDataFile& file, int& error, bool& laterVersion, int jointCount, int memberCount);

    bool InUse() const { return open_ != 0; }
    const std::string& Path() const { return path_; }
    void SetPath(const std::string& path) { path_ = path; }
    int CaseCount() const;  // cases with results
    const TResultsCaseEntry& Entry(int c) const { return entries_[c - 1]; }
    bool HasCase(int c) const { return c >= 1 && c <= kResultsFileCases && entries_[c - 1].inUse != 0; }

    // The values of one stored record: 12 per joint, 6 totals, 28 per member.
    static std::size_t RecordValues(int joints, int members);

private:
    struct TEnvelopeState {
        std::array<std::vector<float>, 3> values;
        std::array<std::vector<int32_t>, 3> sources;
    };

    int WriteFloats(const float* v, std::size_t n);
    int ReadFloats(float* v, std::size_t n);
    bool CheckIndex() const;
    // Opens the file at `path` and loads its index, keeping it only when it holds `cases` cases.
    bool OpenWithCases(const std::string& path, int cases, int jointCount, int memberCount);
    void SlotToRecord(const TResultSlot& slot, float time, std::vector<float>& out) const;
    std::size_t SourceValues() const { return 12 * std::size_t(joints_) + 6 + 12 * std::size_t(members_); }
    std::size_t RecordBytes() const { return 4 * (1 + RecordValues(joints_, members_)); }

    TBinaryDataFile file_;
    std::string path_;
    int open_ = 0;       // the file holds results (its flag in the model file)
    int owned_ = 0;      // and may be deleted: see Owned
    int joints_ = 0;
    int members_ = 0;
    std::array<TResultsCaseEntry, kResultsFileCases> entries_{};
    // Writing state.
    int writing_ = 0;
    int case_ = 0;
    TEnvelopeState envelope_;
    std::vector<float> record_;
    // Envelope sources read for the windows, per case.
    std::array<std::vector<int32_t>, kResultsFileCases> readSources_;
};

// Chunks 23 (written and read) and 18 (read) of the model file; a merging read leaves
// the file alone. `fileOf` names the session's results file (none: nothing is written or
// read). The file's companions answer
// TimeHistoryResultCount with that file's CaseCount().
using TResultsFileOf = std::function<TResultsFile*(TModelFileSession&)>;
void RegisterTimeHistoryResultsChunks(TResultsFileOf fileOf);

// The results file of a model document: its path with the extension ".bth";
// "Untitled.bth" for a document never saved.
std::string TimeHistoryResultsPath(const std::string& documentPath);

}  // namespace bw
