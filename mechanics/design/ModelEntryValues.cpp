/*
 * Turns a design entry into its chain of members and reads values and extremes along that chain
 * for one result key. EntryChainOf builds the chain, ExtremesSource binds the callbacks to the
 * model, and the free functions pass both on to the chain functions of the same names. The free
 * functions set this up again at each call, whereas TEntryCaseActions sets it up once and keeps
 * stations, and where possible extremes, between reads. The callbacks hold the model, the section
 * library and the actions by reference, so these must outlive the sources built from them.
 */
#include "mechanics/design/ModelEntryValues.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "mechanics/element/MemberRecovery.h"
#include "mechanics/element/ModelMember.h"
#include "model/design/DesignEntries.h"
#include "model/queries/DesignEntryQueries.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionQueries.h"

namespace bw {

namespace {

// Member numbers are 1-based, so 0 is never a member; EntryChainOf relies on this to turn entry 0
// into an empty chain.
bool IsMember(const TFrameModel& model, int m) { return m >= 1 && m <= model.Members.Count(); }

// The entry position of member m, 0 when the entry list does not cover it.
int EntryOfMember(const TFrameModel& model, int m) {
    const TIntList& map = model.DesignEntries.MemberEntry;
    return m >= 1 && m <= map.Count() ? map.At(m) : 0;
}

// The key is copied into the callback but the actions are only referenced, so the callback may
// outlive the caller's key but not the actions.
TMemberValuesFn ValuesOf(TModelMemberActions& actions, const ResultKey& key) {
    return [&actions, key](int m, int kind, const std::vector<double>& x, std::vector<double>& out) {
        actions.Values(key, m, kind, x, out);
    };
}

// Design data is looked up through the entry's representative member, so all members of one entry
// get the same answer. A member without an entry has no stored record.
bool HasStoredDesignRecord(const TFrameModel& model, int m) {
    const int entry = EntryOfMember(model, m);
    if (entry < 1) return false;
    return model.DesignData.SlotOf(TDesignEntries(model).RepresentativeMember(entry)) != 0;
}

// What the checks size member m by: whether its entry has a stored design record, and the
// design section of its entry's record (stored or set up).
struct TDesignSectionOf {
    std::function<bool(int)> stored;
    std::function<SectionRef(int)> section;
};

// Nothing is kept here: each call of section copies the entry's record again and takes its design
// section, so a later change to the model's design data shows at the next read.
TDesignSectionOf LookedUpDesignSections(const TFrameModel& model, const TSectionLibrary& sections) {
    return {[&model](int m) { return HasStoredDesignRecord(model, m); },
            [&model, &sections](int m) { return TDesignEntries(model).CopyRecordOfMember(sections, m).DesignSection; }};
}

// The diagram stations of member m for the key: every diagram type takes the same.
std::vector<double> MemberDiagramStations(const TFrameModel& model, const ResultKey& key,
                                          const TCaseLoadIndex* index, int m, int count) {
    // Only a static key has loads to add. For other keys the list stays empty and the stations
    // come from the member's length alone. Thermal loads add no station.
    std::vector<TMemberLoadValues> loads;
    if (const TLoadCase* c = IsStaticKey(key) ? StaticLoadCaseOf(model, key.index) : nullptr)
        ForEachActiveLoad(
            *c, m, [&](const TMemberLoadValues& values) { loads.push_back(values); },
            [](const TThermalLoadValues&) {}, index);
    return DiagramStationsAlongMember(model.Members.At(m).Length, loads, count);
}

// The design look-up is a parameter so that TEntryCaseActions can put its own record in place of
// the model's, while the other callbacks stay the same for both users.
TExtremesSource ExtremesSource(const TFrameModel& model, TModelMemberActions& actions, const ResultKey& key,
                               TDesignSectionOf design) {
    TExtremesSource s;
    const TSectionLibrary& sections = actions.Sections();
    s.values = ValuesOf(actions, key);
    s.length = [&model](int m) { return model.Members.At(m).Length; };
    s.diagramStations = [&model, key, index = actions.LoadIndex()](int m, int /*type*/, int count) {
        return MemberDiagramStations(model, key, index, m, count);
    };
    // The checks size members by their design section: its stresses are read
    // with that section, without touching the model's own.
    s.stressSection = [&model, &sections, design](int m, bool useDesign) {
        // The tests run in this order so that the design section is looked up only once a record
        // is known to be stored; otherwise the member's own section is used.
        if (useDesign && model.DesignDataOn && design.stored(m))
            return StressSectionOf(model, sections, m, design.section(m));
        return MemberStressSection(model, sections, m);
    };
    s.deflectionScale = [&model, &sections, design](int m, int kind) {
        // Kind 19 takes A and kind 20 takes Ix; any other kind falls to Iy, so callers should ask
        // only for kinds 19 to 21.
        const int p = kind == 19 ? kPropA : kind == 20 ? kPropIx : kPropIy;
        const SectionRef own = model.Members.At(m).Section;
        const SectionRef designed = design.section(m);
        // Deflection varies inversely with stiffness, so the factor is own over designed. With E
        // 200 for both sections, 50 for the member's own property and 100 for the designed one, it
        // is 10000 / 20000 = 0.5, and the deflection halves.
        const double member = SectionProperty(sections, own, kPropE) * SectionProperty(sections, own, p);
        const double scaled = SectionProperty(sections, designed, kPropE) * SectionProperty(sections, designed, p);
        // A design section without the stiffness values cannot rescale anything.
        return scaled > 0.0 ? member / scaled : 1.0;
    };
    return s;
}

}  // namespace

// Entry -7 gives member 7 directly. Entry 3 reads the third item of the entry list: an item of -12
// gives member 12, and an item of 4 gives the members of design member 4.
TEntryChain EntryChainOf(const TFrameModel& model, int entry) {
    TEntryChain chain;
    int single = -entry;
    if (entry > 0) {
        if (entry > model.DesignEntries.Count()) return chain;
        const int e = model.DesignEntries.Entries.At(entry);
        if (e > 0) {
            if (e > model.DesignMembers.Count()) return chain;
            // Members come in order from end 1, which makes positions along the entry run the same
            // way. Numbers outside the model are skipped, and member and length are added together
            // so that both lists stay paired by index.
            for (int32_t m : EntryMembersFromEnd1(model, e))
                if (IsMember(model, m)) {
                    chain.members.push_back(m);
                    chain.lengths.push_back(model.Members.At(m).Length);
                }
            return chain;
        }
        single = -e;
    }
    if (IsMember(model, single)) {
        chain.members.push_back(single);
        chain.lengths.push_back(model.Members.At(single).Length);
    }
    return chain;
}

double DesignSectionProperty(const TFrameModel& model, const TSectionLibrary& sections, int entry, int p) {
    return SectionProperty(sections, TDesignEntries(model).CopyRecord(sections, entry).DesignSection, p);
}

TExtremesSource ModelExtremesSource(const TFrameModel& model, TModelMemberActions& actions,
                                    const ResultKey& key) {
    return ExtremesSource(model, actions, key, LookedUpDesignSections(model, actions.Sections()));
}

void EntryValuesAlong(const TFrameModel& model, TModelMemberActions& actions, const ResultKey& key,
                      int entry, int kind, const std::vector<double>& stations,
                      std::vector<double>& values) {
    // The chain and callback arguments select the chain overload from EntryValues.h, not this
    // function again.
    EntryValuesAlong(EntryChainOf(model, entry), ValuesOf(actions, key), kind, stations, values);
}

void DisplayValuesAlong(const TFrameModel& model, TModelMemberActions& actions,
                        const ResultKey& key, int entry, int kind,
                        const std::vector<double>& stations, std::vector<double>& values) {
    DisplayValuesAlong(EntryChainOf(model, entry), ValuesOf(actions, key), kind, stations, values);
}

void DisplayValueAt(const TFrameModel& model, TModelMemberActions& actions, const ResultKey& key,
                    int entry, int kind, double position, double& result) {
    DisplayValueAt(EntryChainOf(model, entry), ValuesOf(actions, key), kind, position, result);
}

void EvaluateMemberActions(const TFrameModel& model, TModelMemberActions& actions,
                           const ResultKey& key, int entry, int kind, double position,
                           double& result) {
    EvaluateMemberActions(EntryChainOf(model, entry), ValuesOf(actions, key), kind, position,
                          result);
}

TResultExtremes MemberExtremes(const TFrameModel& model, TModelMemberActions& actions,
                               const ResultKey& key, int count, int member, int kind,
                               bool useDesign) {
    return MemberExtremes(ModelExtremesSource(model, actions, key), count, member, kind, useDesign);
}

void DesignMemberActions(const TFrameModel& model, TModelMemberActions& actions,
                         const ResultKey& key, int count, int entry, int kind,
                         TResultExtremes& extremes) {
    DesignMemberActions(ModelExtremesSource(model, actions, key), count, EntryChainOf(model, entry),
                        kind, extremes);
}

TResultExtremes DesignActionExtremes(const TFrameModel& model, TModelMemberActions& actions,
                                     const ResultKey& key, int entry, const TDesignRecord* record, int kind) {
    // The object lasts for this one call, so nothing it keeps is reused; a caller reading several
    // kinds saves work by holding a TEntryCaseActions.
    return TEntryCaseActions(model, actions, key, entry, record).Extremes(kind);
}

TEntryCaseActions::TEntryCaseActions(const TFrameModel& model, TModelMemberActions& actions, const ResultKey& key,
                                     int entry, const TDesignRecord* record)
    : actions_(actions), key_(key), entry_(entry), record_(record), chain_(EntryChainOf(model, entry)) {
    TDesignSectionOf design = LookedUpDesignSections(model, actions.Sections());
    // With a record given and every member mapped to this entry, the extremes depend on no other
    // record, so they can be kept. One member belonging to another entry turns this off, since
    // that entry's section could change unnoticed.
    keepsExtremes_ = record != nullptr && std::all_of(chain_.members.begin(), chain_.members.end(), [&](int m) {
                         return EntryOfMember(model, m) == entry;
                     });
    if (record != nullptr) {
        // The entry's own members take its record, without a look-up each.
        const auto own = [&model, entry](int m) { return EntryOfMember(model, m) == entry; };
        // An own member counts as stored even if the model has no record for it yet, so its
        // stresses use the given record. The former callback is captured by copy before being
        // replaced, which keeps the new one from calling itself.
        design.stored = [own, stored = design.stored](int m) { return own(m) || stored(m); };
        // The record is held by pointer and its section read at each call, so changes made between
        // reads are picked up; the record must outlive this object.
        design.section = [own, section = design.section, record](int m) {
            return own(m) ? record->DesignSection : section(m);
        };
    }
    source_ = ExtremesSource(model, actions, key, std::move(design));
    // Every kind but the deflections reads the same stations of a member.
    source_.diagramStations = [this, &model, index = actions.LoadIndex()](int m, int /*type*/, int count) {
        for (const TKeptStations& kept : stations_)
            if (kept.member == m && kept.count == count) return kept.stations;
        stations_.push_back({m, count, MemberDiagramStations(model, key_, index, m, count)});
        return stations_.back().stations;
    };
}

bool TEntryCaseActions::IsFor(const TModelMemberActions& actions, const ResultKey& key, int entry,
                              const TDesignRecord* record) const {
    // Actions and record are compared by address, so a record edited in place still matches;
    // Extremes handles such an edit by checking the section.
    return &actions == &actions_ && entry == entry_ && record == record_ && key.kind == key_.kind &&
           key.subKind == key_.subKind && key.index == key_.index;
}

TResultExtremes TEntryCaseActions::Extremes(int kind) const {
    const SectionRef section = record_ != nullptr ? record_->DesignSection : SectionRef{};
    // Kept results match on kind and section together. If the section goes from A to B and back to
    // A, B adds a second item and the return to A finds the first again.
    if (keepsExtremes_)
        for (const TKeptExtremes& kept : extremes_)
            if (kept.kind == kind && kept.section.group == section.group && kept.section.section == section.section)
                return kept.extremes;
    TResultExtremes extremes;
    DesignMemberActions(source_, kDesignStationsPerMember, chain_, kind, extremes);
    if (keepsExtremes_) extremes_.push_back({kind, section, extremes});
    return extremes;
}

void TEntryCaseActions::ValueAt(int kind, double position, double& result) const {
    int member = 0;
    double local = position;
    // The result is written only when the position lies on the chain, which ValuesAt relies on for
    // its zeros.
    if (MemberAtPosition(chain_, position, member, local)) result = actions_.ValueAt(key_, member, kind, local);
}

void TEntryCaseActions::ValuesAt(int kind, const std::vector<double>& positions, std::vector<double>& out) const {
    // Filling with zeros first gives the callee its room and leaves 0 where ValueAt writes
    // nothing: on a 10 m chain of two members, positions 5 and 12 give a value and 0.
    out.assign(positions.size(), 0.0);
    // A single member takes any position as its own, so one call serves the whole list without
    // locating each position.
    if (chain_.members.size() == 1) {
        actions_.Values(key_, chain_.members[0], kind, positions, out);
        return;
    }
    for (std::size_t i = 0; i < positions.size(); ++i) ValueAt(kind, positions[i], out[i]);
}

double LowestJointLevel(const TFrameModel& model) {
    // The flag lets the first joint set the start value. Joints at 3 and 5 give 3, where a start
    // from 0 would wrongly give 0.
    bool any = false;
    double lowest = 0.0;
    for (const TJoint& j : model.Joints) {
        lowest = any ? std::min(lowest, j.Position.y) : j.Position.y;
        any = true;
    }
    return lowest;
}

}  // namespace bw
