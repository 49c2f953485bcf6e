/*
 * Writes numbers, labels, names and lengths beside the joints, members, spring members and design
 * entries of a model window's picture. DrawModelOverlays starts the families in turn; each text
 * family makes a TTextFamilyScope, walks its items from 1, skips those not shown and has the scope
 * write on a line above or below a reference point. The display switches choose the texts and also
 * their lines, so a change to one family's line must be checked against the others that share its
 * midpoint.
 */
#include "views/ModelTexts.h"

#include <array>
#include <cmath>

#include "controls/BusyState.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "graphics/DrawScopes.h"
#include "mechanics/geometry/MemberTexts.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "views/ArrowSets.h"
#include "views/DrawHelpers.h"
#include "views/ModelScene.h"
#include "views/SceneVisibility.h"
#include "views/TextRuns.h"

namespace bw {

namespace {

// Halves are truncated toward zero: 10 and 15 give 12.
TIntPoint Midpoint(const TScreenSegment& s) { return {(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2}; }

// Line positions relative to the reference point, in line heights: line -1 ends at the
// point, line 0 starts there.
constexpr int kAbove = -1, kBelow = 0, kTwoBelow = 1;

// What a text family keeps while it draws: the drawing state and colours, and the font.
// On screen the erased boxes take the window's background.
class TTextFamilyScope {
public:
    // The font in use now is the one measured and later put back, so a caller that wants another
    // must select it first.
    TTextFamilyScope(TDrawTarget& dc, const TModelScene& scene, int colour)
        : dc_(dc), saved_(dc), font_(dc.GetFont()), metrics_(dc.GetTextMetrics()),
          lineHeight_(metrics_.ascent + metrics_.descent + metrics_.externalLeading), runs_(scene.textRuns) {
        SetBackgroundColour(dc, scene.structure.colours);
        dc.SetTextColour(scene.colours.GetNamedColour(colour));
    }
    // The body runs before saved_ is destroyed, so the font goes back first and the snapshot scope
    // ends after it.
    ~TTextFamilyScope() { dc_.SetFont(font_); }
    TTextFamilyScope(const TTextFamilyScope&) = delete;
    TTextFamilyScope& operator=(const TTextFamilyScope&) = delete;

    // The window's texts of the family, made ready for this font; none without them.
    TTextRuns* Runs(TTextRuns TModelTextRuns::*family) const {
        // Null makes DrawOnLine measure and draw the text itself.
        if (!runs_) return nullptr;
        TTextRuns& runs = runs_->*family;
        runs.UseKey(dc_);
        return &runs;
    }

    // Item n's text centred on the reference point's x on `line`, on an erased box; with
    // `mustShow` only when some of the box is visible. Empty texts draw nothing.
    void DrawOnLine(TTextRuns* runs, int n, const std::string& text, const TIntPoint& ref, int line,
                    bool mustShow) const {
        if (text.empty()) return;
        const TPreparedText* prepared = runs ? runs->Get(dc_, n, text) : nullptr;
        const int half = (prepared ? prepared->Width() : dc_.GetTextWidth(text)) / 2;
        const int top = ref.y + line * lineHeight_;
        const TIntRect box{ref.x - half, top, ref.x + half, top + lineHeight_};
        if (mustShow && !dc_.RectVisible(box)) return;
        if (prepared) {
            dc_.DrawPreparedTextOnBox(*prepared, box, box.top + metrics_.ascent);
            return;
        }
        // Erased before the text is written, or the box would wipe it out. The text then starts on
        // the baseline, one ascent below the top of the box.
        dc_.EraseRect(box);
        dc_.MoveTo(box.left, box.top + metrics_.ascent);
        dc_.DrawText(text);
    }

private:
    TDrawTarget& dc_;
    TDrawSnapshotScope saved_;
    TFontSpec font_;
    // Must stay declared before lineHeight_: members are initialised in declaration order, and the
    // line height is worked out from these metrics.
    TTextMetrics metrics_;
    int lineHeight_;  // ascent + descent + external leading
    TModelTextRuns* runs_;
};

// Section names do not count here: they are a family of their own, and their switch moves the
// lines separately.
bool AnyMemberText(const TDisplayFlags& f) {
    return f.memberNumbers != 0 || f.memberLabels != 0 || f.groupNames != 0 || f.memberLengths != 0;
}

// Members and spring members are written by the same rules.
enum class TLink { Member, SpringMember };

const TMemberCommon& LinkRecord(const TFrameModel& model, TLink link, int n) {
    if (link == TLink::Member) return model.Members.At(n);
    return model.SpringMembers.At(n);
}

// The separators, fetched once per family.
struct TLinkTextParts {
    std::string groupSeparator = GetStrMenuText(texts::OverlayTexts::GroupSeparator);
    std::string unitSuffix = GetStrMenuText(texts::OverlayTexts::UnitSeparator) + LengthUnitText();
};

// Number (with its label), or label alone, then the group's name.
std::string LinkUpperText(const TModelScene& scene, const TLinkTextParts& parts, TLink link, int n) {
    const TFrameModel& model = scene.Model();
    const TDisplayFlags& f = scene.flags;
    const bool member = link == TLink::Member;
    std::string text;
    if (f.memberNumbers != 0)
        text = member ? MemberDisplayText(model, n, f.memberLabels != 0)
                      : SpringMemberDisplayText(model, n, f.memberLabels != 0);
    else if (f.memberLabels != 0)
        text = member ? MemberLabel(model, n) : SpringMemberLabel(model, n);
    // A group number outside 1 to the group count adds no name, so 0 works as no group.
    const int g = LinkRecord(model, link, n).GroupNumber;
    if (f.groupNames != 0 && g >= 1 && g <= model.Groups.Count()) {
        // The separator goes in only between two parts, so a group name on its own has none before
        // it.
        if (!text.empty()) text += parts.groupSeparator;
        text += model.Groups.At(g).Name;
    }
    return text;
}

std::string LengthText(const TLinkTextParts& parts, double length, const TNumericsFormat& numbers) {
    // Zeros are trimmed before the unit is added, as they would no longer be at the end
    // afterwards: 2.500 becomes 2.5 and then gets its suffix.
    return TrimTrailingZeros(FormatLength(length, numbers), numbers) + parts.unitSuffix;
}

// Writes up to two texts per member or spring member: number, label and group on one line, the
// length on another. The two kinds differ only in the lookups that `member` chooses.
void DrawLinkTexts(TDrawTarget& dc, const TModelScene& scene, TLink link) {
    const TDisplayFlags& f = scene.flags;
    if (!AnyMemberText(f)) return;
    const TFrameModel& model = scene.Model();
    const TStructureScene& structure = scene.structure;
    const bool member = link == TLink::Member;
    const TTextFamilyScope family(dc, scene, NamedColour::Labels);
    const TLinkTextParts parts;
    const bool upperText = f.memberNumbers != 0 || f.memberLabels != 0 || f.groupNames != 0;
    const int upperLine = f.sectionNames != 0 ? kBelow : kAbove;
    const int lengthLine = f.sectionNames != 0 || upperText ? kTwoBelow : kBelow;
    const int count = member ? model.Members.Count() : model.SpringMembers.Count();
    // Each kind has its own runs, since both count from 1 and member 3 would otherwise share a
    // slot with spring member 3.
    TTextRuns* names = family.Runs(member ? &TModelTextRuns::memberNames : &TModelTextRuns::springMemberNames);
    TTextRuns* lengths = family.Runs(member ? &TModelTextRuns::memberLengths : &TModelTextRuns::springMemberLengths);
    for (int n = 1; n <= count; ++n) {
        PumpProgressAt(n);
        if (!(member ? IsMemberShown(dc, scene, n) : IsSpringMemberShown(dc, scene, n))) continue;
        const TIntPoint ref = member ? MemberMidpointOnScreen(structure, n) : SpringMemberMidpointOnScreen(structure, n);
        if (upperText) family.DrawOnLine(names, n, LinkUpperText(scene, parts, link, n), ref, upperLine, true);
        if (f.memberLengths != 0)
            family.DrawOnLine(lengths, n,
                              LengthText(parts, member ? MemberLength(model, n) : SpringMemberLength(model, n),
                                         scene.numbers),
                              ref, lengthLine, true);
    }
}

// The entry's number (with its design member's label), or that label alone.
std::string DesignEntryText(const TFrameModel& model, const TDisplayFlags& f, int k) {
    // Only an id above 0 is treated as a design member with a label; other entries get an empty
    // text when numbers are off, and DrawOnLine then draws nothing.
    const bool designMember = EntryIdAt(model, k) > 0;
    if (f.designMemberNumbers != 0) return GetEntryLabel(model, k, f.designMemberLabels != 0 && designMember);
    return designMember ? EntryLabel(model, EntryIdAt(model, k)) : std::string();
}

// One shown member is enough, and the search stops there; an entry without members is not shown.
bool IsEntryShown(const TDrawTarget& dc, const TModelScene& scene, int k) {
    for (int32_t m : EntryMemberNumbers(scene.Model(), EntryIdAt(scene.Model(), k)))
        if (IsMemberShown(dc, scene, m)) return true;
    return false;
}

void DrawDesignEntryTexts(TDrawTarget& dc, const TModelScene& scene) {
    const TDisplayFlags& f = scene.flags;
    if (f.designMemberNumbers == 0 && f.designMemberLabels == 0) return;
    const TFrameModel& model = scene.Model();
    const TTextFamilyScope family(dc, scene, NamedColour::DesignMembers);
    // Below the member texts when they are on, and below the section names too.
    const int line = (AnyMemberText(f) ? kBelow : kAbove) + (f.sectionNames != 0 ? 1 : 0);
    TTextRuns* runs = family.Runs(&TModelTextRuns::designEntries);
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
        PumpProgressAt(k);
        if (!IsEntryShown(dc, scene, k)) continue;
        family.DrawOnLine(runs, k, DesignEntryText(model, f, k), EntryMidpointOnScreen(scene.structure, k), line, true);
    }
}

}  // namespace

// Takes, for each end joint of the entry, the first listed member that meets it, and averages the
// two screen points. With member 4 from joint 2 to 5, member 7 from joint 5 to 9 and end joints 2
// and 9, it uses end 1 of member 4 and end 2 of member 7.
TIntPoint EntryMidpointOnScreen(const TStructureScene& scene, int k) {
    const TFrameModel& model = scene.model;
    const TIntList members = EntryMemberNumbers(model, EntryIdAt(model, k));
    std::array<TIntPoint, 2> ends{};
    for (int e = 1; e <= 2; ++e) {
        const int joint = TDesignEntries(model).EndJoint(k, e);
        for (int32_t m : members) {
            const TMember& member = model.Members.At(m);
            const int end = member.EndJoint(1) == joint ? 1 : member.EndJoint(2) == joint ? 2 : 0;
            if (end == 0) continue;
            ends[static_cast<std::size_t>(e - 1)] = MemberEndScreenPoint(scene, m, end, 0);
            break;
        }
    }
    return {(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2};
}

TIntPoint MemberMidpointOnScreen(const TStructureScene& scene, int m) {
    return Midpoint(MemberScreenSegment(scene, m, 0));
}

TIntPoint SpringMemberMidpointOnScreen(const TStructureScene& scene, int i) {
    return Midpoint(SpringMemberScreenSegment(scene, i, 0));
}

// The straight distance between the end positions in the model, not on the screen, so turning or
// scaling the view does not alter it.
double MemberLength(const TFrameModel& model, int m) {
    const TMemberEnds ends = MemberEndPositions(model, m);
    return Length3(SubtractVectors(ends.end2, ends.end1));
}

double SpringMemberLength(const TFrameModel& model, int i) {
    const TMemberEnds ends = SpringMemberEndPositions(model, i);
    return Length3(SubtractVectors(ends.end2, ends.end1));
}

std::string ValueLabelText(int kind, double value, const TNumericsFormat& numbers) {
    // The sign is dropped before formatting, so -12.5 and 12.5 give the same text.
    const double v = std::fabs(value);
    switch (kind) {
        case 0: return TrimTrailingZeros(FormatReal(v, numbers), numbers);
        case 1: return TrimTrailingZeros(FormatMoment(v, numbers), numbers);
        case 2: return TrimTrailingZeros(FormatForce(v, numbers), numbers);
        case 3: return TrimTrailingZeros(FormatDistForce(v, numbers), numbers);
        case 4: return TrimTrailingZeros(FormatDeflection(v, numbers), numbers);
        case 5: return TrimTrailingZeros(FormatStress(v, numbers), numbers);
        case 6: return TrimTrailingZeros(FormatTemperature(v, numbers), numbers);
        // An unknown kind gives an empty text, which DrawValueLabel takes as nothing to draw.
        default: return {};
    }
}

void DrawValueLabel(TDrawTarget& dc, int kind, const TIntPoint& base, const TIntPoint& text, double value,
                    const TNumericsFormat& numbers) {
    const std::string label = ValueLabelText(kind, value, numbers);
    if (!label.empty()) DrawLabelAtLineEnd(dc, base, text, label);
}

void DrawJointTexts(TDrawTarget& dc, const TModelScene& scene) {
    const TDisplayFlags& f = scene.flags;
    if (f.jointNumbers == 0 && f.jointLabels == 0) return;
    const TFrameModel& model = scene.Model();
    const TTextFamilyScope family(dc, scene, NamedColour::Labels);
    TTextRuns* runs = family.Runs(&TModelTextRuns::joints);
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        PumpProgressAt(j);
        if (!IsJointShown(dc, scene, j)) continue;
        const TScreenPoint p = scene.Window().points.JointPositionInView(j, 0);
        // A joint's text shows even when its box runs off the visible area.
        family.DrawOnLine(runs, j,
                          f.jointNumbers != 0 ? model.Joints.JointText(j, f.jointLabels != 0) : JointLabel(model, j),
                          {p.x, p.y}, kAbove, false);
    }
}

void DrawMemberTexts(TDrawTarget& dc, const TModelScene& scene) { DrawLinkTexts(dc, scene, TLink::Member); }

void DrawSpringMemberTexts(TDrawTarget& dc, const TModelScene& scene) {
    DrawLinkTexts(dc, scene, TLink::SpringMember);
}

void DrawSectionNames(TDrawTarget& dc, const TModelScene& scene) {
    if (scene.flags.sectionNames == 0) return;
    const TFrameModel& model = scene.Model();
    const TStructureScene& structure = scene.structure;
    const TTextFamilyScope family(dc, scene, NamedColour::Labels);
    TTextRuns* runs = family.Runs(&TModelTextRuns::sectionNames);
    for (int m = 1; m <= model.Members.Count(); ++m) {
        PumpProgressAt(m);
        if (!IsMemberShown(dc, scene, m)) continue;
        SectionRef ref;
        // The lookup must come first, as it fills ref; a member without a section, or with one the
        // library does not accept, gets no name.
        if (!GetMemberSectionRef(model, m, ref) || !structure.sections.IsValidSection(ref.group, ref.section)) continue;
        // Uses the line above the midpoint, which the member and design entry texts leave free by
        // testing the same switch.
        family.DrawOnLine(runs, m, SectionName(structure.sections, ref), MemberMidpointOnScreen(structure, m), kAbove,
                          true);
    }
}

// The order matters: text boxes erase what lies under them, so a later family covers an earlier
// one where they meet.
void DrawModelOverlays(TDrawTarget& dc, const TModelScene& scene) {
    if (IsAborted()) return;
    const TDisplayFlags& f = scene.flags;
    if (f.jointNumbers != 0 || f.jointLabels != 0) DrawJointTexts(dc, scene);
    if (f.sectionNames != 0) DrawSectionNames(dc, scene);
    if (f.sectionAxes != 0) DrawSectionAxes(dc, scene);
    if (f.memberAxes != 0) DrawMemberAxes(dc, scene);
    // Each of the three tests its own switches again and returns at once when it has nothing to
    // write.
    if (AnyMemberText(f) || f.designMemberLabels != 0 || f.designMemberNumbers != 0) {
        DrawMemberTexts(dc, scene);
        DrawSpringMemberTexts(dc, scene);
        DrawDesignEntryTexts(dc, scene);
    }
}

}  // namespace bw
