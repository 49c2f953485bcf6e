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

    // False when the model could not grow.
    bool Add(const TDXFPoint& from, const TDXFPoint& to) {
        PumpProgress();
        const TPoint3D p1 = AsPoint(from), p2 = AsPoint(to);
        // Both ends would be one joint: a member of no length breaks the analysis.
        TJoint probe;
        probe.Position = p1;
        if (probe.IsAt(p2, kJointTolerance)) {
            ++shortSegments_;
            return true;
        }
        if (model_.AddMemberBetween(p1, p2, kJointTolerance)) return true;
        if (!IsDuplicate(p1, p2)) return false;
        ++duplicates_;
        return true;
    }

    int duplicates() const { return duplicates_; }
    int shortSegments() const { return shortSegments_; }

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
    int shortSegments_ = 0;
};

bool AddGeometry(const TDXFGeometry& g, TFrameBuilder& builder) {
    for (const auto& line : g.lines) {
        if (!builder.Add(line.start, line.end)) return false;
    }
    for (const auto& p : g.polylines) {
        for (size_t j = 1; j < p.vertices.size(); ++j) {
            if (!builder.Add(p.vertices[j - 1], p.vertices[j])) return false;
        }
        if (p.closed && p.vertices.size() >= 2 && !builder.Add(p.vertices.back(), p.vertices.front())) return false;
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
    if (builder.shortSegments() > 0)
        ShowErrorText(0, FormatStrMenuText(lists::ImportTexts, kShortSegmentsItem, std::to_string(builder.shortSegments())));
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
