#include "exchange/DxfFrameImport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

TPoint3D AsPoint(const TDXFPoint& p) { return {p.x, p.y, p.z}; }

// Adds the members of the drawing one segment at a time, counting what it leaves out.
// It finds joints as the model's FindJoint does (the first joint in joint order within
// the tolerance in each coordinate) and duplicates as AddMemberBetween does, but through
// a grid of cells and a set of joined pairs: a drawing of arcs becomes
// tens of thousands of members, and a scan of every joint and member per segment would
// take minutes.
class TFrameBuilder {
public:
    explicit TFrameBuilder(TFrameModel& model) : model_(model) {
        for (int j = 1; j <= model.Joints.Count(); ++j) Index(j);
        for (const TMember& m : model.Members) joined_.insert(PairKey(m.EndJoints[0], m.EndJoints[1]));
    }

    // Both ends would be one joint: a member of no length breaks the analysis.
    static bool IsShort(const TDXFPoint& from, const TDXFPoint& to) {
        TJoint probe;
        probe.Position = AsPoint(from);
        return probe.IsAt(AsPoint(to), kJointTolerance);
    }

    // A member for a segment that is not short; false when the model could not grow.
    bool Add(const TDXFPoint& from, const TDXFPoint& to) {
        PumpProgress();
        const int a = FindOrAddJoint(AsPoint(from), 0);
        const int b = a ? FindOrAddJoint(AsPoint(to), a) : 0;
        if (!b) return false;
        if (!joined_.insert(PairKey(a, b)).second) {
            ++duplicates_;
            return true;
        }
        return model_.AddMember(a, b, true, nullptr, -1) != 0;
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
    using TCell = std::array<int64_t, 3>;
    struct TCellHash {
        size_t operator()(const TCell& c) const {
            // Neighbouring cells in x fall in neighbouring buckets: the lines of a drawing
            // come in order, and the look-ups then find their buckets in the cache.
            const auto u = [](int64_t v) { return static_cast<uint64_t>(v); };
            const uint64_t h = u(c[0]) + (u(c[1]) << 21) + (u(c[2]) << 42);
            return static_cast<size_t>(h);
        }
    };

    // Cells many times the tolerance wide, so that a joint within the tolerance of a point
    // mostly lies in the point's own cell: only a point that near a cell's edge tries the
    // next cell across it, and a look-up seldom tries more than one cell.
    static constexpr double kCellSize = 16.0 * kJointTolerance;
    static constexpr double kCellPhase = 0.381966;
    static int64_t CellOf(double v) { return CellAndSide(v).first; }
    // The cell along one axis and the neighbour to try with it: -1 or +1, 0 for none.
    static std::pair<int64_t, int> CellAndSide(double v) {
        // Far coordinates share the outermost cells; the tolerance test still decides.
        // The cells begin at an odd fraction of their width, so that round coordinates,
        // which drawings are full of, lie inside cells rather than on their edges.
        const double scaled = v / kCellSize + kCellPhase, c = std::floor(scaled);
        constexpr double kLimit = 4e18;
        const double offset = (scaled - c) * kCellSize, reach = 1.01 * kJointTolerance;  // a hair more for rounding
        const int side = offset < reach ? -1 : offset > kCellSize - reach ? 1 : 0;
        return {static_cast<int64_t>(std::fmax(-kLimit, std::fmin(kLimit, c))), side};
    }
    static TCell CellOf(const TPoint3D& p) { return {CellOf(p.x), CellOf(p.y), CellOf(p.z)}; }
    static uint64_t PairKey(int a, int b) {
        return uint64_t(uint32_t(std::min(a, b))) << 32 | uint32_t(std::max(a, b));
    }

    void Index(int j) { cells_[CellOf(model_.Joints.At(j).Position)].push_back(j); }

    // The first joint within the tolerance other than `skip`, or a new one; 0 when the
    // model could not grow.
    int FindOrAddJoint(const TPoint3D& p, int skip) {
        const std::array<std::pair<int64_t, int>, 3> axes{CellAndSide(p.x), CellAndSide(p.y), CellAndSide(p.z)};
        int found = 0;
        for (int corner = 0; corner < 8; ++corner) {
            TCell key;
            bool tried = true;
            for (std::size_t k = 0; k < 3; ++k) {
                const bool across = ((corner >> k) & 1) != 0;
                if (across && axes[k].second == 0) tried = false;
                key[k] = axes[k].first + (across ? axes[k].second : 0);
            }
            if (!tried) continue;
            const auto cell = cells_.find(key);
            if (cell == cells_.end()) continue;
            for (int j : cell->second) {
                if (j != skip && (found == 0 || j < found) && model_.Joints.At(j).IsAt(p, kJointTolerance)) found = j;
            }
        }
        if (found) return found;
        if (!model_.AddJoint(p)) return 0;
        Index(model_.Joints.Count());
        return model_.Joints.Count();
    }

    TFrameModel& model_;
    std::unordered_map<TCell, std::vector<int>, TCellHash> cells_;
    std::unordered_set<uint64_t> joined_;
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

// The entities that made no members, by kind: those the reader passed over and the
// circles, which it keeps but which make no members. Empty when there are none.
std::string LeftOutKinds(const TDXFGeometry& g) {
    std::map<std::string, int64_t> kinds = g.leftOut;
    if (!g.circles.empty()) kinds["CIRCLE"] += static_cast<int64_t>(g.circles.size());
    constexpr size_t kMostNamed = 12;
    std::string list;
    size_t named = 0;
    for (const auto& [kind, count] : kinds) {
        if (named == kMostNamed) break;
        list += (named++ == 0 ? "" : ", ") + kind + " (" + std::to_string(count) + ")";
    }
    if (kinds.size() > named) list += ", " + FormatStrMenuText(texts::ImportTexts::MoreKinds, std::to_string(kinds.size() - named));
    return list;
}

}  // namespace

int BuildFrameFromDXFGeometry(TFrameModel& model) {
    const std::string leftOutKinds = LeftOutKinds(DXFGeometry());
    const int membersBefore = model.Members.Count();
    bool built = false;
    int duplicates = 0, leftOut = 0;
    try {
        TFrameBuilder builder(model);
        built = AddGeometry(DXFGeometry(), builder);
        duplicates = builder.duplicates();
        leftOut = builder.leftOut();
    } catch (const std::bad_alloc&) {
        built = false;  // the builder's own index could not grow
    }
    ClearDXFGeometry();
    if (!built) {
        ShowErrorMessage(0, texts::ImportTexts::OutOfMemory);
        return 0;
    }
    if (duplicates > 0) ShowErrorMessage(0, texts::FrameTexts::DuplicateMembers);
    if (leftOut > 0) ShowErrorText(0, FormatStrMenuText(texts::ImportTexts::ShortSegments, std::to_string(leftOut)));
    // What made no members is named; an empty frame always says why.
    std::string said;
    if (!leftOutKinds.empty()) said = FormatStrMenuText(texts::ImportTexts::LeftOut, leftOutKinds);
    else if (leftOut == 0) said = GetStrMenuText(texts::ImportTexts::NothingToRead);
    const bool empty = model.Members.Count() == membersBefore;
    if (empty && !said.empty()) ShowErrorText(0, GetStrMenuText(texts::ImportTexts::EmptyFrame) + " " + said);
    else if (!leftOutKinds.empty()) ShowErrorText(0, said);
    return 1;
}

int ImportDXFFrame(TBinaryDataFile& file, TFrameModel& model) {
    TBusyScope busy(0);
    TStatusMessage status(FormatStrMenuText(texts::General::ReadingDxf, file.GetPath()));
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
