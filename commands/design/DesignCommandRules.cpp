/*
 * Decides whether a design command is enabled, from a table that pairs each command with a rule on
 * the selection and construction steps and with a set of design codes. DesignCommandEnabled finds
 * the command's row and needs both the code and the rule to hold. With NZS3404 and one member
 * selected, for example, the serviceability and seismic rows hold while the combined row does not,
 * whose codes are the remaining ones. Nothing is stored between calls: the answer depends only on
 * the command and the state passed in.
 */
#include "commands/design/DesignCommandRules.h"

#include "resources/CommandIds.h"

namespace bw {

namespace {

// Editable: no construction steps, which keep the model as it is.
enum class TRule { EditableSelection, Selection, OneEditableMember, Always };
enum class TCodes { Any, ServiceabilityCodes, OtherCodes, SeismicCode, AllowableStressCodes };

struct TDesignCommand {
    int command;
    TRule rule;
    TCodes codes;
};

const TDesignCommand kCommands[] = {
    {cmd::DesignCheck, TRule::EditableSelection, TCodes::Any},
    {cmd::AutoDesign, TRule::EditableSelection, TCodes::Any},
    {cmd::DesignBending, TRule::EditableSelection, TCodes::Any},
    {cmd::DesignTension, TRule::EditableSelection, TCodes::Any},
    {cmd::DesignCompression, TRule::EditableSelection, TCodes::Any},
    {cmd::DesignCombined, TRule::Selection, TCodes::OtherCodes},
    {cmd::DesignServiceability, TRule::Selection, TCodes::ServiceabilityCodes},
    {cmd::DesignSeismic, TRule::Selection, TCodes::SeismicCode},
    {cmd::DesignSectionGrade, TRule::EditableSelection, TCodes::Any},
    {cmd::DesignConstraints, TRule::EditableSelection, TCodes::Any},
    {cmd::DesignFrameType, TRule::Always, TCodes::Any},
    {cmd::DesignAllowableStress, TRule::Always, TCodes::AllowableStressCodes},
    {cmd::DesignCapacityFactors, TRule::Always, TCodes::ServiceabilityCodes},
    {cmd::UseBestSections, TRule::Always, TCodes::Any},
    {cmd::DesignDetails, TRule::OneEditableMember, TCodes::Any},
};

// Null for a command without a row; both public functions take that as "not a design command".
const TDesignCommand* Find(int command) {
    for (const TDesignCommand& c : kCommands)
        if (c.command == command) return &c;
    return nullptr;
}

bool CodeFits(TCodes codes, int code) {
    using namespace DesignCodeNumber;
    // The two codes that have the serviceability and capacity factor commands; OtherCodes is the
    // exact complement, so a code gets either the combined page or the serviceability page, never
    // both.
    const bool serviceability = code == AS4100 || code == NZS3404;
    switch (codes) {
        case TCodes::Any: return true;
        case TCodes::ServiceabilityCodes: return serviceability;
        case TCodes::OtherCodes: return !serviceability;
        case TCodes::SeismicCode: return code == NZS3404;
        case TCodes::AllowableStressCodes: return code == AIJ || code == ASD || code == User;
    }
    return false;
}

bool RuleHolds(TRule rule, const TDesignCommandState& state) {
    switch (rule) {
        case TRule::EditableSelection: return !state.stepsExist && state.selectedMembers > 0;
        case TRule::Selection: return state.selectedMembers > 0;
        // A selection count that stops at 2 is enough here, since only exactly one passes.
        case TRule::OneEditableMember: return !state.stepsExist && state.selectedMembers == 1;
        case TRule::Always: return true;
    }
    return false;
}

}  // namespace

bool IsDesignCommand(int command) { return Find(command) != nullptr; }

bool DesignCommandEnabled(int command, const TDesignCommandState& state) {
    const TDesignCommand* c = Find(command);
    return c != nullptr && CodeFits(c->codes, state.code) && RuleHolds(c->rule, state);
}

}  // namespace bw
