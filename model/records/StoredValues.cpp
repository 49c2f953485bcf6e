/*
 * Tests whether the numbers and texts of a model survive being written to its file, and words the
 * refusal when one does not. Verdicts on numbers come from StoredValueFits and those on texts from
 * FirstCharacterWithoutWindows1252; a thermal gradient has a test of its own. TFaultFinder runs
 * these over a whole model, stops at the first failure and leaves a TStoredValueFault, which
 * StoredValueFaultText turns into a message. The refusal functions build the same kind of fault
 * for a single value and return an empty string when nothing is wrong.
 */
#include "model/records/StoredValues.h"

#include <cmath>
#include <limits>

#include "core/files/Windows1252.h"
#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// The first name of each field in the field-name list; a field's components follow it.
TTextId FirstFieldName(TStoredField field) {
    using namespace texts::StoredFieldNames;
    // StoredValueFaultText adds component - 1 to the id returned here, so the names of a field's
    // components must stay consecutive and in component order. Component 4 of EndOffset, for
    // example, is the name three after XOffsetEnd1.
    switch (field) {
        case TStoredField::Coordinate: return XCoordinate;
        case TStoredField::Orientation: return XOrientation;
        case TStoredField::RollAngle: return RollAngle;
        case TStoredField::EndOffset: return XOffsetEnd1;
        case TStoredField::SpringMemberStiffness: return StiffnessK1;
        case TStoredField::SupportDisplacement: return SupportDisplacementX;
        case TStoredField::SpringStiffness: return SpringStiffnessX;
        case TStoredField::Mass: return MassX;
        case TStoredField::JointLoad: return Magnitude;
        case TStoredField::LoadFirstDistance: return FirstDistance;
        case TStoredField::LoadSecondDistance: return SecondDistance;
        case TStoredField::LoadFirstMagnitude: return FirstMagnitude;
        case TStoredField::LoadSecondMagnitude: return SecondMagnitude;
        case TStoredField::LoadAuxValue: return AdditionalValue;
        case TStoredField::TopTemperature: return TopTemperature;
        case TStoredField::BottomTemperature: return BottomTemperature;
        case TStoredField::ThermalCoefficient: return ThermalCoefficient;
        case TStoredField::ThermalDepth: return Depth;
        case TStoredField::CaseFactor: return Factor;
        case TStoredField::ResultDisplacement: return DisplacementX;
        case TStoredField::Reaction: return ReactionX;
        case TStoredField::EndAction: return EndAction1;
        case TStoredField::Label: return Label;
        case TStoredField::Name: return Name;
    }
    // Reached only by a value that is none of the enumerators.
    return XCoordinate;
}

// A load without a gradient passes whatever its depth, even 0. With one, the comparison also turns
// down a NaN depth.
bool GradientHasDepth(const TThermalLoad& load) { return !HasThermalGradient(load) || load.Depth > 0.0; }

// Zero, the lower limit of stiffnesses and masses, reads better plain; the other limits, near
// 3.4e38, need the exponent.
std::string LimitText(double v) { return v == 0.0 ? "0" : FormatRealScientific(v, 5); }

// Walks the model's reals field by field and stops at the first that does not fit.
class TFaultFinder {
public:
    // Empty until a test fails. Callers chain the tests so that the first false ends the walk,
    // which keeps a later fault from overwriting the first.
    std::optional<TStoredValueFault> fault;

    // The item's name is put together only after a value has failed, so a value that fits costs
    // just the comparison. c is the load case and stays 0 for items outside one.
    bool Check(TStoredField field, int component, double value, TStoredItem item, int n, int c = 0) {
        if (StoredValueFits(field, value)) return true;
        fault = TStoredValueFault{StoredItemName(item, n, c), field, component};
        return false;
    }
    bool Text(TStoredField field, const std::string& text, TStoredItem item, int n) {
        std::string character = FirstCharacterWithoutWindows1252(text);
        if (character.empty()) return true;
        fault = TStoredValueFault{StoredItemName(item, n), field, 1, std::move(character)};
        return false;
    }
    template <class Sets>
    bool Names(const Sets& sets, TStoredItem item) {
        for (int i = 1; i <= sets.Count(); ++i)
            if (!Text(TStoredField::Name, sets.At(i).Name, item, i)) return false;
        return true;
    }
    // `first` is the component number of x; y and z take the next two. The offset at end 2 starts
    // at 4, so its z is reported as component 6.
    bool Point(TStoredField field, int first, const TPoint3D& p, TStoredItem item, int n) {
        return Check(field, first, p.x, item, n) && Check(field, first + 1, p.y, item, n) &&
               Check(field, first + 2, p.z, item, n);
    }
    template <class Values>
    bool Each(TStoredField field, const Values& values, TStoredItem item, int n) {
        // k goes up before the test, so the first value is component 1.
        int k = 0;
        for (double v : values)
            if (!Check(field, ++k, v, item, n)) return false;
        return true;
    }
    bool Member(const TMemberCommon& m, TStoredItem item, int n) {
        return Text(TStoredField::Label, m.Label, item, n) && Check(TStoredField::RollAngle, 1, m.RollAngle, item, n) &&
               Point(TStoredField::EndOffset, 1, m.EndOffsets[0], item, n) &&
               Point(TStoredField::EndOffset, 4, m.EndOffsets[1], item, n);
    }

    // Loads and factors are named by their position within the case, with c as the second number.
    bool Case(const TLoadCase& lc, int c) {
        for (int i = 1; i <= lc.JointLoads.Count(); ++i)
            if (!Check(TStoredField::JointLoad, 1, lc.JointLoads.At(i).Magnitude, TStoredItem::JointLoad, i, c))
                return false;
        for (int i = 1; i <= lc.MemberLoads.Count(); ++i) {
            const TMemberLoad& l = lc.MemberLoads.At(i);
            const auto check = [&](TStoredField f, double v) { return Check(f, 1, v, TStoredItem::MemberLoad, i, c); };
            if (!(check(TStoredField::LoadFirstDistance, l.LeftDistance) &&
                  check(TStoredField::LoadSecondDistance, l.RightDistance) &&
                  check(TStoredField::LoadFirstMagnitude, l.LeftMagnitude) &&
                  check(TStoredField::LoadSecondMagnitude, l.RightMagnitude) &&
                  check(TStoredField::LoadAuxValue, l.AuxValue)))
                return false;
        }
        for (int i = 1; i <= lc.ThermalLoads.Count(); ++i) {
            const TThermalLoad& l = lc.ThermalLoads.At(i);
            const auto check = [&](TStoredField f, double v) { return Check(f, 1, v, TStoredItem::ThermalLoad, i, c); };
            if (!(check(TStoredField::TopTemperature, l.TopTemp) && check(TStoredField::BottomTemperature, l.BottomTemp) &&
                  check(TStoredField::ThermalCoefficient, l.ThermalCoeff) && check(TStoredField::ThermalDepth, l.Depth)))
                return false;
            // Comes after the range tests, so an infinite or NaN depth has already been reported
            // as out of range. What fails here is a finite depth of 0 or less: with TopTemp 20,
            // BottomTemp 5 and Depth 0 the load is refused, with 20 and 20 it passes.
            if (!GradientHasDepth(l)) {
                fault = TStoredValueFault{StoredItemName(TStoredItem::ThermalLoad, i, c), TStoredField::ThermalDepth};
                fault->gradientWithoutDepth = true;
                return false;
            }
        }
        for (int j = 1; j <= lc.Factors.Count(); ++j)
            if (!Check(TStoredField::CaseFactor, 1, lc.Factors.At(j).Factor, TStoredItem::CaseFactor, j, c)) return false;
        return true;
    }

    bool Model(const TFrameModel& model) {
        for (int j = 1; j <= model.Joints.Count(); ++j) {
            const TJoint& joint = model.Joints.At(j);
            if (!Text(TStoredField::Label, joint.Label, TStoredItem::Joint, j) ||
                !Point(TStoredField::Coordinate, 1, joint.Position, TStoredItem::Joint, j) ||
                !Point(TStoredField::Orientation, 1, joint.Orientation, TStoredItem::Joint, j))
                return false;
        }
        for (int m = 1; m <= model.Members.Count(); ++m)
            if (!Member(model.Members.At(m), TStoredItem::Member, m)) return false;
        for (int m = 1; m <= model.SpringMembers.Count(); ++m) {
            const TSpringMember& s = model.SpringMembers.At(m);
            if (!Member(s, TStoredItem::SpringMember, m) ||
                !Each(TStoredField::SpringMemberStiffness, s.Stiffnesses, TStoredItem::SpringMember, m))
                return false;
        }
        // Supports, springs and masses are reported under the joint they refer to, not under their
        // own position in the list.
        for (const TJointSupport& r : model.Supports)
            if (!Each(TStoredField::SupportDisplacement, r.Displacements, TStoredItem::Joint, r.Joint)) return false;
        for (const TJointSpring& r : model.Springs) {
            // The direction picks the name of the stiffness. One outside 1..6 falls back to 1,
            // since the name lookup would otherwise leave the names of this field.
            const int k = r.AbsDirection() >= 1 && r.AbsDirection() <= 6 ? r.AbsDirection() : 1;
            if (!Check(TStoredField::SpringStiffness, k, r.Stiffness, TStoredItem::Joint, r.Joint)) return false;
        }
        for (const TJointMass& r : model.Masses)
            if (!Each(TStoredField::Mass, r.Masses, TStoredItem::Joint, r.Joint)) return false;
        for (int c = 1; c <= model.LoadCases.Count(); ++c)
            if (!Case(model.LoadCases.Case(c), c)) return false;
        // A second pass, so the numbers of all cases come before the name of any: a bad load in
        // case 2 is reported ahead of a bad name in case 1.
        for (int c = 1; c <= model.LoadCases.Count(); ++c)
            if (!Text(TStoredField::Name, model.LoadCases.Case(c).Name, TStoredItem::LoadCase, c)) return false;
        return Names(model.Groups, TStoredItem::Group) && Names(model.DesignMembers, TStoredItem::DesignMember) &&
               Names(model.LinkGroups, TStoredItem::LinkGroup);
    }
};

}  // namespace

// About 3.4e38. A double slightly above it is refused even where rounding to a single would still
// give this value.
double LargestStoredValue() { return std::numeric_limits<float>::max(); }

double LowestStoredValue(TStoredField field) {
    switch (field) {
        case TStoredField::SpringMemberStiffness:
        case TStoredField::SpringStiffness:
        case TStoredField::Mass: return 0.0;
        // A field added to TStoredField gets the symmetric range unless it is listed above.
        default: return -LargestStoredValue();
    }
}

bool StoredValueFits(TStoredField field, double value) {
    // NaN fails both comparisons.
    return value >= LowestStoredValue(field) && value <= LargestStoredValue();
}

std::string StoredItemName(TStoredItem item, int n, int c) {
    // The items of texts follow the whole-text item.
    const int k = static_cast<int>(item), firstText = static_cast<int>(TStoredItem::LoadCase);
    // Relies on the texts standing in the order of TStoredItem, in two runs. Joint is 0 and
    // LoadCase is 9, so Group, which is 10, becomes the text one after LoadCase.
    const TTextId name = k < firstText ? texts::StoredValues::Joint + k : texts::StoredValues::LoadCase + (k - firstText);
    return FormatStrMenuText(name, std::to_string(n), std::to_string(c));
}

std::string StoredValueFaultText(const TStoredValueFault& fault) {
    const std::string field = GetStrMenuText(FirstFieldName(fault.field) + (fault.component - 1));
    // The two special faults are tested first, because a depth of 0 lies within the range and a
    // text has none, so the range message would mislead. A fault with neither mark counts as a
    // range fault.
    if (fault.gradientWithoutDepth) return FormatStrMenuText(texts::StoredValues::GradientDepth, fault.item, field);
    if (!fault.character.empty())
        return FormatStrMenuText(texts::StoredValues::Character, fault.item, field, fault.character);
    return FormatStrMenuText(texts::StoredValues::Range, fault.item, field, LimitText(LowestStoredValue(fault.field)),
                             LimitText(LargestStoredValue()));
}

std::string StoredValueRefusal(TStoredField field, int component, const std::string& item, double value) {
    if (StoredValueFits(field, value)) return {};
    // The fault keeps an empty character and no gradient mark, which selects the range message.
    return StoredValueFaultText({item, field, component});
}

std::string StoredTextRefusal(TStoredField field, const std::string& item, const std::string& text) {
    std::string character = FirstCharacterWithoutWindows1252(text);
    if (character.empty()) return {};
    return StoredValueFaultText({item, field, 1, std::move(character)});
}

// Weighs the depth against the gradient only. An infinite depth passes here; its range is a matter
// for StoredValueFits.
std::string ThermalDepthRefusal(const TThermalLoad& load, const std::string& item) {
    if (GradientHasDepth(load)) return {};
    TStoredValueFault fault{item, TStoredField::ThermalDepth};
    fault.gradientWithoutDepth = true;
    return StoredValueFaultText(fault);
}

std::optional<TStoredValueFault> FirstUnstorableValue(const TFrameModel& model) {
    TFaultFinder finder;
    // The result can be dropped: Model returns false only after one of its tests has filled
    // `fault`, so an empty fault means that everything fitted.
    finder.Model(model);
    return finder.fault;
}

}  // namespace bw
