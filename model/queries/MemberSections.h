#pragma once
// The sections of a model's members, looked up in the section library the members'
// references name: a member's property reads with the member's flips applied.
#include "sections/SectionRef.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;

// p with 14 and 15 (Zxt, Zxb) exchanged under Flip X-X, then 16 and 17 (Zyl, Zyr)
// under Flip Y-Y.
int FlippedPropertyNumber(int p, bool flipXX, bool flipYY);

// Member m's section reference; 1 when it names a group and a section.
int GetMemberSection(const TFrameModel& model, int m, int& group, int& section);
int GetMemberSectionRef(const TFrameModel& model, int m, SectionRef& ref);
// Property p of m's section with the member's flips applied; 0 and 0.0 without one.
int LookUpMemberSection(const TFrameModel& model, const TSectionLibrary& sections, int m, int p, double& value);
int MemberHasProperty(const TFrameModel& model, const TSectionLibrary& sections, int m, int p);
// The depth D of m's section; 0.15 m, what a member is drawn with, without one.
double SectionDepthOfMember(const TFrameModel& model, const TSectionLibrary& sections, int m);
// The width B of m's section; 0 without one.
double SectionWidthOfMember(const TFrameModel& model, const TSectionLibrary& sections, int m);
// The shear area of m's section in direction 1 (Asy) or 2 (Asx); 0 without a section.
double MemberShearArea(const TFrameModel& model, const TSectionLibrary& sections, int m, int axis);
// Some member has section s of group g.
int IsSectionUsed(const TFrameModel& model, int g, int s);

}  // namespace bw
