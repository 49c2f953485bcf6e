#pragma once
// Values along members of the model for the results of an analysis: reads a
// member's geometry, section, flags and loads from the frame model and its
// stored results through TMemberResultsSource, and keeps the set-up of the
// last member and result between calls (plots and the maxima pass ask for
// several kinds of one member in a row). That set-up is the object's own state:
// a pass on several threads gives each thread its own Sibling().
#include <memory>
#include <vector>

#include "mechanics/along/MemberActionsAlong.h"
#include "model/records/FrameModel.h"

namespace bw {

class TSectionLibrary;

// What the values along members read of the analysis; the analysis implements
// it over its results store.
class TMemberResultsSource {
public:
    virtual ~TMemberResultsSource() = default;
    // The member's stored end actions and shape coefficients; false when the
    // store holds no such result.
    virtual bool EndActions(const ResultKey& key, int member, TVector12& out) const = 0;
    virtual bool Shape(const ResultKey& key, int member, TMemberShape& out) const = 0;
    // The six displacements of a joint in global axes.
    virtual bool JointDisplacements(const ResultKey& key, int joint, double out[6]) const = 0;
    // The nonlinear settings of static load case n.
    virtual TNonlinearSettings CaseSettings(int loadCase) const = 0;
    // The construction-step mode of the staged solution: only read, never set.
    virtual bool ConstructionStepMode() const = 0;
    virtual bool TwoDimensional() const = 0;
    virtual bool TimeHistoryCaseInfo(const ResultKey& key) const = 0;
    // The envelope shown is the absolute one: each end's largest magnitude.
    virtual bool AbsoluteEnvelope(const ResultKey& /*key*/) const { return false; }
    // A maximum or minimum envelope's member actions of the other extreme; false for
    // any other result.
    virtual bool OpposingEnvelopeActions(const ResultKey& /*key*/, int /*member*/, TVector12& /*out*/) const {
        return false;
    }
    // Changes whenever the stored results change, so that no set-up outlives them.
    virtual long Generation() const = 0;
};

// The stress values of the member's own section, flips applied.
TStressSection MemberStressSection(const TFrameModel& model, const TSectionLibrary& sections, int member);
// The same for another section (a design section) on this member.
TStressSection StressSectionOf(const TFrameModel& model, const TSectionLibrary& sections, int member, SectionRef ref);

class TCaseLoadIndex;

// What the values along the member read that no result changes: its element, stress
// section and attributes (the key, results and loads left empty).
TMemberResultInputs MemberInputsOf(const TFrameModel& model, const TSectionLibrary& sections,
                                   const TMemberResultsSource& source, int member);
// The rest of `in`, for one result: the key, its case's settings, the stored end actions,
// shape and end joint displacements, and the loads along the member (`loads` as below).
void SetResultInputs(const TFrameModel& model, const TMemberResultsSource& source, const ResultKey& key, int member,
                     TMemberResultInputs& in, const TCaseLoadIndex* loads = nullptr);
// Everything the values along the member read, for one result. `loads`, when it indexes
// the key's case, is where the member's loads are found (a pass over every member reads
// only each member's own); otherwise the case's lists are searched.
TMemberResultInputs MemberResultInputsOf(const TFrameModel& model, const TSectionLibrary& sections,
                                         const TMemberResultsSource& source, const ResultKey& key, int member,
                                         const TCaseLoadIndex* loads = nullptr);

class TModelMemberActions {
public:
    TModelMemberActions(const TFrameModel& model, const TSectionLibrary& sections, const TMemberResultsSource& source)
        : model_(model), sections_(sections), source_(source) {}

    // MemberActionsAlong: the value of `kind` of `member` (1-based) at each
    // station for the result `key`.
    void Values(const ResultKey& key, int member, int kind, const std::vector<double>& stations,
                std::vector<double>& out);
    // The same at one station, in buffers of its own: no allocation once they exist.
    double ValueAt(const ResultKey& key, int member, int kind, double station);
    // Forgets the kept set-up (after an analysis, a section change, a new model).
    void Reset();
    // While set, the members' loads of the index's case are read through it (a pass over
    // every member); null searches the case's lists again.
    void UseLoadIndex(const TCaseLoadIndex* loads) { loads_ = loads; }
    const TCaseLoadIndex* LoadIndex() const { return loads_; }
    // A fresh object over the same model, sections, results and load index, with a
    // set-up of its own.
    TModelMemberActions Sibling() const;
    // The library the members' sections are read from.
    const TSectionLibrary& Sections() const { return sections_; }

private:
    const TFrameModel& model_;
    const TSectionLibrary& sections_;
    const TMemberResultsSource& source_;
    std::unique_ptr<TMemberActionsAlong> setUp_;
    const TCaseLoadIndex* loads_ = nullptr;
    int member_ = 0;
    ResultKey key_{0, 0, 1};
    long generation_ = 0;
    std::vector<double> station_, value_;
};

}  // namespace bw
