#include "shell/document/FrameModelDocumentIO.h"

#include <optional>

#include "core/files/BinaryDataFile.h"
#include "model/file/ModelFile.h"
#include "model/loads/AnalysisRequest.h"
#include "model/merge/ModelMerge.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelNeighbours.h"
#include "model/state/ModelSwap.h"
#include "model/state/ProgramState.h"
#include "sections/SectionLibrary.h"
#include "platform/MessageBox.h"
#include "sections/SectionLibraryStartup.h"

namespace bw {

namespace {

constexpr TTypeCode kNativeCode = MakeTypeCode("BW3D");

// The views, the design results and the design tables follow the new model.
void PrepareDesignData() {
    TProgramStateHooks& hooks = ProgramStateHooks();
    hooks.ResetViewsForGeneratedModel();
    ModelNeighbours().ResizeDesignResults(CurrentFrame.Members.Count());
    hooks.RefreshDesignTables();
}

// The model's own sections as they were before a read, put back when the read fails.
std::optional<TSectionGroup> SaveFrameGroup() {
    TSectionLibrary& library = SectionLibrary();
    if (!HasFrameGroup() || library.GroupCount() == 0) return std::nullopt;
    return library.GetGroup(library.GroupCount());
}

void RestoreFrameGroup(const std::optional<TSectionGroup>& saved) {
    TSectionLibrary& library = SectionLibrary();
    if (saved && HasFrameGroup() && library.GroupCount() > 0) library.GetGroup(library.GroupCount()) = *saved;
}

}  // namespace

TFrameModelDocumentIO& FrameModelDocumentIO() {
    static TFrameModelDocumentIO io;
    return io;
}

void TFrameModelDocumentIO::ClearModel() {
    ProgramStateHooks().ResetUndo();
    ClearModelState();
    PrepareDesignData();
    if (HasFrameGroup()) RemoveFrameGroup();
    AddFrameGroup();
}

bool TFrameModelDocumentIO::CanRead(TTypeCode code) const { return code == kNativeCode; }

int TFrameModelDocumentIO::StaticLoadCaseCount() const { return CurrentFrame.LoadCases.Count(); }

int TFrameModelDocumentIO::Read(const std::string& path, TTypeCode code) {
    if (code != kNativeCode) return 0;
    TFrameModel scratch;
    scratch.Initialise();
    TAnalysisRequest request = CurrentAnalysisRequest;
    TModelFileCompanions& companions = ModelFileCompanions();
    std::unique_ptr<TModelFileCompanions> scratchCompanions = companions.NewScratch();
    const std::optional<TSectionGroup> savedSections = SaveFrameGroup();

    TModelFileSession session(scratch, request, *scratchCompanions, SectionLibrary());
    TModelFileReader reader(session);
    TBinaryDataFile file(path);
    if (!reader.Read(file, false)) {
        RestoreFrameGroup(savedSections);
        return 0;
    }
    // The document emptied the program's model before the read; it now takes the file's.
    SwapModelContents(CurrentFrame, scratch);
    CurrentAnalysisRequest = request;
    companions.Adopt(*scratchCompanions);
    CurrentFrame.RebuildAdjacency();
    CurrentFrame.RebuildLinks();
    ComputeModelExtents();
    PrepareDesignData();
    return 1;
}

int ImportStructureFile(const std::string& path, const TPoint3D& offset, bool connect) {
    TFrameModel scratch;
    scratch.Initialise();
    TAnalysisRequest request;
    std::unique_ptr<TModelFileCompanions> companions = ModelFileCompanions().NewScratch();
    TModelFileSession session(scratch, request, *companions, SectionLibrary());
    TModelFileReader reader(session);
    TBinaryDataFile file(path);
    if (!reader.Read(file, true)) return 0;
    TMergeOptions options;
    options.DesignData = options.StaticLoads = options.TimeHistoryLoads = 0;
    options.Connect = connect ? 1 : 0;
    options.Tolerance = kJointTolerance;
    const TCopyTransform place{CopyKind::Linear, offset.x, offset.y, offset.z};
    std::string message;
    if (MergeModel(CurrentFrame, scratch, options, place, 1, message, true)) {
        ResetEntityFlags();
        return 1;
    }
    if (!message.empty()) {
        plat::MessageRequest box;
        box.text = message;
        box.icon = plat::Icon::Exclamation;
        plat::ShowMessage(box);
    }
    return 0;
}

int TFrameModelDocumentIO::Write(const std::string& path) {
    TModelFileSession session(CurrentFrame, CurrentAnalysisRequest, ModelFileCompanions(), SectionLibrary());
    TModelFileWriter writer(session);
    TBinaryDataFile file(path);
    return writer.Write(file);
}

}  // namespace bw
