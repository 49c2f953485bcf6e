#pragma once
// Design entries of the model for the values along entries: the chain of an
// entry, the design section of an entry, and the extremes source bound to the
// model, its results and one result key.
#include "mechanics/along/ModelMemberActions.h"
#include "mechanics/design/EntryValues.h"
#include "model/records/FrameModel.h"

namespace bw {

// entry > 0: position in the model's design-entry list (a design member or
// minus a member); entry <= 0: minus a member number. An empty chain for an
// entry that does not exist.
TEntryChain EntryChainOf(const TFrameModel& model, int entry);

// Property p of the section in the entry's design record (stored or default);
// 0 when the section lacks it.
double DesignSectionProperty(const TFrameModel& model, const TSectionLibrary& sections, int entry, int p);

// Values of the key's result through `actions`, stresses with the design
// section where the member's entry has a stored design record.
TExtremesSource ModelExtremesSource(const TFrameModel& model, TModelMemberActions& actions,
                                    const ResultKey& key);

// The values along an entry of the model, for one result key: the entry forms
// of the chain functions (entry as for EntryChainOf).
void EntryValuesAlong(const TFrameModel& model, TModelMemberActions& actions, const ResultKey& key,
                      int entry, int kind, const std::vector<double>& stations,
                      std::vector<double>& values);
void DisplayValuesAlong(const TFrameModel& model, TModelMemberActions& actions,
                        const ResultKey& key, int entry, int kind,
                        const std::vector<double>& stations, std::vector<double>& values);
void DisplayValueAt(const TFrameModel& model, TModelMemberActions& actions, const ResultKey& key,
                    int entry, int kind, double position, double& result);
void EvaluateMemberActions(const TFrameModel& model, TModelMemberActions& actions,
                           const ResultKey& key, int entry, int kind, double position,
                           double& result);
TResultExtremes MemberExtremes(const TFrameModel& model, TModelMemberActions& actions,
                               const ResultKey& key, int count, int member, int kind,
                               bool useDesign);
void DesignMemberActions(const TFrameModel& model, TModelMemberActions& actions,
                         const ResultKey& key, int count, int entry, int kind,
                         TResultExtremes& extremes);

// The stations per member at which the steel checks take the actions along an entry.
constexpr int kDesignStationsPerMember = 21;
// The extremes of one result kind along the entry at those stations; `record` is the
// entry's design record when the caller holds it (nullptr: it is looked up per member).
TResultExtremes DesignActionExtremes(const TFrameModel& model, TModelMemberActions& actions,
                                     const ResultKey& key, int entry, const TDesignRecord* record, int kind);
// The actions along one entry for one result key as the steel checks read them, set up once
// for the entry and key: its chain, the extremes source and each member's check stations.
// The entry's own members take the design section of `record` (when given) as it is at each
// read, so that auto design may change it between reads. The model's members and loads
// must stay as they are while it lives.
class TEntryCaseActions {
public:
    TEntryCaseActions(const TFrameModel& model, TModelMemberActions& actions, const ResultKey& key, int entry,
                      const TDesignRecord* record);
    TEntryCaseActions(const TEntryCaseActions&) = delete;
    TEntryCaseActions& operator=(const TEntryCaseActions&) = delete;

    bool IsFor(const TModelMemberActions& actions, const ResultKey& key, int entry,
               const TDesignRecord* record) const;
    const TEntryChain& Chain() const { return chain_; }
    // DesignActionExtremes of one kind.
    TResultExtremes Extremes(int kind) const;
    // EvaluateMemberActions at one position along the entry; result unchanged beyond it.
    void ValueAt(int kind, double position, double& result) const;
    // The same at each position, in one pass along a single member: one value per
    // position, 0 beyond the entry.
    void ValuesAt(int kind, const std::vector<double>& positions, std::vector<double>& out) const;

private:
    struct TKeptStations {
        int member = 0, count = 0;
        std::vector<double> stations;
    };
    // Extremes of a kind with the record's design section they were read with.
    struct TKeptExtremes {
        int kind = 0;
        SectionRef section;
        TResultExtremes extremes;
    };

    TModelMemberActions& actions_;
    ResultKey key_;
    int entry_;
    const TDesignRecord* record_;
    TEntryChain chain_;
    TExtremesSource source_;
    // Whether every member of the chain is the entry's own, sized by `record` alone: then
    // its extremes follow from the record's section and are kept.
    bool keepsExtremes_ = false;
    std::vector<TKeptStations> stations_;
    mutable std::vector<TKeptExtremes> extremes_;
};

// The level of the model's lowest joint, which sway heights are measured from; 0 for a
// model without joints.
double LowestJointLevel(const TFrameModel& model);

}  // namespace bw
