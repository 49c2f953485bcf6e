#pragma once
// The native model file: a 400-byte header, then numbered chunks, each framed
// by its number, body length, essential flag and name, and an end chunk.
// The container writes the frames in a fixed order and hands each body to the
// routine registered for its number; the model's own bodies are built in, and
// the subsystems above the model (results, construction steps, time-history
// cases, groups, design members, design data, dynamic case names) register
// theirs. A chunk nobody reads is skipped with "Unable to read ^0".
#include <functional>
#include <memory>
#include <string>

#include "model/file/ModelFileFormat.h"
#include "platform/Service.h"
#include "sections/SectionLibrary.h"

namespace bw {

class TBinaryDataFile;
class TFrameModel;
struct TAnalysisRequest;
class TLoadLibrary;

// What travels in the file beside the frame model and the analysis request:
// the results and the construction steps. The analysis engine installs its
// implementation; the base answers for a program without either.
class TModelFileCompanions {
public:
    virtual ~TModelFileCompanions() = default;
    // Header words: result families 0 (linear static), 1 (modes), 2 (time history).
    virtual int ResultFamilyPresent(int /*family*/) const { return 0; }
    // Time-history result sets: chunk 23 is written when there are any.
    virtual int TimeHistoryResultCount() const { return 0; }
    virtual int StepCount() const { return 0; }
    virtual int CurrentStep() const { return 0; }
    virtual int StepViewMode() const { return 0; }
    virtual int StepFlag() const { return 0; }
    // The steps of the header, fitted to the model; false when memory ran out.
    virtual bool CreateSteps(TFrameModel& /*model*/, int /*count*/) { return true; }
    // Results and steps emptied before a file fills them.
    virtual void Clear() {}
    virtual void DiscardResults() {}
    // A scratch set of the same kind for a file read into a scratch model, and
    // taking over its contents once that read succeeded.
    virtual std::unique_ptr<TModelFileCompanions> NewScratch() const {
        return std::make_unique<TModelFileCompanions>();
    }
    virtual void Adopt(TModelFileCompanions& /*scratch*/) {}
};

// One write or read: what the body routines work on.
struct TModelFileSession {
    TModelFileSession(TFrameModel& model, TAnalysisRequest& request, TModelFileCompanions& companions,
                      TSectionLibrary& library)
        : Model(model), Request(request), Companions(companions), Library(library) {}

    TFrameModel& Model;
    TAnalysisRequest& Request;
    TModelFileCompanions& Companions;
    TSectionLibrary& Library;
    // The load library whose series the time-history cases name, written and read with
    // the model; none: an empty one is written and what is read is dropped.
    TLoadLibrary* LoadLibrary = nullptr;
    bool Merging = false;
    // Set by the custom-sections check when the library differed, and when it gave
    // members other section references (the model read is then modified).
    bool SectionsChanged = false;
    bool MembersRemapped = false;
    // Set by a results reader whose body has a later version than it knows.
    bool LaterVersion = false;
    int FileVersion = 0;
    // Design data were read (chunk 21 or 28).
    bool DesignDataRead = false;
    // A groups body without member numbers was read: the members' group numbers give them.
    bool GroupMembersFromNumbers = false;
};

// A body routine: the data file, the chunk's error code (in/out), the session.
using TChunkBodyRoutine = std::function<void(TBinaryDataFile&, int&, TModelFileSession&)>;

struct TChunkHandler {
    TChunkBodyRoutine Write;  // empty: the chunk is written with an empty body
    TChunkBodyRoutine Read;   // empty: a non-empty body is skipped as unreadable
};

// Registers (or with empty routines removes) the body routines of a chunk
// number owned outside the model.
void RegisterModelFileChunk(int number, TChunkHandler handler);
const TChunkHandler* FindModelFileChunk(int number);
// The chunk's name, item <number> of list 293; empty for the end chunk.
std::string ChunkName(int number);

class TModelFileWriter {
public:
    explicit TModelFileWriter(TModelFileSession& session) : session_(session) {}

    // Writes the whole file through the data file's safe replacement; 1 when
    // written, else 0 after the data file's error was reported.
    int Write(TBinaryDataFile& file);
    int WriteFile(TBinaryDataFile& file, int fileVersion);
    int WriteHeader(TBinaryDataFile& file, int fileVersion);
    void WriteChunk(TBinaryDataFile& file, int number, int essential, int& ok);

private:
    TModelFileSession& session_;
    // The chunk whose body came out with a value that is not a finite single; 0 when none.
    int nonFiniteChunk_ = 0;
};

class TModelFileReader {
public:
    explicit TModelFileReader(TModelFileSession& session) : session_(session) {}

    // Reads the whole file into the session's objects; 1 on success. With
    // `merging` the chunks a merge does not take are skipped unread.
    int Read(TBinaryDataFile& file, bool merging);
    int ReadFile(TBinaryDataFile& file, int& fileVersion, bool merging);
    int ReadHeader(TBinaryDataFile& file, int& fileVersion, bool merging);
    // 1 for format 6 with the tag; otherwise the message of the first rule that applies.
    static int CheckHeader(int32_t format, int32_t tag);
    // 1 when the chunk was read or skipped; `number` receives its number.
    int ReadChunk(TBinaryDataFile& file, int32_t& number, bool merging);
    void DiscardResults(bool merging);
    void ClearTarget(bool merging);

private:
    // Every reference the records make lies within the model; else the file is damaged.
    bool ReferencesValid() const;
    // Every real read is finite; else the refusal is shown, naming the joint when a joint holds it.
    bool ValuesStorable(const std::string& path) const;
    TModelFileSession& session_;
};

// Whether a merging read takes chunk `number`.
bool MergeReadsChunk(int32_t number);

}  // namespace bw
