/*
 * Edits the section, releases, type, shear deflection, offsets, label, mass and self weight
 * settings of the selected members. Apart from the section choice, which starts from what the
 * caller passes in, the editors show the first selected member's values, and OK writes to the
 * whole selection, so members that differed end up alike. Offsets are the exception: their texts
 * are evaluated for each member with its own variables. The Edit functions return false on Cancel,
 * which tells the caller to drop its undo step.
 */
#include "dialogs/members/MemberDialogs.h"

#include <cmath>

#include "controls/ControlHelpers.h"
#include "controls/NumericEntry.h"
#include "controls/SelectionDialogs.h"
#include "controls/TextDialogs.h"
#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "dialogs/DialogFields.h"
#include "dialogs/SelectSectionDialog.h"
#include "graphics/DrawTarget.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelLists.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogIds.h"
#include "results/CalcVariables.h"
#include "views/FrameMarks.h"

namespace bw {

// The numbers come in ascending order and are collected afresh on each call, so the list does not
// follow later changes of the selection.
std::vector<int> TMemberDialogContext::SelectedMembers() const {
    std::vector<int> members;
    for (int m = 1; m <= model.Members.Count(); ++m)
        if (TModelSelection(model).IsMemberInSet(m, set)) members.push_back(m);
    return members;
}

// The result is below 1 when nothing is selected, so callers test it before they index Members.
int TMemberDialogContext::FirstMember() const { return TModelSelection(model).FirstSelectedMember(set); }

void TMemberDialogContext::SetFlag(uint16_t flag, bool on) const {
    for (int m : SelectedMembers()) {
        uint16_t& flags = model.Members.At(m).MemberFlags;
        // Only the given bit changes: flags 5 with flag 4 switched off become 1. The casts are
        // needed because the operators widen to int.
        flags = on ? static_cast<uint16_t>(flags | flag) : static_cast<uint16_t>(flags & ~flag);
    }
}

namespace {
bool HasFlag(const TMember& member, uint16_t flag) { return (member.MemberFlags & flag) != 0; }
}  // namespace

// ---- Section Type

bool EditSectionType(const TMemberDialogContext& context, SectionRef& chosen) {
    // An empty model or a cancelled choice ends here, before any member is touched.
    if (context.model.Members.Count() < 1 || !ChooseSection(context.sections, 1, chosen)) return false;
    const std::vector<int> members = context.SelectedMembers();
    for (int m : members) context.model.SetMemberSection(context.sections, m, chosen, true);
    // A section chosen with nothing selected changes no member and is reported as no edit.
    return !members.empty();
}

// ---- Member Releases

namespace {
using namespace dlg::MemberReleases;
// The order is a rule: a box's position gives its end and its freedom, and TReleaseTicks uses the
// same positions. Places 0 to 2 are end 1 and 3 to 5 are end 2, each as torsion, minor, major.
constexpr int kReleaseBoxes[] = {TorsionEnd1, MinorEnd1, MajorEnd1, TorsionEnd2, MinorEnd2, MajorEnd2};
constexpr int kPatternButtons[] = {Pattern1, Pattern2, Pattern3, Pattern4};
constexpr int kPinCircleSize = 4;  // the radius of a released end's circle
constexpr int kRotations = 3;  // the rotational degrees of freedom are 4 to 6 of an end
// These are also the one-based positions of the pattern buttons, so button k stands for pattern k
// + 1.
constexpr int kNoRelease = 1, kEnd1Released = 2, kEnd2Released = 3, kBothReleased = 4;

int EndOfBox(int k) { return k < kRotations ? 1 : 2; }
// Box 4, for example, is end 2 and freedom 3 + 1 + 4 % 3 = 5, its minor axis rotation.
int FreedomOfBox(int k) { return kRotations + 1 + k % kRotations; }
}  // namespace

TReleaseTicks ReleaseTicksOf(const TEndFixity& fixity) {
    TReleaseTicks ticks{};
    // A tick means released while the record holds fixed, so the value is inverted here and again
    // in ApplyReleaseTicks.
    for (int k = 0; k < 6; ++k) ticks[k] = !fixity.IsFixed(EndOfBox(k), FreedomOfBox(k));
    return ticks;
}

// Only the six rotations are written; the other freedoms keep what fixity held before.
void ApplyReleaseTicks(const TReleaseTicks& ticks, TEndFixity& fixity) {
    for (int k = 0; k < 6; ++k) fixity.SetFixed(EndOfBox(k), FreedomOfBox(k), !ticks[k]);
}

// One tick is enough to make an end count as released, torsion included: TorsionEnd2 alone gives
// pattern 3.
int ReleasePatternOf(const TReleaseTicks& ticks) {
    const bool end1 = ticks[0] || ticks[1] || ticks[2];
    const bool end2 = ticks[3] || ticks[4] || ticks[5];
    return end1 ? (end2 ? kBothReleased : kEnd1Released) : (end2 ? kEnd2Released : kNoRelease);
}

void TReleasePatternButton::PaintPicture(TDrawTarget& dc, const TIntRect& face) {
    // Leaves room for the end circles: with an inset of 4 + 3 = 7 and a face starting at 0, the
    // left circle reaches from 3 to 11.
    const int inset = kPinCircleSize + 3;
    const int y = (face.top + face.bottom) / 2;
    const int x1 = face.left + inset, x2 = face.right - inset;
    dc.ResetPen();
    dc.SetPenWidth(2);
    dc.MoveTo(x1, y);
    dc.LineTo(x2, y);
    if (pattern_ == kEnd1Released || pattern_ == kBothReleased) DrawEndCircle(dc, x1, y, kPinCircleSize);
    if (pattern_ == kEnd2Released || pattern_ == kBothReleased) DrawEndCircle(dc, x2, y, kPinCircleSize);
}

TMemberReleasesDialog::TMemberReleasesDialog(const TMemberDialogContext& context)
    : TDialog(dlg::MemberReleases::kTemplate, context.numbers), context_(context) {}

bool TMemberReleasesDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (int k = 0; k < 4; ++k) {
        patterns_[k].Attach(*this, kPatternButtons[k]);
        patterns_[k].SetPattern(k + 1);
    }
    const int first = context_.FirstMember();
    // The whole record is kept, not only its rotations, since OnOK changes the ticked freedoms in
    // it and writes it back whole.
    if (first >= 1) fixity_ = context_.model.Members.At(first).EndFixity;
    ShowTicks(first >= 1 ? ReleaseTicksOf(fixity_) : TReleaseTicks{});
    UpdateData(0);
    return true;
}

TReleaseTicks TMemberReleasesDialog::ReadTicks() {
    TReleaseTicks ticks{};
    for (int k = 0; k < 6; ++k) ticks[k] = Item(kReleaseBoxes[k]).GetCheck() == 1;
    return ticks;
}

void TMemberReleasesDialog::ShowTicks(const TReleaseTicks& ticks) {
    for (int k = 0; k < 6; ++k) Item(kReleaseBoxes[k]).SetCheck(ticks[k] ? 1 : 0);
    // The pattern is derived from the ticks each time they are shown, so buttons and boxes agree.
    RadioGroupIndex(*this, Patterns, 1, ReleasePatternOf(ticks));
}

void TMemberReleasesDialog::OnCommand(int id) {
    for (int k = 0; k < 4; ++k) {
        if (id != kPatternButtons[k]) continue;
        // A pattern releases bending only; torsion is ticked by hand.
        TReleaseTicks ticks{};
        const int pattern = k + 1;
        const bool end1 = pattern == kEnd1Released || pattern == kBothReleased;
        const bool end2 = pattern == kEnd2Released || pattern == kBothReleased;
        // The ticks start out all clear, so choosing a pattern also removes a torsion tick set
        // earlier.
        ticks[1] = ticks[2] = end1;
        ticks[4] = ticks[5] = end2;
        return ShowTicks(ticks);
    }
    // The boxes themselves already hold the new state; showing them again brings the pattern
    // button into line.
    for (int box : kReleaseBoxes)
        if (id == box) return ShowTicks(ReadTicks());
    TDialog::OnCommand(id);
}

void TMemberReleasesDialog::OnOK() {
    if (!UpdateData(1)) return;
    ApplyReleaseTicks(ReadTicks(), fixity_);
    // Each selected member gets the complete record, including the first member's freedoms that
    // have no box here.
    for (int m : context_.SelectedMembers()) context_.model.Members.At(m).EndFixity = fixity_;
    EndDialog(kIdOk);
}

bool EditMemberReleases(const TMemberDialogContext& context) {
    TMemberReleasesDialog dialog(context);
    return dialog.RunModal();
}

// ---- Member Type

TMemberTypeDialog::TMemberTypeDialog(const TMemberDialogContext& context)
    : TDialog(dlg::MemberType::kTemplate, context.numbers), context_(context) {}

bool TMemberTypeDialog::OnInitDialog() {
    using namespace dlg::MemberType;
    TDialog::OnInitDialog();
    const int first = context_.FirstMember();
    int choice = Normal;
    if (first >= 1) {
        const TMember& member = context_.model.Members.At(first);
        // Tension is tested first, here as in OnOK, so it wins if a member carries both flags.
        if (HasFlag(member, MemberFlag::TensionOnly)) choice = TensionOnly;
        else if (HasFlag(member, MemberFlag::CompressionOnly)) choice = CompressionOnly;
    }
    CheckRadioInGroup(choice);
    UpdateData(0);
    return true;
}

void TMemberTypeDialog::OnOK() {
    using namespace dlg::MemberType;
    if (!UpdateData(1)) return;
    const bool tension = Item(TensionOnly).GetCheck() == 1;
    // Compression counts only without tension, so at most one of the two flags is ever set.
    const bool compression = !tension && Item(CompressionOnly).GetCheck() == 1;
    // Both flags are written each time; a change from one type to the other therefore clears the
    // old one, and Normal clears both.
    context_.SetFlag(MemberFlag::CompressionOnly, compression);
    context_.SetFlag(MemberFlag::TensionOnly, tension);
    EndDialog(kIdOk);
}

bool EditMemberType(const TMemberDialogContext& context) {
    TMemberTypeDialog dialog(context);
    return dialog.RunModal();
}

// ---- Shear Area

TShearAreaDialog::TShearAreaDialog(const TMemberDialogContext& context)
    : TDialog(dlg::ShearArea::kTemplate, context.numbers), context_(context) {}

bool TShearAreaDialog::OnInitDialog() {
    using namespace dlg::ShearArea;
    TDialog::OnInitDialog();
    const int first = context_.FirstMember();
    // With nothing selected the flags read as 0 and both boxes start unticked.
    const uint16_t flags = first >= 1 ? context_.model.Members.At(first).MemberFlags : 0;
    Item(AxisY).SetCheck((flags & MemberFlag::ShearDeflection1) ? 1 : 0);
    Item(AxisZ).SetCheck((flags & MemberFlag::ShearDeflection2) ? 1 : 0);
    UpdateData(0);
    return true;
}

void TShearAreaDialog::OnOK() {
    using namespace dlg::ShearArea;
    if (!UpdateData(1)) return;
    // Each axis has its own flag, so shear deflection can be on for one axis, both or neither.
    context_.SetFlag(MemberFlag::ShearDeflection1, Item(AxisY).GetCheck() == 1);
    context_.SetFlag(MemberFlag::ShearDeflection2, Item(AxisZ).GetCheck() == 1);
    EndDialog(kIdOk);
}

bool EditMemberShearArea(const TMemberDialogContext& context) {
    TShearAreaDialog dialog(context);
    return dialog.RunModal();
}

// ---- Member Offsets

namespace {
using namespace dlg::MemberOffsets;
// x, y, z of end 1, then of end 2.
constexpr int kOffsetEdits[] = {X1, Y1, Z1, X2, Y2, Z2};
// Runs parallel to kOffsetEdits: the same index must give the unit text of the same field.
constexpr int kOffsetUnits[] = {X1Unit, Y1Unit, Z1Unit, X2Unit, Y2Unit, Z2Unit};

// Returns a reference so that one helper serves both to show a component and to store it; an index
// other than 0 or 1 means z.
double& Component(TPoint3D& p, int k) { return k == 0 ? p.x : k == 1 ? p.y : p.z; }

// The evaluated offsets of one member, held back until those of all selected members are known.
struct TOffsetPlan {
    int member;
    std::array<TPoint3D, 2> offsets;
};
}  // namespace

TMemberOffsetsDialog::TMemberOffsetsDialog(const TMemberDialogContext& context)
    : TDialog(dlg::MemberOffsets::kTemplate, context.numbers), context_(context) {}

bool TMemberOffsetsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const int first = context_.FirstMember();
    // Lets the fields take expressions in the first member's variables. They stay defined while
    // the dialog is open and are freed by OnOK or OnCancel.
    DefineMemberVariables(context_.model, context_.sections, first);
    std::array<TPoint3D, 2> offsets{};
    bool local = false;
    if (first >= 1) {
        // Ends are numbered from 1 but the array from 0. With nothing selected both offsets stay
        // zero.
        for (int e = 1; e <= 2; ++e) context_.model.Members.GetEndOffset(first, e, offsets[e - 1]);
        local = HasFlag(context_.model.Members.At(first), MemberFlag::OffsetsInMemberAxes);
    }
    for (int k = 0; k < 6; ++k) {
        // k / 3 picks the end and k % 3 the axis: k = 4 gives the second end's y, which belongs to
        // Y2.
        Item(kOffsetEdits[k]).SetText(FormatLength(Component(offsets[k / 3], k % 3), Numbers()));
        Item(kOffsetUnits[k]).SetText(LengthUnitText());
    }
    CheckRadioInGroup(local ? Local : Global);
    UpdateData(0);
    Item(X1).FocusAndSelectAll();
    return true;
}

void TMemberOffsetsDialog::OnOK() {
    if (!UpdateData(1)) return;
    const bool local = Item(Local).GetCheck() == 1;
    std::vector<TOffsetPlan> plan;
    // Every member is evaluated before one is written, so an entry that fails for the last member
    // leaves the model untouched.
    for (int m : context_.SelectedMembers()) {
        // Replaces the previous member's variables, so the same text may give another offset here.
        DefineMemberVariables(context_.model, context_.sections, m);
        TOffsetPlan entry{m, {}};
        for (int k = 0; k < 6; ++k) {
            double value = 0.0;
            // The converted value is what must be finite, as that is what gets stored. On failure
            // the dialog stays open with its variables still defined.
            if (!ReadRealText(Item(kOffsetEdits[k]).GetText(), value, 1) || !std::isfinite(LengthFromUser(value))) {
                WarnNotANumber();
                return Item(kOffsetEdits[k]).FocusAndSelectAll();
            }
            Component(entry.offsets[k / 3], k % 3) = LengthFromUser(value);
        }
        plan.push_back(entry);
    }
    for (const TOffsetPlan& entry : plan) {
        TMember& member = context_.model.Members.At(entry.member);
        member.SetEndOffset(1, entry.offsets[0]);
        member.SetEndOffset(2, entry.offsets[1]);
    }
    // One choice of axes holds for the whole selection; the offsets are stored as typed, without
    // turning them from one set of axes to the other.
    context_.SetFlag(MemberFlag::OffsetsInMemberAxes, local);
    FreeVariables(ProgramVariables());
    EndDialog(kIdOk);
}

// Closing without OK must free the variables too, since OnInitDialog defined them.
void TMemberOffsetsDialog::OnCancel() {
    FreeVariables(ProgramVariables());
    TDialog::OnCancel();
}

bool EditMemberOffsets(const TMemberDialogContext& context) {
    TMemberOffsetsDialog dialog(context);
    return dialog.RunModal();
}

// ---- Member Labels

bool EditMemberLabels(const TMemberDialogContext& context) {
    const int first = context.FirstMember();
    std::string text = first >= 1 ? context.model.Members.At(first).Label : std::string();
    TGetTextDialog dialog(GetStrMenuText(texts::Labels::MemberLabel), GetStrMenuText(texts::Labels::Label),
                          text, kLabelLength,
                          FormatStrMenuText(texts::Labels::LabelTooLong, std::to_string(kLabelLength)));
    if (!dialog.RunModal()) return false;
    // The dialog leaves its result in text, and the length is tested again before a label is
    // stored. An empty selection still returns true.
    for (int m : context.SelectedMembers())
        if (CheckTextLength(text, kLabelLength)) context.model.Members.At(m).Label = text;
    return true;
}

// ---- Member masses and self weight

namespace {

// Shared by the two ignore settings, which differ only in flag and caption. With nothing selected
// it returns false without showing a dialog.
bool EditIgnoredFlag(const TMemberDialogContext& context, uint16_t flag, TTextId caption) {
    const int first = context.FirstMember();
    if (first < 1) return false;
    int ignore = HasFlag(context.model.Members.At(first), flag) ? 1 : 0;
    // The dialog gets the address of ignore and leaves the chosen option there: 0 clears the flag,
    // another value sets it.
    TDualOptionDialog dialog(GetStrMenuText(caption), &ignore);
    if (!dialog.RunModal()) return false;
    context.SetFlag(flag, ignore != 0);
    return true;
}
}  // namespace

bool EditMemberMasses(const TMemberDialogContext& context) {
    return EditIgnoredFlag(context, MemberFlag::NoDynamicMass, texts::FactoredCaseMessages::DynamicMemberMasses);
}

bool EditMemberSelfWeight(const TMemberDialogContext& context) {
    return EditIgnoredFlag(context, MemberFlag::IgnoreSelfWeight, texts::FactoredCaseMessages::MemberSelfWeights);
}

}  // namespace bw
