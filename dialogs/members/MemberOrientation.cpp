/*
 * Lets the user turn and flip the sections of the members selected in the Frame window, with a
 * live preview. Typing, dragging round the preview and the flip boxes change only the dialog's
 * state; the model is written in OnOK alone, after PlanAngles has worked out the text for every
 * selected member. The dialog holds the angle in radians and the preview reads it at each paint,
 * while the preview holds the flips. DefineMemberVariables decides whose values an expression
 * sees, so it must run for a member before the text is evaluated for that member.
 */
#include "dialogs/members/MemberOrientation.h"

#include <cmath>
#include <numbers>

#include "controls/Messages.h"
#include "controls/NumericEntry.h"
#include "controls/RectTracker.h"
#include "core/eval/Evaluator.h"
#include "core/geometry/MemberTransform.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "dialogs/EditSelection.h"
#include "graphics/Colours.h"
#include "graphics/DrawScopes.h"
#include "graphics/DrawTarget.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "sections/SectionQueries.h"
#include "results/CalcVariables.h"

namespace bw {

namespace {
using std::numbers::pi;
// Leaves room for the outline to turn: in a client square of 150 the box is 100 wide, its corners
// lie about 71 pixels from the centre, and the edge is 75 away.
constexpr int kPreviewMargin = 25;
constexpr int kAxisLength = 20;
constexpr TColour kGuideGrey{0xBFFF, 0xBFFF, 0xBFFF, 0};

// PreviewShape tests the range by the first and last names here, so a shape added at either end
// must move that test too.
enum Shape { kI = 1, kChannel = 2, kEqualAngle = 3, kUnequalAngle = 4, kTee = 5, kRhs = 6, kShs = 7,
             kTube = 8, kRoundBar = 9, kFlatBar = 10, kCSection = 11, kZSection = 12 };

int Round(double v) { return static_cast<int>(std::lround(v)); }

TIntRect Shrunk(const TIntRect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// OrientationOutline and Paint both take the centre of the same box from here, so the outline is
// built about the very point it is turned about, whatever the integer division drops.
TIntPoint Centre(const TIntRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The closed path through the points, from the last, in the current colour.
void DrawClosedPath(TDrawTarget& dc, const TIntPoint* points, int count) {
    if (count < 2) return;
    // Starting at the last point makes the first segment the closing one, so count points give
    // count sides.
    dc.MoveTo(points[count - 1].x, points[count - 1].y);
    for (int i = 0; i < count; ++i) dc.LineTo(points[i].x, points[i].y);
}

// The box of the outline within the preview's client rectangle.
TIntRect OutlineBox(const TIntRect& client) { return Shrunk(client, kPreviewMargin); }
}  // namespace

int PreviewShape(int shape) { return shape < kI || shape > kZSection ? kI : shape; }

std::vector<TIntPoint> OrientationOutline(int shape, const TIntRect& box) {
    const int W = box.right - box.left, H = box.bottom - box.top;
    const TIntPoint c = Centre(box);
    const int cx = c.x, cy = c.y;
    // Thicknesses are a tenth of the box: for 100 by 100, b and d are 10, the lip depth t is 25,
    // and h and l, the half height and half web, are 50 and 5.
    const int b = Round(0.1 * W), d = Round(0.1 * H), t = Round(2.5 * d), h = H / 2, l = b / 2;
    shape = PreviewShape(shape);
    int g = W / 2;
    // These shapes are drawn narrower than high: in a box 100 wide g falls from 50 to 33, so the
    // outline spans 66.
    if (shape == kChannel || shape == kUnequalAngle || shape == kRhs || shape == kCSection || shape == kZSection)
        g = 2 * g / 3;
    const int L = cx - g, R = cx + g, T = cy - h, B = cy + h;
    const int e = d / 2;
    switch (shape) {
        case kChannel:
            return {{L, B}, {R, B}, {R, B - d}, {L + b, B - d}, {L + b, T + d}, {R, T + d}, {R, T}, {L, T}};
        case kEqualAngle:
        case kUnequalAngle: return {{L, B}, {R, B}, {R, B - d}, {L + b, B - d}, {L + b, T}, {L, T}};
        case kTee:
            return {{cx - l, B}, {cx + l, B}, {cx + l, T + d}, {R, T + d}, {R, T}, {L, T}, {L, T + d}, {cx - l, T + d}};
        case kRhs:
        case kShs:
            // One polygon holds both outlines: points 0 to 4 go round the outside and return to
            // the start, 5 to 9 do the same inside. Paint relies on this layout when it strokes
            // points 0 to 3 and 5 to 8 separately.
            return {{L, B}, {R, B}, {R, T}, {L, T}, {L, B},
                    {L + b, B - d}, {R - b, B - d}, {R - b, T + d}, {L + b, T + d}, {L + b, B - d}};
        case kTube:
        // Round shapes have no vertices to turn; Paint draws them as ellipses and must not look
        // for points here.
        case kRoundBar: return {};
        case kFlatBar: return {{L, B}, {R, B}, {R, T}, {L, T}};
        case kCSection:
            return {{L, B}, {R, B}, {R, B - t}, {R - b, B - t}, {R - b, B - d}, {L + b, B - d},
                    {L + b, T + d}, {R - b, T + d}, {R - b, T + t}, {R, T + t}, {R, T}, {L, T}};
        case kZSection:
            return {{L, T}, {cx + e, T}, {cx + e, B - d}, {R - b, B - d}, {R - b, B - t}, {R, B - t},
                    {R, B}, {cx - e, B}, {cx - e, T + d}, {L + b, T + d}, {L + b, T + t}, {L, T + t}};
        default:
            return {{L, B}, {R, B}, {R, B - d}, {cx + l, B - d}, {cx + l, T + d}, {R, T + d},
                    {R, T}, {L, T}, {L, T + d}, {cx - l, T + d}, {cx - l, B - d}, {L, B - d}};
    }
}

// The flips mirror the offset in the section's own axes, so they have to come before the turn.
// Screen y grows downwards, which is why the sine signs differ from the textbook rotation: at 90
// degrees the offset (10, 0) becomes (0, -10), straight up.
TIntPoint TurnedVertex(const TIntPoint& p, const TIntPoint& centre, double angle, bool flipXX, bool flipYY) {
    const double c = std::cos(angle), s = std::sin(angle);
    double dx = p.x - centre.x, dy = p.y - centre.y;
    if (flipXX) dy = -dy;
    if (flipYY) dx = -dx;
    return {centre.x + Round(dx * c + dy * s), centre.y + Round(dy * c - dx * s)};
}

// Applies the same turn and flips as TurnedVertex to two fixed offsets, so the axes stay in step
// with the outline; a sign changed in one must be changed in the other. With no flips and angle 0,
// y ends 20 pixels above the centre and x 20 to its right; flipXX sends y down, flipYY sends x
// left.
TPreviewAxes PreviewAxes(const TIntPoint& centre, double angle, bool flipXX, bool flipYY) {
    const double c = std::cos(angle), s = std::sin(angle);
    const int M = flipXX ? kAxisLength : -kAxisLength;
    const int Q = flipYY ? -kAxisLength : kAxisLength;
    return {{centre.x + Round(M * s), centre.y + Round(M * c)}, {centre.x + Round(Q * c), centre.y - Round(Q * s)}};
}

int PointBearingInRect(const TIntRect& rect, const TIntPoint& p) {
    const double w = rect.right - rect.left, h = rect.bottom - rect.top;
    double dx = p.x - (rect.left + rect.right) / 2.0, dy = p.y - (rect.top + rect.bottom) / 2.0;
    // Scaling makes the corners lie on the diagonals in an oblong preview. In a rectangle 100 wide
    // and 200 high the point (75, 50) has offsets 25 and -50; dx doubles to 50 and the bearing is
    // 45. An empty rectangle skips this, which avoids dividing by zero.
    if (w > 0 && h > 0) {
        if (w < h) dx *= h / w;
        else dy *= w / h;
    }
    // The centre itself has no direction and counts as straight up.
    if (dx == 0.0 && dy == 0.0) return 0;
    // Passing dx first and -dy second measures from north and clockwise. Points left of the centre
    // come out negative and are raised by a whole turn, so -90 becomes 270.
    int bearing = Round(std::atan2(dx, -dy) * 180.0 / pi);
    if (bearing < 0) bearing += 360;
    return bearing % 360;
}

double DraggedAngle(double angle, int from, int to) {
    // Across north the bearing jumps by about a whole turn: the mouse moved the short way.
    int turn = to - from;
    // From 350 to 10 the difference is -340, which becomes a clockwise move of 20; an angle of 30
    // degrees then drops to 10.
    if (turn > 180) turn -= 360;
    else if (turn < -180) turn += 360;
    // The old angle is rounded to whole degrees before the move is taken off, so a drag that
    // starts at 12.4 continues from 12.
    double a = (Round(angle * 180.0 / pi) - turn) * pi / 180.0;
    // Removes whole turns only when the range is left: 170 degrees moved 20 anticlockwise gives
    // 190, which becomes -170.
    if (a < -pi || a > pi) a -= std::round(a / (2.0 * pi)) * 2.0 * pi;
    return a;
}

// ---- preview ----------------------------------------------------------------

void TOrientationPreview::Paint() {
    TDrawTarget* dc = CurrentDrawContext();
    if (dc == nullptr) return;
    // The colours set below are changes to a context that others may draw on, so its state is
    // saved for the length of this paint.
    const TDrawSnapshotScope saved(*dc);
    const TIntRect r = ClientRect();
    const TIntRect box = OutlineBox(r);
    const TIntPoint centre = Centre(box);
    const double angle = dialog_.CurrentAngle();
    // The outline is filled with the background, so that it hides the guide lines.
    dc->SetBackColour(ColourWhite);
    dc->EraseRect(r);
    dc->SetTextColour(kGuideGrey);
    dc->MoveTo(centre.x, r.top);
    dc->LineTo(centre.x, r.bottom - 1);
    dc->MoveTo(r.left, centre.y);
    dc->LineTo(r.right, centre.y);
    dc->SetTextColour(ColourBlack);
    const int shape = PreviewShape(dialog_.Shape());
    // A turn or flip does not show on a round section, so the ellipses ignore both and only the
    // axes below reveal them.
    if (shape == kTube) {
        dc->DrawEllipse(Shrunk(r, 10));
        dc->DrawEllipse(Shrunk(r, 20));
    } else if (shape == kRoundBar) {
        dc->DrawEllipse(Shrunk(r, 10));
    } else {
        std::vector<TIntPoint> points = OrientationOutline(shape, box);
        for (TIntPoint& p : points) p = TurnedVertex(p, centre, angle, flipXX, flipYY);
        // The fill has to come before the strokes, or it would cover the inner half of the lines
        // and the guide lines would still show through.
        dc->ErasePolygon(points.data(), static_cast<int>(points.size()));
        // A hollow section's outer and inner outlines, without the segment that joins them.
        const bool hollow = shape == kRhs || shape == kShs;
        if (hollow) {
            DrawClosedPath(*dc, points.data(), 4);
            DrawClosedPath(*dc, points.data() + 5, 4);
        } else {
            DrawClosedPath(*dc, points.data(), static_cast<int>(points.size()));
        }
    }
    const TPreviewAxes axes = PreviewAxes(centre, angle, flipXX, flipYY);
    for (const auto& [tip, name] : {std::pair{axes.y, "y"}, std::pair{axes.x, "x"}}) {
        dc->MoveTo(centre.x, centre.y);
        dc->LineTo(tip.x, tip.y);
        dc->DrawTextAt(tip.x, tip.y, name);
    }
    dc->FrameRect(r);
}

namespace {
// Turns the dialog's angle while the mouse goes round the preview.
class TBearingTracker final : public TRectTracker {
public:
    TBearingTracker(TMemberOrientationDialog& dialog, TOrientationPreview& preview, const TIntRect& client, int bearing)
        : dialog_(dialog), preview_(preview), client_(client), bearing_(bearing) {}

protected:
    // Serves as the tracker's step for each mouse position rather than drawing a shape. Each step
    // is measured from the previous bearing, not from the start of the drag, so bearing_ must be
    // moved on after every change; a move within the same whole degree does nothing.
    void DrawShape() override {
        const int bearing = PointBearingInRect(client_, Current());
        if (bearing == bearing_) return;
        dialog_.SetAngle(DraggedAngle(dialog_.CurrentAngle(), bearing_, bearing), true);
        bearing_ = bearing;
        preview_.Invalidate(1);
        preview_.Update();
    }
    // Nothing is left on the screen to erase, as each step repaints the whole preview.
    void EraseShape() override {}

private:
    TMemberOrientationDialog& dialog_;
    TOrientationPreview& preview_;
    TIntRect client_;
    int bearing_;
};
}  // namespace

// The bearing at the press is the starting point, so pressing the button alone does not turn the
// section; only movement from there does.
int TOrientationPreview::OnMouseDown(int x, int y, int) {
    const TIntRect client = ClientRect();
    TBearingTracker tracker(dialog_, *this, client, PointBearingInRect(client, {x, y}));
    tracker.SetBounds(client.left, client.top, client.right, client.bottom);
    // The tracker follows the mouse on the control's own drawing context.
    const TDrawScope scope(DrawContext());
    if (tracker.Track(DrawContext(), x, y, x, y, TRectTracker::kDrag, TRectTracker::kFree, 0) && !tracker.Cancelled())
        dialog_.SetAngle(dialog_.CurrentAngle(), true);
    return 1;
}

// ---- dialog -----------------------------------------------------------------

TMemberOrientationDialog::TMemberOrientationDialog(TFrameModel& model, const TSectionLibrary& sections,
                                                   const TNumericsFormat& numbers)
    : TDialog(dlg::MemberOrientation::kTemplate, numbers), model_(model), sections_(sections), preview_(*this) {}

// Shows the first selected member's angle, section shape and flips. With no member selected, or no
// section found for it, the defaults remain: shape 1, and for no member also angle 0.
bool TMemberOrientationDialog::OnInitDialog() {
    using namespace dlg::MemberOrientation;
    TDialog::OnInitDialog();
    first_ = TModelSelection(model_).FirstSelectedMember(kFrameSet);
    DefineMemberVariables(model_, sections_, first_);
    if (first_ > 0) {
        const TMember& member = model_.Members.At(first_);
        angle_ = member.RollAngle;
        SectionRef ref;
        if (GetMemberSectionRef(model_, first_, ref)) shape_ = PreviewShape(GetSectionShape(sections_, ref));
        preview_.flipXX = (member.MemberFlags & MemberFlag::FlipXX) != 0;
        preview_.flipYY = (member.MemberFlags & MemberFlag::FlipYY) != 0;
    }
    SetAngle(angle_, true);
    Item(Choices).Show(false);
    preview_.Attach(*this, Preview);
    Item(FlipXX).SetCheck(preview_.flipXX ? 1 : 0);
    Item(FlipYY).SetCheck(preview_.flipYY ? 1 : 0);
    Item(Angle).FocusAndSelectAll();
    return true;
}

void TMemberOrientationDialog::SetAngle(double angle, bool reload) {
    angle_ = angle;
    Item(dlg::MemberOrientation::Angle).SetText(FormatAngle(angle, Numbers()));
    if (reload) Item(dlg::MemberOrientation::Preview).Invalidate();
}

// Follows the typing without going through SetAngle, which would rewrite the field under the
// user's cursor. A text that cannot be read yet, such as a half-typed expression, leaves the last
// angle in the preview.
void TMemberOrientationDialog::TakeTypedAngle(int id) {
    double typed = 0.0;
    if (!ReadRealText(Item(id).GetText(), typed, 1)) return;
    angle_ = AngleFromUser(typed);
    Item(dlg::MemberOrientation::Preview).Invalidate();
}

void TMemberOrientationDialog::OnEditChange(int id) {
    if (id == dlg::MemberOrientation::Angle) TakeTypedAngle(id);
}

void TMemberOrientationDialog::OnSelChange(int id) {
    if (id == dlg::MemberOrientation::Choices) TakeTypedAngle(id);
}

void TMemberOrientationDialog::OnCommand(int id) {
    using namespace dlg::MemberOrientation;
    // The flips go only to the preview here; OnOK reads the boxes again for the members.
    if (id == FlipXX || id == FlipYY) {
        (id == FlipXX ? preview_.flipXX : preview_.flipYY) = Item(id).GetCheck() == 1;
        Item(Preview).Invalidate();
        return;
    }
    TDialog::OnCommand(id);
}

// Evaluates the text once for each selected member and stores the results in radians, without
// touching the model. It leaves the variables of the last member tried in force, on success as on
// failure, so the caller has to put the first member's back.
bool TMemberOrientationDialog::PlanAngles(const std::string& text, std::vector<std::pair<int, double>>& plan) {
    for (int m = 1; m <= model_.Members.Count(); ++m) {
        if (!TModelSelection(model_).IsMemberInSet(m, kFrameSet)) continue;
        DefineMemberVariables(model_, sections_, m);
        double value = 0.0;
        // One entry gives each member its own value; one that is no number refuses them all.
        if (!ReadWholeRealText(text, value) || !std::isfinite(AngleFromUser(value))) {
            WarnByIdWithArgs(texts::LoadDialogMessages::NoSenseForMember, MemberDisplayText(model_, m, false));
            return false;
        }
        plan.emplace_back(m, AngleFromUser(value));
    }
    return true;
}

void TMemberOrientationDialog::OnOK() {
    using namespace dlg::MemberOrientation;
    const std::string text = Item(Angle).GetText();
    double value = 0.0;
    // A first check with the variables now in force; the value is not used, since PlanAngles
    // evaluates the text afresh for each member.
    if (!ReadFiniteField(*this, Angle, value)) return;
    std::vector<std::pair<int, double>> plan;
    const bool planned = PlanAngles(text, plan);
    // Typing goes on with the first member's variables.
    DefineMemberVariables(model_, sections_, first_);
    if (!planned) {
        FocusControl(Angle, true);
        return;
    }
    const bool flipXX = Item(FlipXX).GetCheck() == 1, flipYY = Item(FlipYY).GetCheck() == 1;
    for (const auto& [m, angle] : plan) {
        TMember& member = model_.Members.At(m);
        member.RollAngle = angle;
        // Clears both flip bits and then sets the ticked ones, keeping the member's other flags.
        // All selected members get the same flips, though their angles may differ.
        member.MemberFlags = static_cast<uint16_t>((member.MemberFlags & ~(MemberFlag::FlipXX | MemberFlag::FlipYY)) |
                                                   (flipXX ? MemberFlag::FlipXX : 0) | (flipYY ? MemberFlag::FlipYY : 0));
    }
    // Cached member transforms may have been worked out with the old roll angles and flips, so
    // they are dropped after the last change.
    ResetMemberTransformCache();
    EndDialog(kIdOk);
}

bool RunMemberOrientationCommand(TFrameModel& model, const TSectionLibrary& sections, const TNumericsFormat& numbers) {
    // Declared before the dialog and therefore destroyed after it, so the scope covers every
    // variable definition the dialog makes.
    const TScopedProgramVariables variables;
    TMemberOrientationDialog dialog(model, sections, numbers);
    return dialog.RunModal();
}

}  // namespace bw
