#pragma once
// The self-weight case: the last static case of type 3, whose member loads are
// generated, one distributed load per member from the mass of its section.
#include <functional>

namespace bw {

class TFrameModel;
class TSectionLibrary;

// g as the program has always used it (not the standard 9.80665).
constexpr double kSelfWeightGravity = 9.806658848;

// What the section masses lack for a self-weight load.
enum class SectionMassProblem { None, MissingSection, InvalidMass, ZeroMass };

// The members in order up to the first missing section or mass that is no number;
// a zero mass (below 1e-6 kg/m) is noted unless `ignoreZero`, and the loop goes on.
SectionMassProblem FindSectionMassProblem(const TFrameModel& model, const TSectionLibrary& sections, bool ignoreZero);

// The number of the last static case of type 3; 0 when there is none.
int SelfWeightCaseNumber(const TFrameModel& model);

// Appends member m's self-weight load to static case c (nothing for a member that
// ignores self weight): its weight spread along the local x axis for a member parallel
// to global Y, else over its projection on the X-Z plane, in global -Y.
void AddMemberSelfWeight(TFrameModel& model, const TSectionLibrary& sections, int m, int c);

// Regenerates the self-weight case's member loads (zero masses load nothing); true
// when it failed (a section missing or a mass no number, or the factored rebuild).
// `pump` is called once per member.
bool UpdateSelfWeightCase(TFrameModel& model, const TSectionLibrary& sections, const std::function<void()>& pump = {});

}  // namespace bw
