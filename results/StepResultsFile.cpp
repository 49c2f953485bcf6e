#include "results/StepResultsFile.h"

#include <algorithm>

#include "core/strings/StringLists.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"
#include "sections/SectionMessages.h"

namespace bw {

namespace {

constexpr int32_t kStepFileTag = ('B' << 24) | ('W' << 16) | ('S' << 8) | 'T';
constexpr int32_t kStepFileVersion = 1;
constexpr int kHeaderWords = 16;
constexpr int kHeaderBytes = 4 * kHeaderWords;

uint64_t RecordBytes(int joints, int members) {
    return 4 * (12 * uint64_t(joints) + 6 + 28 * uint64_t(members));
}

void WriteFloats(TBinaryDataFile& file, const float* v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) file.WriteFloat(v[i]);
}

void ReadFloats(TBinaryDataFile& file, std::vector<float>& v, std::size_t n) {
    v.assign(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) file.ReadFloat(v[i]);
}

}  // namespace

bool TStepResultsFile::Create(const std::string& path, int jointCount, int memberCount, int stepCount) {
    if (jointCount < 0 || memberCount < 0 || stepCount < 1) return false;
    file_.SetPath(path);
    TFileOpenRequest request = TFileOpenRequest::ForReplacing();
    request.showErrors = 0;
    if (!file_.Open(request)) return false;
    joints_ = jointCount;
    members_ = memberCount;
    steps_ = stepCount;
    written_ = 0;
    file_.WriteLong(kStepFileTag);
    file_.WriteLong(kStepFileVersion);
    file_.WriteLong(static_cast<int32_t>(jointCount));
    file_.WriteLong(static_cast<int32_t>(memberCount));
    file_.WriteLong(static_cast<int32_t>(stepCount));
    file_.WriteZeroLongs(kHeaderWords - 5);
    return file_.GetFirstError() == 0;
}

int TStepResultsFile::WriteStep(const TResultSlot& slot) {
    if (!file_.IsOpen() || written_ >= steps_ || slot.displacements.size() != 6u * joints_ ||
        slot.reactions.size() != 6u * joints_ || slot.memberActions.size() != 12u * members_ ||
        slot.memberShapes.size() != 16u * members_)
        return FileError::InvalidParameter;
    WriteFloats(file_, slot.displacements.data(), slot.displacements.size());
    WriteFloats(file_, slot.reactions.data(), slot.reactions.size());
    WriteFloats(file_, slot.reactionTotals.data(), slot.reactionTotals.size());
    WriteFloats(file_, slot.memberActions.data(), slot.memberActions.size());
    WriteFloats(file_, slot.memberShapes.data(), slot.memberShapes.size());
    ++written_;
    return file_.GetFirstError();
}

int TStepResultsFile::Finish() {
    if (!file_.IsOpen()) return FileError::InvalidParameter;
    if (written_ != steps_ && file_.GetFirstError() == 0) file_.SetError(FileError::WriteFault);
    const int first = file_.GetFirstError();
    const int closed = file_.Close(1);
    return first != 0 ? first : closed;
}

void TStepResultsFile::Abandon() {
    if (!file_.IsOpen()) return;
    if (file_.GetFirstError() == 0) file_.SetError(FileError::WriteFault);
    file_.Close(1);
}

int TStepResultsFile::ReadStep(const std::string& path, int jointCount, int memberCount, int step,
                               TResultSlot& out) {
    TBinaryDataFile file(path);
    TFileOpenRequest request = TFileOpenRequest::ForReading();
    request.showErrors = 0;
    if (!file.Open(request)) return file.GetFirstError() != 0 ? file.GetFirstError() : FileError::NotFound;
    int32_t tag = 0, version = 0, joints = 0, members = 0, steps = 0;
    file.ReadLong(tag);
    file.ReadLong(version);
    file.ReadLong(joints);
    file.ReadLong(members);
    file.ReadLong(steps);
    file.SkipLongs(kHeaderWords - 5);
    int error = file.GetFirstError();
    const uint64_t record = RecordBytes(jointCount, memberCount);
    // The file must be ours, of this model, and hold every record its header counts.
    if (error == 0 && (tag != kStepFileTag || version != kStepFileVersion || joints != jointCount ||
                       members != memberCount || steps < 1 || step < 1 || step > steps ||
                       uint64_t(file.GetLength()) != kHeaderBytes + uint64_t(steps) * record))
        error = kErrorCorruptData;
    if (error == 0) {
        file.Seek(1, static_cast<int32_t>(kHeaderBytes + uint64_t(step - 1) * record));
        TResultSlot slot;
        ReadFloats(file, slot.displacements, 6u * joints);
        ReadFloats(file, slot.reactions, 6u * joints);
        for (float& v : slot.reactionTotals) file.ReadFloat(v);
        ReadFloats(file, slot.memberActions, 12u * members);
        ReadFloats(file, slot.memberShapes, 16u * members);
        error = file.GetFirstError();
        if (error == 0) out = std::move(slot);
    }
    file.Close(0);
    return error;
}

bool LoadStepResults(const std::string& path, const TFrameModel& model, TResultsStore& store,
                     const ResultKey& shown, int step) {
    TResultSlot slot;
    const int error = TStepResultsFile::ReadStep(path, model.Joints.Count(), model.Members.Count(), step, slot);
    if (error != 0) {
        plat::ShowWarning(FormatStrMenuText(texts::StepMessages::ResultsNotRead, path));
        return false;
    }
    const bool keyIsStatic =
        shown.kind == 0 && shown.subKind == 0 && shown.index >= 1 && shown.index <= model.LoadCases.Count();
    const int n = keyIsStatic ? shown.index : 1;
    TResultFamily& family = store.Family(ResultFamily::Static);
    if (family.slotCount < n || store.JointCount() != model.Joints.Count() ||
        store.MemberCount() != model.Members.Count()) {
        const int slots = std::max(n, model.LoadCases.Count());
        if (store.AllocateFamily(ResultFamily::Static, slots, model.Joints.Count(), model.Members.Count()) != 0)
            return false;
    }
    family.slots[n - 1] = std::move(slot);
    store.SetFamilyPresent(ResultFamily::Static, 1);
    return true;
}

void ConnectStepResults(TStepManager& steps, const TFrameModel& model, TResultsStore& store,
                        const ResultKey& shown, const std::string& path) {
    steps.LoadResults = [&model, &store, &shown, path](int step) {
        return LoadStepResults(path, model, store, shown, step);
    };
    steps.DiscardResults = [path] {
        TBinaryDataFile file(path);
        file.DeleteFile();
    };
}

}  // namespace bw
