#include "model/records/NamedSet.h"

#include <ctime>

#include "core/strings/ErrorMessages.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "model/records/ModelTexts.h"

namespace bw {

int32_t IdFromClock() { return static_cast<int32_t>(std::time(nullptr)); }

TNamedSet::TNamedSet() noexcept : Id(IdFromClock()) {}

bool TNamedSet::RemoveJoint(int32_t j, bool renumber) { return JointNumbers.RemoveNumber(j, renumber); }

bool TNamedSet::RenumberJoints(const TIntList& map, bool drop) { return JointNumbers.Renumber(map, drop); }

int SetShortName(TNamedSet& set, const std::string& text, bool report) {
    if (CharCount(text) <= kSetNameLength) {
        set.Name = text;
        return 1;
    }
    if (report)
        ShowErrorText(0, FormatStrMenuText(ModelText::kLabelLists, ModelText::kLabelTooLong,
                                           std::to_string(kSetNameLength)));
    return 0;
}

void TLinkGroup::KeepMasterValid() {
    if (MasterJoint != 0 && JointNumbers.Count() < 2) MasterJoint = 0;
}

bool TLinkGroup::RemoveJoint(int32_t j, bool renumber) {
    const bool found = JointNumbers.RemoveNumber(j, false);
    if (found && MasterJoint == j)
        MasterJoint = JointNumbers.Count() >= 2 ? JointNumbers.At(1) : 0;
    KeepMasterValid();
    if (renumber) {
        for (int32_t& e : JointNumbers)
            if (e > j) --e;
        if (MasterJoint > j) --MasterJoint;
    }
    return found;
}

bool TLinkGroup::RenumberJoints(const TIntList& map, bool drop) {
    const bool any = JointNumbers.Renumber(map, drop);
    if (MasterJoint >= 1 && MasterJoint <= map.Count()) {
        MasterJoint = map.At(MasterJoint);
        if (MasterJoint == 0 && JointNumbers.Count() >= 2) MasterJoint = JointNumbers.At(1);
    }
    KeepMasterValid();
    return any;
}

}  // namespace bw
