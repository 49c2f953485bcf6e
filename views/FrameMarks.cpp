/*
 * Draws small symbols, circles and lines over the frame picture, by walking the model's 1-based
 * lists or its mass records and turning the items that pass the filters into device points. The
 * family functions share one shape: save the drawing state, report progress per item, test
 * visibility, find the point, then call a primitive that erases and draws. Members are placed
 * through their screen segment and FractionAlong, joints through the window's cached points, so
 * those points must be current beforehand. Lateral restraints instead work in metres along a
 * design entry and are projected through a local frame.
 */
#include "views/FrameMarks.h"

#include <algorithm>
#include <string>

#include "controls/BusyState.h"
#include "graphics/Colours.h"
#include "graphics/DeviceUnits.h"
#include "graphics/DrawScopes.h"
#include "graphics/SymbolDrawing.h"
#include "graphics/SymbolList.h"
#include "model/design/DesignEntries.h"
#include "model/queries/EndFixity.h"
#include "model/queries/MemberSections.h"
#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"
#include "views/ColourSettings.h"
#include "views/MemberLocalFrame.h"
#include "views/ModelScene.h"
#include "views/SupportSymbols.h"

namespace bw {

namespace {

// Pinned circles, in pixels on screen and points on a printer.
constexpr int kEndCircleSize = 2;
// How far the member type circle reaches beyond the symbol's centre square, in pixels
// times the device scale factor.
constexpr int kTypeMarkRadius = 5;
// Where the marks sit along a member, in twentieths.
constexpr int kTwentieths = 20;
// The two numerators are mirror images, so the circles sit equally far from their ends. For a
// member drawn from x = 100 to x = 300 they fall at 110 and 290, and the type marks at 130 and
// 270.
constexpr int kPinnedEnd1 = 1, kPinnedEnd2 = 19;
constexpr int kTypeMark1 = 3, kTypeMark2 = 17;

// Lateral restraints: the half-width of a mark (metres) beyond the section's half-depth,
// the depth taken for an entry without a section, and how far inside the entry's ends a
// point stays (pixels, at most a fraction of the entry).
constexpr double kRestraintHalfWidth = 0.25;
constexpr double kDepthWithoutSection = 0.15;
constexpr int kRestraintMarginPixels = 5;
// Must stay below one half: the lower limit for a point would otherwise pass the upper one on a
// short entry.
constexpr double kRestraintMarginShare = 0.2;

// A member the member families take: visible under masking and clipping, and on the device.
bool TakesMember(const TDrawTarget& dc, const TModelScene& scene, int m) {
    return IsMemberVisible(scene.Model(), scene.structure.clipping, m) &&
           MemberOnScreen(dc, scene.structure, m, false);
}

bool TakesJoint(const TDrawTarget& dc, const TModelScene& scene, int j) {
    // Mass records bring their own joint number, so the range is tested before the number is used
    // as an index.
    if (j < 1 || j > scene.Model().Joints.Count()) return false;
    return IsJointVisible(scene.Model(), scene.structure.clipping, j) && JointOnScreen(dc, scene.structure, j, false);
}

TIntPoint JointPoint(const TModelScene& scene, int j) {
    const TScreenPoint p = scene.Window().points.JointPositionInView(j, 0);
    return {p.x, p.y};
}

// The code for both ends released counts here and in IsEnd2Pinned, so one code can mark both ends.
bool IsEnd1Pinned(uint16_t code) { return code == FixityCode::End1Released || code == FixityCode::BothReleased; }
bool IsEnd2Pinned(uint16_t code) { return code == FixityCode::End2Released || code == FixityCode::BothReleased; }

bool IsShownMember(const TModelScene& scene, int m) {
    return m >= 1 && m <= scene.Model().Members.Count() && IsMemberVisible(scene.Model(), scene.structure.clipping, m);
}

// An entry is shown when every one of its members is.
bool IsEntryShown(const TModelScene& scene, int k) {
    const TFrameModel& model = scene.Model();
    // The sign selects the kind of entry. An entry of -7 stands for member 7 alone, while 3 stands
    // for the chain in design member 3. Zero becomes member 0, which IsShownMember rejects.
    const int32_t entry = model.DesignEntries.Entries.At(k);
    if (entry <= 0) return IsShownMember(scene, -entry);
    if (entry > model.DesignMembers.Count()) return false;
    const TIntList& chain = model.DesignMembers.At(entry).MemberNumbers;
    // An empty chain has to be refused here, since the loop below would find no hidden member and
    // report it as shown.
    if (chain.Count() < 1) return false;
    for (int32_t m : chain)
        if (!IsShownMember(scene, m)) return false;
    return true;
}

// Finds the record through the entry's representative member. The result points into the model's
// own list, so the caller doesn't own it, and it is null when the slot lies outside that list.
const TDesignRecord* EntryDesignRecord(const TFrameModel& model, int k) {
    const int slot = model.DesignData.SlotOf(TDesignEntries(model).RepresentativeMember(k));
    return slot >= 1 && slot <= model.DesignData.Records.Count() ? &model.DesignData.Records.At(slot) : nullptr;
}

// Half the width of an entry's marks: wider than the solid of a rendered member.
double RestraintHalfWidth(const TModelScene& scene, int k) {
    if (!scene.rendered) return kRestraintHalfWidth;
    const SectionRef section = TDesignEntries(scene.Model()).Section(k);
    const TSectionLibrary& sections = scene.structure.sections;
    const double depth = sections.IsValidSection(section.group, section.section)
                             ? SectionProperty(sections, section, kPropD)
                             : kDepthWithoutSection;
    // Half the depth reaches the section's face and the constant adds the visible part. A depth of
    // 0.4 m gives 0.2 + 0.25 = 0.45 m to either side of the axis.
    return depth / 2 + kRestraintHalfWidth;
}

void DrawRestraintLetters(TDrawTarget& dc, const TIntPoint& p1, const TIntPoint& p2, const TRestraintPoint& point) {
    // An unrestrained flange yields an empty string, which still takes part in the placing but is
    // not drawn.
    const std::string first = point.IsRestrained(1) ? RestraintTypeCode(point.Type(1)) : std::string();
    const std::string second = point.IsRestrained(2) ? RestraintTypeCode(point.Type(2)) : std::string();
    const TTextMetrics metrics = dc.GetTextMetrics();
    const int height = metrics.ascent + metrics.descent + metrics.externalLeading;
    const TLetterPlaces places = PlaceRestraintLetters(p1, p2, dc.GetTextWidth(first), dc.GetTextWidth(second), height);
    // The text colour is put back after the black letters because the caller sets it once for the
    // whole run of marks, and its snapshot restores nothing until that run ends.
    const TColour lineColour = dc.GetTextColour();
    dc.SetTextColour(ColourBlack);
    if (!first.empty()) dc.DrawTextAt(places.first.x, places.first.y, first);
    if (!second.empty()) dc.DrawTextAt(places.second.x, places.second.y, second);
    dc.SetTextColour(lineColour);
}

}  // namespace

bool IsMemberDrawnSolid(const TModelScene& scene, int m) {
    int group = 0, section = 0;
    return scene.rendered && GetMemberSection(scene.Model(), m, group, section) != 0;
}

int DeviceScaleFactor(const TDrawTarget& dc) { return dc.IsPrinting() ? DeviceFactorX(&dc) : 1; }

TIntPoint FractionAlong(const TIntPoint& a, const TIntPoint& b, int numerator, int denominator) {
    // Multiplying before dividing keeps short members right: 7 pixels at 3/20 gives 21 / 20 = 1,
    // whereas dividing first would give 0. The offset is what gets truncated, so the point leans
    // toward a. The denominator must not be zero.
    return {a.x + (b.x - a.x) * numerator / denominator, a.y + (b.y - a.y) * numerator / denominator};
}

void DrawEndCircle(TDrawTarget& dc, int x, int y, int size) {
    if (!PointOnScreen(dc, {x, y}, false)) return;
    const int s = dc.IsPrinting() ? PointsToPixelsX(&dc, size) : size;
    // The extra 1 makes room for the centre pixel: size 2 at x = 100 spans 98 to 103.
    const TIntRect square{x - s, y - s, x + 1 + s, y + 1 + s};
    // Clearing first keeps the member line already drawn there from running through the circle.
    dc.EraseRect(square);
    dc.DrawEllipse(square);
}

void DrawMemberTypeMark(TDrawTarget& dc, const TSymbolList& symbols, int x, int y, bool tensionOnly) {
    if (!PointOnScreen(dc, {x, y}, false)) return;
    const int r = kTypeMarkRadius * DeviceScaleFactor(dc);
    // On screen, x = 100 gives 94 to 106. With a device factor of 4 the radius is 20 and the span
    // is 79 to 121.
    const TIntRect square{x - 1 - r, y - 1 - r, x + 1 + r, y + 1 + r};
    dc.EraseEllipse(square);
    dc.DrawEllipse(square);
    // Drawn last, because the erase above would wipe the symbol out.
    DrawSymbolBitmap(dc, symbols, x, y, tensionOnly ? kTensionOnlySymbol : kCompressionOnlySymbol);
}

void DrawPinnedMemberEnds(TDrawTarget& dc, const TModelScene& scene) {
    const TDrawSnapshotScope saved(dc);
    const TFrameModel& model = scene.Model();
    for (int m = 1; m <= model.Members.Count(); ++m) {
        PumpProgressAt(m);
        if (IsMemberDrawnSolid(scene, m) || !TakesMember(dc, scene, m)) continue;
        bool pinned1 = false, pinned2 = false;
        // One released code among the three is enough to mark an end. If code 4 releases end 1 and
        // code 6 releases end 2, both ends get a circle.
        for (int k = 4; k <= 6; ++k) {
            // Pinned joints have marks of their own.
            const uint16_t code = MemberEndFixity(model, m, k, false);
            pinned1 = pinned1 || IsEnd1Pinned(code);
            pinned2 = pinned2 || IsEnd2Pinned(code);
        }
        if (!pinned1 && !pinned2) continue;
        const TScreenSegment s = MemberScreenSegment(scene.structure, m, 0);
        if (pinned1) {
            const TIntPoint p = FractionAlong(s.a, s.b, kPinnedEnd1, kTwentieths);
            DrawEndCircle(dc, p.x, p.y, kEndCircleSize);
        }
        if (pinned2) {
            const TIntPoint p = FractionAlong(s.a, s.b, kPinnedEnd2, kTwentieths);
            DrawEndCircle(dc, p.x, p.y, kEndCircleSize);
        }
    }
}

void DrawMemberTypeSymbols(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols) {
    const TDrawSnapshotScope saved(dc);
    const TFrameModel& model = scene.Model();
    for (int m = 1; m <= model.Members.Count(); ++m) {
        PumpProgressAt(m);
        const uint16_t flags = model.Members.At(m).MemberFlags;
        const bool tension = (flags & MemberFlag::TensionOnly) != 0;
        // The flags are tested ahead of the visibility checks, so ordinary members drop out early.
        // A member carrying both flags is drawn as tension-only.
        if (!tension && (flags & MemberFlag::CompressionOnly) == 0) continue;
        if (IsMemberDrawnSolid(scene, m) || !TakesMember(dc, scene, m)) continue;
        const TScreenSegment s = MemberScreenSegment(scene.structure, m, 0);
        for (int at : {kTypeMark1, kTypeMark2}) {
            const TIntPoint p = FractionAlong(s.a, s.b, at, kTwentieths);
            DrawMemberTypeMark(dc, symbols, p.x, p.y, tension);
        }
    }
}

void DrawPinnedJoints(TDrawTarget& dc, const TModelScene& scene) {
    const TDrawSnapshotScope saved(dc);
    const TFrameModel& model = scene.Model();
    for (int j = 1; j <= model.Joints.Count(); ++j) {
        PumpProgressAt(j);
        if (!model.Joints.At(j).IsPinned() || !TakesJoint(dc, scene, j)) continue;
        const TIntPoint p = JointPoint(scene, j);
        DrawEndCircle(dc, p.x, p.y, kEndCircleSize);
    }
}

void DrawJointMassSymbols(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols) {
    const TDrawSnapshotScope saved(dc);
    dc.SetTextColour(scene.colours.GetNamedColour(NamedColour::JointMasses));
    // Goes by mass record, not by joint, so two records on one joint draw the symbol twice at the
    // same point.
    for (const TJointMass& mass : scene.Model().Masses) {
        PumpProgress();
        if (!TakesJoint(dc, scene, mass.Joint)) continue;
        const TIntPoint p = JointPoint(scene, mass.Joint);
        DrawSymbolBitmap(dc, symbols, p.x, p.y, kJointMassSymbol);
    }
}

void DrawMemberMassSymbols(TDrawTarget& dc, const TModelScene& scene, const TSymbolList& symbols) {
    const TDrawSnapshotScope saved(dc);
    const TFrameModel& model = scene.Model();
    for (int m = 1; m <= model.Members.Count(); ++m) {
        PumpProgressAt(m);
        // The flag excludes a member, so members without it are marked. Unlike the end and type
        // marks, there is no test for solids here: rendered members get this symbol too.
        if ((model.Members.At(m).MemberFlags & MemberFlag::NoDynamicMass) != 0 || !TakesMember(dc, scene, m))
            continue;
        const TScreenSegment s = MemberScreenSegment(scene.structure, m, 0);
        const TIntPoint p = FractionAlong(s.a, s.b, 1, 2);
        DrawSymbolBitmap(dc, symbols, p.x, p.y, kMemberMassSymbol);
    }
}

// Handles x and y independently, each with three cases: p1 clearly before p2, clearly after it, or
// within 2 units. With p1 = (100, 50), p2 = (140, 50), widths of 8 and height 12, the letters
// start at x = 92 and 141, both on baseline 56.
TLetterPlaces PlaceRestraintLetters(const TIntPoint& p1, const TIntPoint& p2, int width1, int width2, int height) {
    TLetterPlaces places;
    if (p1.x + 2 < p2.x) {
        places.first.x = p1.x - width1;
        places.second.x = p2.x + 1;
    } else if (p2.x + 2 < p1.x) {
        places.first.x = p1.x + 1;
        places.second.x = p2.x - width2 - 1;
    } else {
        // The ends nearly coincide in x, so there is no outer side to choose and each letter is
        // centred on its end.
        places.first.x = p1.x - width1 / 2;
        places.second.x = p2.x - width2 / 2;
    }
    if (p1.y + 2 < p2.y) {
        // Screen y grows downward and a letter stands on its baseline. The upper end's letter can
        // therefore use the end itself, while the lower one needs a line height more: 20 and 80
        // with height 12 give 20 and 92.
        places.first.y = p1.y;
        places.second.y = p2.y + height;
    } else if (p2.y + 2 < p1.y) {
        places.first.y = p1.y + height;
        places.second.y = p2.y;
    } else {
        places.first.y = p1.y + height / 2;
        places.second.y = p2.y + height / 2;
    }
    return places;
}

void DrawLateralRestraintMark(TDrawTarget& dc, const TModelScene& scene, TIntPoint p1, TIntPoint p2,
                              const TRestraintPoint& point) {
    // Computed before either end moves, since both may be replaced by it. With ends at x = 100 and
    // 140 and flange 2 free, the line runs from 100 to 120.
    const TIntPoint centre{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    if (!PointOnScreen(dc, centre, false) || p1 == p2) return;
    if (!point.IsRestrained(1)) p1 = centre;
    if (!point.IsRestrained(2)) p2 = centre;
    // Both flanges free: the mark collapses to its centre.
    if (p1 == p2) return;
    dc.MoveTo(p1.x, p1.y);
    dc.LineTo(p2.x, p2.y);
    // Receives the moved ends, so a lone letter is still placed on the outer side of its flange.
    if (scene.flags.restraintLabels != 0) DrawRestraintLetters(dc, p1, p2, point);
}

void DrawLateralRestraints(TDrawTarget& dc, const TModelScene& scene, bool skipEnds) {
    const TFrameModel& model = scene.Model();
    if (model.DesignDataOn != 1) return;
    const TDrawSnapshotScope saved(dc);
    dc.SetPen(kPenSolid, 1, kPenStyleKind);
    dc.SetTextColour(scene.colours.GetNamedColour(NamedColour::LateralRestraints));
    const TViewState& state = scene.Window().state;
    // A fixed pixel distance turned into model length, so the margin in metres varies with the
    // zoom.
    const double margin = state.ScreenToModelLength(kRestraintMarginPixels);
    for (int k = 1; k <= model.DesignEntries.Count(); ++k) {
        PumpProgressAt(k);
        const TDesignRecord* record = EntryDesignRecord(model, k);
        if (record == nullptr || !IsEntryShown(scene, k)) continue;
        const TDesignEntries entries(model);
        const double length = entries.StoredLength(k);
        // With a margin of 0.1 m, a 6 m entry uses 0.1 and a 0.3 m entry uses 0.06.
        const double a = std::min(margin, kRestraintMarginShare * length);
        const double w = RestraintHalfWidth(scene, k);
        TMemberLocalFrame axes = MemberLocalFrame(model, entries.RepresentativeMember(k), 0.0);
        // Positions are measured from the entry's first end, which need not be where the
        // representative member starts. Only the directions come from that member.
        axes.origin = entries.EndPoint(k, 1);
        const int count = record->RestraintPoints.Count();
        // With one or two points and skipEnds set, last falls below first and the loop does
        // nothing.
        const int first = skipEnds ? 2 : 1, last = skipEnds ? count - 1 : count;
        for (int i = first; i <= last; ++i) {
            const TRestraintPoint& point = record->RestraintPoints.At(i);
            // Pulls end points inward: on a 6 m entry with a = 0.1, position 0 is drawn at 0.1 and
            // position 6 at 5.9.
            const double x = std::max(a, std::min(point.Position, length - a));
            DrawLateralRestraintMark(dc, scene, axes.ToScreen(state, x, w, 0.0), axes.ToScreen(state, x, -w, 0.0),
                                     point);
        }
    }
}

}  // namespace bw
