// The user-defined design code: each check kind compares the member's action extremes with
// the limits the user's rule texts give, evaluated with the member's design data bound to
// named variables in display units.
#include <algorithm>
#include <cmath>

#include "core/eval/Evaluator.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "core/units/UnitConversion.h"
#include "design/DesignCode.h"
#include "design/codes/CheckContext.h"
#include "design/codes/CheckKindTexts.h"
#include "design/codes/CodeCheckers.h"
#include "design/codes/MemberStore.h"
#include "design/codes/StressCheckKinds.h"
#include "design/codes/Utilisation.h"
#include "design/codes/user/UserCodeRules.h"
#include "mechanics/design/ModelEntryValues.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/design/DesignEntries.h"
#include "model/records/FrameModel.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"
#include "results/ResultsStore.h"
#include "sections/OutlineProperties.h"
#include "results/CalcVariables.h"

namespace bw {

namespace {

namespace kind = StressCheckKind;

// What the rules are compared with: 0 is a rule's value alone, the others the action
// extremes of these result kinds.
constexpr int kPlainValue = 0;

constexpr int kFirstExtraConstraints = 5;

// Which group and rules a kind runs.
struct TKindRules {
    // Rules count from 1, so a First of 0 marks a kind that has no rules.
    int Group = 0;
    int First = 0, Last = 0;
};

// Ties each check kind to the user's rules. The major and minor kinds share theirs, so one bending
// rule limits both axes. In the combined group the numbers do not follow the kinds: rule 1 is
// bending with compression, 2 bending with tension, 3 and 4 sway.
TKindRules RulesOf(int k) {
    using namespace UserRuleGroup;
    switch (k) {
        case kind::MajorBending:
        case kind::MinorBending: return {Bending, 1, 2};
        case kind::MajorShear:
        case kind::MinorShear: return {Bending, 3, 4};
        case kind::MajorDeflection:
        case kind::MinorDeflection: return {Bending, 5, 6};
        case kind::Tension: return {Tension, 1, 3};
        case kind::Slenderness: return {Compression, 1, 1};
        case kind::Compression: return {Compression, 2, 3};
        case kind::BendingTension: return {Combined, 2, 2};
        case kind::BendingCompression: return {Combined, 1, 1};
        case kind::Sway: return {Combined, 3, 4};
        default: return {};
    }
}

bool AnyRuleOn(const TKindRules& rules) {
    // The test r >= 1 stops the empty range 0 to 0 from asking for a rule 0.
    for (int r = rules.First; r >= 1 && r <= rules.Last; ++r)
        if (IsUserRuleOn(rules.Group, r)) return true;
    return false;
}

// Runs one check kind at a time: CheckKind binds the entry's variables, picks the action extreme
// that the kind looks at and hands it to RunRules, which calls CheckUserRule for each rule
// switched on. Combined stresses and sway first add variables of their own.
class TUserCodeChecker final : public TCodeChecker {
public:
    int ResizeResults(int n) override { return store_.Resize(n); }
    int RemoveResult(int k) override { return store_.Remove(k); }
    void Reset() override { store_.Clear(); }
    int ConstraintCount() const override { return kFirstExtraConstraints; }
    std::string CheckKindText(int k) const override { return CodeListKindText(texts::UserCodeKinds::Efficiency, k); }
    std::string StandardName(int) const override { return GetStrMenuText(texts::UserCodeTexts::Grade); }
    std::string GradeName(int) const override { return GetStrMenuText(texts::UserCodeTexts::Grade); }
    // The grade number is ignored: every grade gets the default yield and tensile strength parsed
    // from the text resources.
    bool GradeStrengths(int, double& fy, double& fu) const override {
        fy = ParseReal(GetStrMenuText(texts::UserCodeYield::Default));
        fu = ParseReal(GetStrMenuText(texts::UserCodeTensile::Default));
        return true;
    }
    bool HasChecks(int k) const override { return AnyRuleOn(RulesOf(k)); }

    void PrepareEntry(TCheckContext& ctx, int, uint32_t) override {
        // With no rule on, the kinds would write no rows at all, so the log is told why
        // beforehand.
        if (!AnyUserRuleOn()) ctx.Log.LogCaution(GetStrMenuText(texts::DesignCheckWords::NothingSwitchedOn));
    }

    void CheckKind(TCheckContext& ctx, int entry, const ResultKey& key, int k) override {
        const TKindRules rules = RulesOf(k);
        if (rules.First == 0) return;
        // Stands ahead of the switch so that it lives until the last rule is evaluated; the rule
        // texts can only be worked out once the entry's variables are set.
        TScopedProgramVariables variables;
        DefineVariables(ctx, entry);
        switch (k) {
            case kind::MajorBending:
            case kind::MinorBending: {
                const int rk = k == kind::MajorBending ? ResultKind::TensileBendingStressZ : ResultKind::TensileBendingStressY;
                RunRules(ctx, entry, key, k, rules, GetStrMenuText(texts::UserCodeTexts::Fb), ResultQuantityName(rk),
                         std::fabs(Extremes(ctx, entry, key, rk).max), rk);
                break;
            }
            case kind::MajorShear:
            case kind::MinorShear: {
                const int rk = k == kind::MajorShear ? ResultKind::ShearStressY : ResultKind::ShearStressZ;
                // Shear may act either way, so the larger magnitude counts: a maximum of 40 and a
                // minimum of -55 give 55.
                const TResultExtremes e = Extremes(ctx, entry, key, rk);
                RunRules(ctx, entry, key, k, rules, GetStrMenuText(texts::UserCodeTexts::Fs), ResultQuantityName(rk),
                         std::max(std::fabs(e.max), std::fabs(e.min)), rk);
                break;
            }
            case kind::MajorDeflection:
            case kind::MinorDeflection: {
                // Measured from the entry's start point.
                const int rk = k == kind::MajorDeflection ? ResultKind::DisplacementY : ResultKind::DisplacementZ;
                const TResultExtremes e = Extremes(ctx, entry, key, rk);
                // The start value is taken off both extremes, so a movement shared by the whole
                // entry does not count: a start of 2 with extremes 5 and -4 gives the larger of 3
                // and 6.
                const double s = e.first;
                RunRules(ctx, entry, key, k, rules, GetStrMenuText(texts::ReportTexts::DeflectionLimit),
                         ResultQuantityName(rk), std::max(std::fabs(e.max - s), std::fabs(e.min - s)), rk);
                break;
            }
            case kind::Tension:
                // The tensile extreme is the minimum and the compressive one below is the maximum;
                // the sign is then dropped.
                RunRules(ctx, entry, key, k, rules, GetStrMenuText(texts::UserCodeTexts::Ft),
                         ResultQuantityName(ResultKind::TensileAxialStress),
                         std::fabs(Extremes(ctx, entry, key, ResultKind::TensileAxialStress).min),
                         ResultKind::TensileAxialStress);
                break;
            case kind::Slenderness: CheckSlenderness(ctx, entry, key, rules); break;
            case kind::Compression:
                if (!AnyRuleOn(rules)) break;
                RunRules(ctx, entry, key, k, rules, GetStrMenuText(texts::UserCodeTexts::Fc),
                         ResultQuantityName(ResultKind::CompressiveAxialStress),
                         std::fabs(Extremes(ctx, entry, key, ResultKind::CompressiveAxialStress).max),
                         ResultKind::CompressiveAxialStress);
                break;
            case kind::BendingTension:
            case kind::BendingCompression: CheckCombined(ctx, entry, key, k, rules); break;
            case kind::Sway: CheckSway(ctx, entry, key, rules); break;
            default: break;
        }
    }

private:
    static TResultExtremes Extremes(TCheckContext& ctx, int entry, const ResultKey& key, int rk) {
        return ctx.ActionExtremes(entry, key, rk);
    }

    // The stored record, or one set up for the entry when it has none.
    static TDesignRecord RecordOf(const TCheckContext& ctx, int entry) {
        // The result is a copy, so changes to it never reach the stored record; CheckUserRule
        // fetches the record itself to mark a failure.
        const TDesignRecord* stored = ctx.Record(entry);
        return stored != nullptr ? *stored : TDesignEntries(ctx.Model).CopyRecord(ctx.Sections, entry);
    }

    // Lengths and stresses are converted to display units because the user's rules mix them with
    // typed numbers. The factors K, Cb and Cm have no unit and go in as stored.
    static void DefineVariables(TCheckContext& ctx, int entry) {
        DefineEntryVariables(ctx.Model, ctx.Sections, ctx.Entry(entry));
        const TDesignRecord record = RecordOf(ctx, entry);
        TVariableTable& table = ProgramVariables();
        const auto length = [](double v) { return DeflectionToUser(v); };
        const auto stress = [](double v) { return StressToUser(v); };
        SetVariable(table, "PI", 3.141592653589793);
        SetVariable(table, "L", length(ctx.Entry(entry).Length));
        SetVariable(table, "FY", stress(record.Fy));
        SetVariable(table, "FU", stress(record.Fu));
        SetVariable(table, "LBX", length(record.Lbx));
        SetVariable(table, "LBY", length(record.Lby));
        SetVariable(table, "LCX", length(record.Lcx));
        SetVariable(table, "LCY", length(record.Lcy));
        SetVariable(table, "KX", record.Kx);
        SetVariable(table, "KY", record.Ky);
        SetVariable(table, "E", stress(record.SectionProps[kSlotE]));
        SetVariable(table, "RX", length(record.SectionProps[kSlotRx]));
        SetVariable(table, "RY", length(record.SectionProps[kSlotRy]));
        // In a rule, A is the stiffener spacing and not the section's area.
        SetVariable(table, "A", length(record.StiffenerSpacing));
        SetVariable(table, "CB", record.Cb);
        SetVariable(table, "CMX", record.Cmx);
        SetVariable(table, "CMY", record.Cmy);
    }

    static void RunRules(TCheckContext& ctx, int entry, const ResultKey& key, int k, const TKindRules& rules,
                         const std::string& name, const std::string& quantity, double value, int rk) {
        // Each rule that is on is checked against the same value and gets its own verdict, so one
        // kind can both pass and fail.
        for (int r = rules.First; r <= rules.Last; ++r)
            if (IsUserRuleOn(rules.Group, r))
                CheckUserRule(ctx, key, entry, name, GetUserRule(rules.Group, r), quantity, value, rk, k);
    }

    static void CheckSlenderness(TCheckContext& ctx, int entry, const ResultKey& key, const TKindRules& rules) {
        const TDesignRecord record = RecordOf(ctx, entry);
        const double le = ctx.Entry(entry).StoredLength;
        // The larger KL/r of the two axes governs: a length of 4 m with both K = 1, ry = 0.04 m
        // and rx = 0.1 m gives 100 and 40, so 100 is used. The length is the entry's stored one,
        // not Lbx or Lby.
        const double value = std::max(le * record.Ky / record.SectionProps[kSlotRy],
                                      le * record.Kx / record.SectionProps[kSlotRx]);
        RunRules(ctx, entry, key, kind::Slenderness, rules, GetStrMenuText(texts::ReportTexts::SlendernessLimit),
                 GetStrMenuText(texts::UserCodeTexts::KLr), value, kPlainValue);
    }

    // Here the user's rule is the whole interaction expression, so the stresses are offered to it
    // as variables instead of being compared one by one.
    static void CheckCombined(TCheckContext& ctx, int entry, const ResultKey& key, int k, const TKindRules& rules) {
        const bool compression = k == kind::BendingCompression;
        const TResultExtremes tension = Extremes(ctx, entry, key, ResultKind::TensileAxialStress);
        const TResultExtremes compressive = Extremes(ctx, entry, key, ResultKind::CompressiveAxialStress);
        const TResultExtremes major = Extremes(
            ctx, entry, key, compression ? ResultKind::CompressiveBendingStressZ : ResultKind::TensileBendingStressZ);
        const TResultExtremes minor = Extremes(
            ctx, entry, key, compression ? ResultKind::CompressiveBendingStressY : ResultKind::TensileBendingStressY);
        TVariableTable& table = ProgramVariables();
        // Rules see magnitudes in display units and need not allow for signs.
        const auto stress = [](double v) { return std::fabs(StressToUser(v)); };
        SetVariable(table, "FA", stress(compression ? compressive.max : tension.max));
        SetVariable(table, "FT", stress(compression ? tension.min : tension.max));
        SetVariable(table, "FC", stress(compressive.max));
        SetVariable(table, "FBX", stress(major.max));
        SetVariable(table, "FBY", stress(minor.max));
        if (!IsUserRuleOn(rules.Group, rules.First)) return;
        const std::string rule = GetUserRule(rules.Group, rules.First);
        // The roles are turned round: the fixed text is the limit and the user's expression yields
        // the value, so the variables above must be set before this call. A rule FA/100+FBX/200
        // with stresses 50 and 60 gives 0.8.
        CheckUserRule(ctx, key, entry, GetStrMenuText(texts::ReportTexts::CsrLimit),
                      GetStrMenuText(texts::UserCodeTexts::One), rule, EvaluateExpression(rule), kPlainValue, k);
    }

    // Only an upright entry sways; its height is that of its upper end above the frame's
    // lowest joint, since the drift of that end is the whole building's below it.
    static void CheckSway(TCheckContext& ctx, int entry, const ResultKey& key, const TKindRules& rules) {
        if (!AnyRuleOn(rules) || !IsEntryVerticalForDesign(ctx.Entry(entry))) return;
        const TFrameModel& model = ctx.Model;
        const int j1 = ctx.Entry(entry).EndJoint(1), j2 = ctx.Entry(entry).EndJoint(2);
        // An end without a joint in the model has no position or drift to read, so the check ends
        // without a verdict.
        if (j1 < 1 || j2 < 1 || j1 > model.Joints.Count() || j2 > model.Joints.Count()) return;
        const TPoint3D p1 = model.Joints.At(j1).Position, p2 = model.Joints.At(j2).Position;
        // Equal heights take end 2.
        const int top = p1.y > p2.y ? j1 : j2;
        // Y exists for sway rules alone and must be set before RunRules evaluates them. With the
        // lowest joint at 0 and ends at 3 m and 6 m it is 6 m in display units.
        SetVariable(ProgramVariables(), "Y", DeflectionToUser(std::max(p1.y, p2.y) - LowestJointLevel(model)));
        double sway = 0.0;
        const TResultSlot* slot = ctx.Results.SlotFor(key);
        // Each joint has six values and joints count from 1, so joint 3 starts at index 12, with x
        // at 12 and z at 14. The size test below covers just these three translations.
        const std::size_t at = 6 * static_cast<std::size_t>(top - 1);
        if (slot != nullptr && slot->displacements.size() >= at + 3) {
            const double dx = slot->displacements[at], dz = slot->displacements[at + 2];
            // Only the horizontal parts count: drifts of 3 and 4 give 5, and the vertical movement
            // is left out.
            sway = std::sqrt(dx * dx + dz * dz);
        }
        // The displacement kind is passed so that the limit is converted and shown as a length.
        RunRules(ctx, entry, key, kind::Sway, rules, GetStrMenuText(texts::ReportTexts::SwayLimit),
                 GetStrMenuText(texts::ReportTexts::Sway), sway, ResultKind::DisplacementY);
    }

    // One rule: its limit against the value, one log row, the utilisation recorded.
    static void CheckUserRule(TCheckContext& ctx, const ResultKey& key, int entry, const std::string& name,
                              const std::string& rule, const std::string& quantity, double value, int rk, int k) {
        double limit = EvaluateExpression(rule);
        // The rule gives its limit in display units while the value is in the program's own, so
        // the limit is converted before the two are compared. A plain value has no unit.
        if (rk != kPlainValue) limit = ResultValueFromUser(rk, limit);
        // Must follow the conversion and precede the comparison: a limit of 150 with a factor of
        // 1.33 becomes 199.5, and that is also the limit shown in the row and reported.
        if (IsResultKindGroup(rk)) limit *= ctx.AllowableStressFactor(key);
        // The row's text, made only when the log keeps the row.
        const auto text = [&] {
            const std::string unit = rk != kPlainValue ? ResultUnitText(rk) : std::string();
            const TNumericsFormat& numbers = ctx.Log.Numbers();
            return name + "=" + rule + "=" + TrimmedNumberText(FormatResultValue(rk, limit, numbers), numbers) + " " +
                   unit + "  " + quantity + "=" + TrimmedNumberText(FormatResultValue(rk, value, numbers), numbers) +
                   " " + unit;
        };
        // A rule that gives no number, or a value that is none, can never be passed.
        const bool defined = std::isfinite(limit) && std::isfinite(value);
        const double ratio = std::fabs(value / limit) * 100.0;
        // An undefined result takes the highest percentage so that it ranks as the worst case
        // rather than vanishing among the small ones.
        const int percent = defined ? RoundPercent(std::isfinite(ratio) ? ratio : 0.0) : kMaxUtilisationPercent;
        // Decided on the values and not on the rounded percentage. A value equal to its limit
        // passes, and a negative limit fails any value, even 0.
        const bool fails = !defined || std::fabs(value) > limit;
        if (!defined && ctx.Log.IsLogOn())
            ctx.Log.LogCaution(GetStrMenuText(texts::DesignCheckWords::NotANumber) + rule);
        if (fails) {
            // The flag is only set here and never cleared, so a later rule that passes does not
            // undo an earlier failure.
            if (TDesignRecord* record = ctx.Record(entry)) record->CheckFailed = 1;
            // A failure is passed to the log whenever it is on, with an empty text if rows are not
            // kept; a pass is logged only when they are.
            if (ctx.Log.IsLogOn()) ctx.Log.LogFailedRow(entry, percent, ctx.Log.KeepsCheckRow() ? text() : std::string());
        } else if (ctx.Log.KeepsCheckRow()) {
            ctx.Log.LogPassedRow(entry, percent, text());
        }
        // Done for passes and failures alike and whatever the log settings, so the kept
        // utilisations do not depend on what is printed.
        ctx.RecordUtilisation(entry, k, percent, key);
        ctx.ReportFigure(entry, key, k, name, limit, std::fabs(value));
    }

    // The checker's only state between calls; the checks themselves do not read or change it.
    TMemberStore<int32_t> store_;
};

}  // namespace

std::unique_ptr<TCodeChecker> MakeUserCodeChecker() { return std::make_unique<TUserCodeChecker>(); }

}  // namespace bw
