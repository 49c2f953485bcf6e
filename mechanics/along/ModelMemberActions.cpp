/*
 * Gathers what the values along a member depend on from the model and the results source, then
 * evaluates them through a kept TMemberActionsAlong. The inputs are filled in two steps: first
 * what belongs to the member alone, then what belongs to one result, so a change of result repeats
 * only the second. Values rebuilds the set-up when the member, the key or the source's generation
 * differs from the kept one, and ValueAt goes through it as well.
 */
#include "mechanics/along/ModelMemberActions.h"

#include "mechanics/element/MemberRecovery.h"
#include "mechanics/element/ModelMember.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

bool SameKey(const ResultKey& a, const ResultKey& b) {
    return a.kind == b.kind && a.subKind == b.subKind && a.index == b.index;
}

// Appends without clearing, so the loads of several cases can pile up in one input; the caller
// empties the lists first.
void AddCaseLoads(const TLoadCase& loadCase, int member, TMemberResultInputs& in, const TCaseLoadIndex* loads) {
    ForEachActiveLoad(
        loadCase, member, [&](const TMemberLoadValues& load) { in.memberLoads.push_back(load); },
        [&](const TThermalLoadValues& load) { in.thermalLoads.push_back(load); }, loads);
}

}  // namespace

TStressSection StressSectionOf(const TFrameModel& model, const TSectionLibrary& sections, int member, SectionRef ref) {
    const TMemberGeometry g = MemberGeometry(model, member);
    TStressSection s;
    // A reference without a library group (group below 1) defines no property, so its has-flags
    // are false.
    auto has = [&](int p) { return ref.group >= 1 && GroupHasProperty(sections, ref.group, p); };
    s.A = SectionProperty(sections, ref, kPropA);
    s.Ix = SectionProperty(sections, ref, kPropIx);
    s.Iy = SectionProperty(sections, ref, kPropIy);
    s.D = SectionProperty(sections, ref, kPropD);
    s.B = SectionProperty(sections, ref, kPropB);
    s.hasD = has(kPropD);
    s.hasB = has(kPropB);
    // A flipped member has the section's faces exchanged.
    const bool flipX = g.HasFlag(MemberAttribute::FlipXX) != 0;
    const bool flipY = g.HasFlag(MemberAttribute::FlipYY) != 0;
    // The property codes are exchanged rather than the values read, so the has-flags below follow
    // the flip too. With Zxt = 200 and Zxb = 300 in the library, a member flipped about x gets Zxt
    // = 300 and Zxb = 200.
    const int zxt = flipX ? kPropZxb : kPropZxt, zxb = flipX ? kPropZxt : kPropZxb;
    const int zyl = flipY ? kPropZyr : kPropZyl, zyr = flipY ? kPropZyl : kPropZyr;
    s.Zxt = SectionProperty(sections, ref, zxt);
    s.Zxb = SectionProperty(sections, ref, zxb);
    s.Zyl = SectionProperty(sections, ref, zyl);
    s.Zyr = SectionProperty(sections, ref, zyr);
    s.hasZxb = has(zxb);
    s.hasZyl = has(zyl);
    s.shearArea1 = SectionShearArea(sections, ref, 1);
    s.shearArea2 = SectionShearArea(sections, ref, 2);
    s.shape = GetSectionShape(sections, ref);
    return s;
}

TStressSection MemberStressSection(const TFrameModel& model, const TSectionLibrary& sections, int member) {
    return StressSectionOf(model, sections, member, model.Members.At(member).Section);
}

TMemberResultInputs MemberInputsOf(const TFrameModel& model, const TSectionLibrary& sections,
                                   const TMemberResultsSource& source, int member) {
    TMemberResultInputs in;
    in.element = MemberElementOf(model, sections, member);
    in.stressSection = MemberStressSection(model, sections, member);
    const TMemberGeometry g = MemberGeometry(model, member);
    in.tensionOnly = g.HasFlag(MemberAttribute::TensionOnly) != 0;
    in.compressionOnly = g.HasFlag(MemberAttribute::CompressionOnly) != 0;
    in.twoDimensional = source.TwoDimensional();
    return in;
}

// The input may still hold another result of the same member, so everything that depends on the
// key has to be set or cleared here; a field left out would carry over from the earlier result.
void SetResultInputs(const TFrameModel& model, const TMemberResultsSource& source, const ResultKey& key, int member,
                     TMemberResultInputs& in, const TCaseLoadIndex* loads) {
    in.key = key;
    in.timeHistoryCaseInfo = source.TimeHistoryCaseInfo(key);
    in.absoluteEnvelope = in.timeHistoryCaseInfo && source.AbsoluteEnvelope(key);
    in.opposingEndActions = TVector12{};
    // The opposing actions are asked for only when the time-history test holds; for other keys the
    // zeros set above stay.
    in.hasOpposingEndActions =
        in.timeHistoryCaseInfo && source.OpposingEnvelopeActions(key, member, in.opposingEndActions);
    in.settings = IsStaticKey(key) ? source.CaseSettings(key.index) : TNonlinearSettings{};
    in.endActions = TVector12{};
    in.shape = TMemberShape{};
    // What these calls return is not tested: where the source writes nothing, the zeros set just
    // above remain.
    source.EndActions(key, member, in.endActions);
    source.Shape(key, member, in.shape);
    const TMemberGeometry g = MemberGeometry(model, member);
    for (int end = 1; end <= 2; ++end) {
        double d[6] = {};
        source.JointDisplacements(key, g.EndJoint(end), d);
        // End 1 fills positions 0 to 5 and end 2 fills 6 to 11.
        for (int i = 0; i < 6; ++i) in.jointDisplacements[6 * (end - 1) + i] = d[i];
    }
    in.memberLoads.clear();
    in.thermalLoads.clear();
    // The lists are emptied before this return, so a key that is not static does not keep the
    // loads of a static one used earlier.
    if (!IsStaticKey(key)) return;
    // A staged solution takes the loads of every case; factored cases only
    // repeat other cases' loads and are left out. Loads switched off count nowhere.
    if (source.ConstructionStepMode()) {
        // The load index stands for a single case, so with all cases in play each case's own lists
        // are searched.
        for (int c = 1; c <= model.LoadCases.Count(); ++c)
            if (!model.LoadCases.Case(c).IsFactored())
                AddCaseLoads(model.LoadCases.Case(c), member, in, nullptr);
    } else if (const TLoadCase* loadCase = StaticLoadCaseOf(model, key.index)) {
        AddCaseLoads(*loadCase, member, in, loads);
    }
}

TMemberResultInputs MemberResultInputsOf(const TFrameModel& model, const TSectionLibrary& sections,
                                         const TMemberResultsSource& source, const ResultKey& key, int member,
                                         const TCaseLoadIndex* loads) {
    TMemberResultInputs in = MemberInputsOf(model, sections, source, member);
    SetResultInputs(model, source, key, member, in, loads);
    return in;
}

// A member number out of range leaves the output untouched. Section edits and a changed load index
// are not among the things compared here, so they need a Reset before the next call.
void TModelMemberActions::Values(const ResultKey& key, int member, int kind,
                                 const std::vector<double>& stations, std::vector<double>& out) {
    if (member < 1 || member > model_.Members.Count()) return;
    const long generation = source_.Generation();
    if (!setUp_ || member != member_ || !SameKey(key, key_) || generation_ != generation) {
        // Another result of the same member keeps what no result changes.
        const bool sameMember = setUp_ && member == member_ && generation_ == generation;
        TMemberResultInputs in = sameMember ? setUp_->Inputs() : MemberInputsOf(model_, sections_, source_, member);
        SetResultInputs(model_, source_, key, member, in, loads_);
        if (setUp_)
            *setUp_ = TMemberActionsAlong(std::move(in));
        else
            setUp_ = std::make_unique<TMemberActionsAlong>(std::move(in));
        // Recorded only once the new set-up exists: if reading the inputs or building it throws,
        // the old key still goes with the old set-up.
        member_ = member;
        key_ = key;
        generation_ = generation;
    }
    setUp_->Values(kind, stations, out);
}

double TModelMemberActions::ValueAt(const ResultKey& key, int member, int kind, double station) {
    station_.assign(1, station);
    // Zeroed on every call, so a member out of range reads as 0 and not as the previous value.
    value_.assign(1, 0.0);
    Values(key, member, kind, station_, value_);
    return value_[0];
}

// The model, library, source and load index are shared by reference and must outlive the copy; the
// set-up and the one-station buffers are not shared.
TModelMemberActions TModelMemberActions::Sibling() const {
    TModelMemberActions sibling(model_, sections_, source_);
    sibling.UseLoadIndex(loads_);
    return sibling;
}

// Dropping the set-up is enough to force a rebuild, which is why the generation is left alone. The
// load index stays in use.
void TModelMemberActions::Reset() {
    setUp_.reset();
    member_ = 0;
    key_ = ResultKey{0, 0, 1};
}

}  // namespace bw
