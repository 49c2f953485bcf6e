#include "exchange/DxfFrameImport.h"

#include "controls/BusyState.h"
#include "controls/Progress.h"
#include "core/files/BinaryDataFile.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringLists.h"
#include "exchange/cad/DxfGeometry.h"
#include "exchange/cad/DxfReader.h"
#include "model/records/FrameModel.h"
#include "platform/KeyState.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

constexpr int kReadingItem = 161;
constexpr int kDuplicatesItem = 56;
constexpr int kShortSegmentsItem = 6;
constexpr int kMemoryItem = 7;

TPoint3D AsPoint(const TDXFPoint& p) { return {p.x, p.y, p.z}; }

// Adds the members of the drawing one segment at a time, counting what it leaves out.
class TFrameBuilder {
public:
    explicit TFrameBuilder(TFrameModel& model) : model_(model) {}

    // Both ends would be one joint: a member of no length breaks the analysis.
    static bool IsShort(const TDXFPoint& from, const TDXFPoint& to) {
        TJoint probe;
        probe.Position = AsPoint(from);
        return probe.IsAt(AsPoint(to), kJointTolerance);
    }

    // A member for a segment that is not short; false when the model could not grow.
    bool Add(const TDXFPoint& from, const TDXFPoint& to) {
        PumpProgress();
        const TPoint3D p1 = AsPoint(from), p2 = AsPoint(to);
        if (model_.AddMemberBetween(p1, p2, kJointTolerance)) return true;
        if (!IsDuplicate(p1, p2)) return false;
        ++duplicates_;
        return true;
    }

    // Lines in order: a short line that the next one continues (an arc's pieces) is
    // joined to it, so that the run becomes members as long as the tolerance allows. A run
    // that ends short after a member lies within the tolerance of that member's end.
    bool AddLine(const TDXFLine& line) {
        const bool continues = pending_ && pendingEnd_ == line.start;
        if (pending_ && !continues) EndRun();
        const TDXFPoint from = continues ? pendingStart_ : line.start;
        const bool afterMember = continues ? pendingAfterMember_ : hasLast_ && lastEnd_ == line.start;
        pending_ = false;
        if (IsShort(from, line.end)) {
            pending_ = true;
            pendingStart_ = from;
            pendingEnd_ = line.end;
            pendingAfterMember_ = afterMember;
            return true;
        }
        if (!Add(from, line.end)) return false;
        hasLast_ = true;
        lastEnd_ = line.end;
        return true;
    }

    // The lines are over: a short run that made no member is left out.
    void EndRun() {
        if (pending_ && !pendingAfterMember_) ++leftOut_;
        pending_ = false;
    }

    // A polyline's vertices within the tolerance of the last one kept are passed over;
    // one that makes no member at all is left out.
    bool AddPolyline(const TDXFPolyline& p) {
        if (p.vertices.empty()) return true;
        TDXFPoint from = p.vertices.front();
        bool made = false;
        for (size_t j = 1; j < p.vertices.size(); ++j) {
            if (IsShort(from, p.vertices[j])) continue;
            if (!Add(from, p.vertices[j])) return false;
            from = p.vertices[j];
            made = true;
        }
        if (!made) {
            ++leftOut_;
            return true;
        }
        if (!p.closed || IsShort(from, p.vertices.front())) return true;
        return Add(from, p.vertices.front());
    }

    int duplicates() const { return duplicates_; }
    int leftOut() const { return leftOut_; }

private:
    // AddMemberBetween answers 0 for a duplicate and for a model that cannot grow.
    bool IsDuplicate(const TPoint3D& p1, const TPoint3D& p2) const {
        int a = 0, b = 0;
        if (!model_.FindJoint(p1, a, 0, false, kJointTolerance) || !model_.FindJoint(p2, b, a, false, kJointTolerance))
            return false;
        for (const TMember& m : model_.Members) {
            if ((m.EndJoints[0] == a && m.EndJoints[1] == b) || (m.EndJoints[0] == b && m.EndJoints[1] == a))
                return true;
        }
        return false;
    }

    TFrameModel& model_;
    int duplicates_ = 0;
    int leftOut_ = 0;
    // The short run of lines waiting for the line that continues it.
    bool pending_ = false;
    bool pendingAfterMember_ = false;
    TDXFPoint pendingStart_, pendingEnd_;
    bool hasLast_ = false;
    TDXFPoint lastEnd_;
};

bool AddGeometry(const TDXFGeometry& g, TFrameBuilder& builder) {
    for (const auto& line : g.lines) {
        if (!builder.AddLine(line)) return false;
    }
    builder.EndRun();
    for (const auto& p : g.polylines) {
        if (!builder.AddPolyline(p)) return false;
    }
    return true;
}

}  // namespace

int BuildFrameFromDXFGeometry(TFrameModel& model) {
    TFrameBuilder builder(model);
    const bool built = AddGeometry(DXFGeometry(), builder);
    ClearDXFGeometry();
    if (!built) {
        ShowErrorMessage(0, lists::ImportTexts, kMemoryItem);
        return 0;
    }
    if (builder.duplicates() > 0) ShowErrorMessage(0, lists::FrameTexts, kDuplicatesItem);
    if (builder.leftOut() > 0)
        ShowErrorText(0, FormatStrMenuText(lists::ImportTexts, kShortSegmentsItem, std::to_string(builder.leftOut())));
    return 1;
}

int ImportDXFFrame(TBinaryDataFile& file, TFrameModel& model) {
    TBusyScope busy(0);
    TStatusMessage status(FormatStrMenuText(lists::General, kReadingItem, file.GetPath()));
    const bool hideThirdAxis = plat::IsControlDown() && plat::CurrentKeyState().IsDown(plat::Key::Tab);
    const int read = ReadDXFFile(file, true, hideThirdAxis);
    // A cancelled or unreadable drawing must not cost the user the model on screen.
    if (read != DxfRead::Ok && read != DxfRead::Truncated) {
        ClearDXFGeometry();
        return 0;
    }
    return BuildFrameFromDXFGeometry(model);
}

}  // namespace bw
