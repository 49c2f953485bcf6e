#include "document/FrameModelDocumentIO.h"

#include <optional>

#include "core/files/BinaryDataFile.h"
#include "document/CaseEditing.h"
#include "exchange/ModelExchange.h"
#include "model/file/ModelFile.h"
#include "model/merge/ModelMerge.h"
#include "model/records/ModelSelection.h"
#include "model/state/ModelSwap.h"
#include "platform/MessageBox.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "document/ModelDocument.h"

namespace bw {

namespace {

constexpr TTypeCode kNativeCode = MakeTypeCode("BW3D");
constexpr int kMarkSet = 1;

// The model's own sections as they were before a read, put back when the read fails.
std::optional<TSectionGroup> SaveFrameGroup(const TSectionLibrary& library) {
    if (!library.HasFrameGroup() || library.GroupCount() == 0) return std::nullopt;
    return library.GetGroup(library.GroupCount());
}

void RestoreFrameGroup(TSectionLibrary& library, const std::optional<TSectionGroup>& saved) {
    if (saved && library.HasFrameGroup() && library.GroupCount() > 0) library.GetGroup(library.GroupCount()) = *saved;
}

// An opened model brings only the request's fields that its header carries; the rest is as
// the reset for a new model left it (the 2D/3D choice is proposed again).
void TakeHeaderFields(TAnalysisRequest& request, const TAnalysisRequest& read) {
    request.LinearStatic = read.LinearStatic;
    request.Dynamic = read.Dynamic;
    request.TimeHistory = read.TimeHistory;
    request.ModalIterationLimit = read.ModalIterationLimit;
    request.ModalConvergence = read.ModalConvergence;
}

}  // namespace

TFrameModelDocumentIO::TFrameModelDocumentIO(TModelDocument& document)
    : document_(document), companions_(document.Steps(), document.Results(), document.ResultsFile()) {
    RegisterModelFileChunks();
}

void TFrameModelDocumentIO::TakeModel(TFrameModel& scratch) {
    TFrameModel& model = document_.Model();
    SwapModelContents(model, scratch);
    model.RebuildAdjacency();
    model.RebuildLinks();
    document_.ComputeExtents();
    // The windows, the design results and the design tables follow the new model.
    model.Observer().ResizeDesignResults(model.Members.Count());
    document_.RecentSections().Rebuild(model);
    document_.MarkChanged(Change::NewModel | Change::WholeModel);
}

void TFrameModelDocumentIO::ClearModel() {
    TModelDocument::TEditStep step(document_);
    document_.ClearModelState();
    document_.Model().Observer().ResizeDesignResults(document_.Model().Members.Count());
    TSectionLibrary& sections = document_.Sections();
    if (sections.HasFrameGroup()) RemoveFrameGroup(sections);
    AddFrameGroup(sections);
    document_.MarkChanged(Change::NewModel | Change::WholeModel);
}

bool TFrameModelDocumentIO::CanRead(TTypeCode code) const { return code == kNativeCode || IsExchangeImportType(code); }

int TFrameModelDocumentIO::StaticLoadCaseCount() const { return document_.Model().LoadCases.Count(); }

int TFrameModelDocumentIO::Read(const std::string& path, TTypeCode code) {
    readChanged_ = false;
    TFrameModel scratch;
    scratch.Initialise();
    if (IsExchangeImportType(code)) {
        // An exchange file into a scratch model and store; the document's are replaced only
        // when the file was read.
        TResultsStore results;
        TBinaryDataFile file(path);
        if (!ImportExchangeFile(file, code, scratch, document_.Sections(), results)) return 0;
        // A drawing brings no load case; the model made from it starts as a new one does.
        AddFirstCase(scratch);
        TModelDocument::TEditStep step(document_);
        document_.ClearModelState();
        std::swap(document_.Results(), results);
        TakeModel(scratch);
        return 1;
    }
    if (code != kNativeCode) return 0;
    TAnalysisRequest request = document_.Request();
    std::unique_ptr<TModelFileCompanions> scratchCompanions = companions_.NewScratch();
    // The reader fills the library's group of the model's own sections in place.
    TSectionLibrary& sections = document_.Sections();
    const std::optional<TSectionGroup> savedSections = SaveFrameGroup(sections);

    TModelFileSession session(scratch, request, *scratchCompanions, sections);
    session.LoadLibrary = &document_.LoadLibrary();
    TModelFileReader reader(session);
    TBinaryDataFile file(path);
    if (!reader.Read(file, false)) {
        RestoreFrameGroup(sections, savedSections);
        return 0;
    }
    TModelDocument::TEditStep step(document_);
    // The old model's results, steps and extents go once a file was read in full.
    document_.ClearModelState();
    TakeHeaderFields(document_.Request(), request);
    companions_.Adopt(*scratchCompanions);
    TakeModel(scratch);
    readChanged_ = session.MembersRemapped;
    return 1;
}

int TFrameModelDocumentIO::ImportStructure(const std::string& path, const TPoint3D& offset, bool connect) {
    TFrameModel scratch;
    scratch.Initialise();
    TAnalysisRequest request;
    std::unique_ptr<TModelFileCompanions> companions = companions_.NewScratch();
    TModelFileSession session(scratch, request, *companions, document_.Sections());
    TModelFileReader reader(session);
    TBinaryDataFile file(path);
    if (!reader.Read(file, true)) return 0;
    TMergeOptions options;
    options.DesignData = options.StaticLoads = options.TimeHistoryLoads = 0;
    options.Connect = connect ? 1 : 0;
    options.Tolerance = kJointTolerance;
    const TCopyTransform place{CopyKind::Linear, offset.x, offset.y, offset.z};
    std::string message;
    TFrameModel& model = document_.Model();
    const int membersBefore = model.Members.Count();
    TModelDocument::TEditStep step(document_, texts::SubstructureTexts::AddSubstructure);
    if (!MergeModel(model, scratch, options, place, 1, message, true)) {
        // The merge leaves the model as it was.
        step.Cancel(false);
        if (!message.empty()) plat::ShowWarning(message);
        return 0;
    }
    // The members added are marked for the user's next step.
    TSelectionEdit(model).ClearSet(kMarkSet);
    for (int m = membersBefore + 1; m <= model.Members.Count(); ++m) TSelectionEdit(model).AddMemberToSet(m, kMarkSet);
    // Results worked out for the model before the merge, step results too, are sized for its
    // joints and members.
    document_.DiscardResults(ResultFamily::All, 1);
    document_.ComputeExtents();
    document_.MarkChanged(Change::WholeModel);
    return 1;
}

int TFrameModelDocumentIO::Export(const std::string& path, int code) {
    TBinaryDataFile file(path);
    return ExportModel(code, file, document_.Model(), document_.Sections(), document_.Results(),
                       document_.Numbers());
}

int TFrameModelDocumentIO::Write(const std::string& path) {
    TModelFileSession session(document_.Model(), document_.Request(), companions_, document_.Sections());
    session.LoadLibrary = &document_.LoadLibrary();
    TModelFileWriter writer(session);
    TBinaryDataFile file(path);
    return writer.Write(file);
}

}  // namespace bw
