#pragma once
// The load library: the one collection of named time series that the
// time-history loads use, in its own file ("LoadLibrary.llb"). It holds up to
// 200 groups of series; the program works with the first group's table,
// further groups read from a file are kept and written back.
//
// A file is read as a whole or not at all: a damaged file, or one beyond the
// library's limits, leaves the library as it was and the user is told why.
#include <cstdint>
#include <string>

#include "core/files/BinaryDataFile.h"
#include "model/loads/TimeSeries.h"
#include "platform/Service.h"

namespace bw {

class TFrameModel;

constexpr int kMaxSeriesGroups = 200;

struct TSeriesGroup {
    int Read(TBinaryDataFile& file);
    int Write(TBinaryDataFile& file, int32_t now);

    std::string Name;
    int32_t GroupFlag = 1;
    TTimeSeriesTable Table;
};

// What the library asks of the application: the splash window's status line
// and the progress window. Nothing happens until the application installs one.
class TLoadLibraryHost {
public:
    virtual ~TLoadLibraryHost() = default;
    virtual void SetStartUpStatus(const std::string& /*text*/) {}
    virtual void BeginProgressStep(const std::string& /*text*/) {}
    virtual void EndProgressStep() {}
};

class TLoadLibrary : public TBinaryDataFile {
public:
    TLoadLibrary() = default;
    TLoadLibrary(const TLoadLibrary&) = delete;
    TLoadLibrary& operator=(const TLoadLibrary&) = delete;

    int GroupCount() const { return Groups.Count(); }
    TSeriesGroup& Group(int i) { return Groups.At(i); }
    const TSeriesGroup& Group(int i) const { return Groups.At(i); }
    // The table the program works with; call only while a group exists
    // (a loaded library always has one).
    TTimeSeriesTable& FirstTable() { return Groups.At(1).Table; }
    const TTimeSeriesTable& FirstTable() const { return Groups.At(1).Table; }

    // Start-up: finds the library (FindLibraryFile, with the location stored in
    // the settings) and reads it; asks the user only when none of them exists.
    void Open(const std::string& commandLinePath, const std::string& settingsSection);
    // Reads the file at the library's path. 0, or the error, after the user was
    // told; on any failure the library is as it was.
    int ReadFile();
    // Writes the library to its path (a never-saved library takes its Id from
    // the clock; changed series are stamped). 0 or the file's error, after the
    // user was told; the changes stay marked when the file could not be written.
    int WriteFile();
    // Writes the library, asking for a file with save-as or when it has no
    // path. True when the library was written.
    bool Save(bool saveAs);
    // Exchanges the library for another file's (asked for with `ask`, else
    // `path`), after the questions about series in use by the model and unsaved
    // changes. 1 when another file was read; otherwise the library keeps its
    // file and contents. With `ask` while no library is loaded, the file that the
    // start-up looks for (FindLibraryFile with the library's last path) is read
    // without asking when it exists. The file dialog starts in `dialogFolder`, or in
    // the library's own folder when that is empty.
    int Replace(bool ask, const std::string& path, const TFrameModel& model, const std::string& dialogFolder = {});
    // True when some time-history load of the model uses a series of the first table.
    bool SeriesInUse(const TFrameModel& model) const;

    // Appends a group with an empty table; refused beyond 200 groups with its
    // message. The library is marked changed in every case.
    bool AddGroup(int& number, const std::string& name, int32_t groupFlag);
    void ClearGroups() { Groups.SetCount(0); }
    bool IsModified() const;
    void ClearModified();
    void SetModified() { Modified = 1; }
    // Keeps the library's path in the settings (at shut-down).
    void SaveLocation(const std::string& settingsSection) const;

    // Chunk 14 of the model file: which library the model was saved with.
    // Reading keeps nothing: opening a model never changes the library.
    void WriteChunk(TBinaryDataFile& file, int& error, int timeHistoryCaseCount) const;
    void ReadChunk(TBinaryDataFile& file, int& error) const;

    int32_t Loaded = 0;
    int32_t Modified = 0;
    int32_t Id = 0;
    TOwnedPtrArray<TSeriesGroup> Groups;

private:
    // A loaded library always has a first group.
    void EnsureFirstGroup();
};

// Where the start-up finds the library: the command line's library file, the stored
// location, "LoadLibrary.llb" in the current folder, then the one beside the program;
// empty when none of them exists.
std::string FindLibraryFile(const std::string& commandLinePath, const std::string& stored);

}  // namespace bw

template <>
bw::TLoadLibraryHost& plat::ServiceSlot<bw::TLoadLibraryHost>::Fallback();

namespace bw {
inline TLoadLibraryHost& LoadLibraryHost() { return plat::ServiceSlot<TLoadLibraryHost>::Get(); }
}  // namespace bw
