/*
 * Reads section data through a member: the stored reference is checked first, then the property
 * number is exchanged for the member's flips, and then the library is asked. The lookups return 0
 * when a step fails, and the depth and width functions turn that into a fallback value. Nothing
 * here changes the model.
 */
#include "model/queries/MemberSections.h"

#include "model/records/FrameModel.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {
constexpr double kDefaultSectionDepth = 0.15;  // metres, for drawing a member without a section
}  // namespace

// The pairs 14/15 and 16/17 do not overlap, so both flips can be on at once: 14 with flipXX gives
// 15, which the flipYY line leaves alone.
int FlippedPropertyNumber(int p, bool flipXX, bool flipYY) {
    if (flipXX && (p == 14 || p == 15)) p = p == 14 ? 15 : 14;
    if (flipYY && (p == 16 || p == 17)) p = p == 16 ? 17 : 16;
    return p;
}

int GetMemberSection(const TFrameModel& model, int m, int& group, int& section) {
    const SectionRef ref = model.Members.At(m).Section;
    group = ref.group;
    section = ref.section;
    return group > 0 && section > 0;
}

int GetMemberSectionRef(const TFrameModel& model, int m, SectionRef& ref) {
    ref = model.Members.At(m).Section;
    return ref.group > 0 && ref.section > 0;
}

int LookUpMemberSection(const TFrameModel& model, const TSectionLibrary& sections, int m, int p, double& value) {
    // The result starts at zero and is filled from v after the last check, so a failed lookup
    // leaves 0.0 whatever the property call did to v.
    value = 0.0;
    int g = 0, s = 0;
    if (!GetMemberSection(model, m, g, s) || !sections.IsValidSection(g, s)) return 0;
    const uint16_t flags = model.Members.At(m).MemberFlags;
    const int q = FlippedPropertyNumber(p, flags & MemberFlag::FlipXX, flags & MemberFlag::FlipYY);
    double v = 0.0;
    if (!GetSectionProperty(sections, SectionRef{g, s}, q, v)) return 0;
    value = v;
    return 1;
}

int MemberHasProperty(const TFrameModel& model, const TSectionLibrary& sections, int m, int p) {
    const TMember& member = model.Members.At(m);
    // The group alone is tested here: a member with group 2 and section 0 can pass, though
    // LookUpMemberSection would return 0 for it.
    if (member.Section.group < 1) return 0;
    const int q = FlippedPropertyNumber(p, member.MemberFlags & MemberFlag::FlipXX,
                                        member.MemberFlags & MemberFlag::FlipYY);
    return GroupHasProperty(sections, member.Section.group, q);
}

double SectionDepthOfMember(const TFrameModel& model, const TSectionLibrary& sections, int m) {
    double v = 0.0;
    return LookUpMemberSection(model, sections, m, kPropD, v) ? v : kDefaultSectionDepth;
}

double SectionWidthOfMember(const TFrameModel& model, const TSectionLibrary& sections, int m) {
    double v = 0.0;
    return LookUpMemberSection(model, sections, m, kPropB, v) ? v : 0.0;
}

double MemberShearArea(const TFrameModel& model, const TSectionLibrary& sections, int m, int axis) {
    const SectionRef ref = model.Members.At(m).Section;
    if (!sections.IsValidSection(ref.group, ref.section)) return 0.0;
    return SectionShearArea(sections, ref, axis);
}

int IsSectionUsed(const TFrameModel& model, int g, int s) {
    for (const TMember& m : model.Members)
        if (m.Section.group == g && m.Section.section == s) return 1;
    return 0;
}

}  // namespace bw
