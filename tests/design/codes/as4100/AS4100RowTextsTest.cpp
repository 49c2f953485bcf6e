// Every result row the AS4100 checker writes has its string-table text, with a placeholder
// for each argument the checker hands it and none beyond.
#include <gtest/gtest.h>

#include <string>

#include "core/strings/StringLists.h"
#include "report/CalcLog.h"
#include "resources/StringIds.h"

namespace bw::test {
namespace {

// One expected row: which text to load and how many arguments it takes. Placeholders count from
// zero, so a row with 3 arguments must contain \0, \1 and \2.
struct Row {
    // Offset from kLogMessageBase, not a string id by itself; ExpectPlaceholders adds the base
    // before loading.
    int message;
    // A count, not the highest placeholder number: 0 means the text must have no placeholder from
    // \0 to \6.
    int arguments;
};

// Returns void because ASSERT_FALSE needs that in a helper. An empty text ends this call at once,
// so the rows after it in the list go unchecked, while a wrong placeholder is reported and the
// loop goes on.
void ExpectPlaceholders(std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
        const std::string text = LoadResourceString(kLogMessageBase + r.message);
        ASSERT_FALSE(text.empty()) << r.message;
        // Seven placeholders, \0 to \6, are looked for whatever the row's count, so surplus ones
        // are caught as well as absent ones. A row with more than seven arguments needs a higher
        // bound here.
        for (int k = 0; k <= 6; ++k) {
            // A plain substring search: order and repeats do not matter, and \1 would also be
            // found inside \10.
            const bool has = text.find("\\" + std::to_string(k)) != std::string::npos;
            // For Tension, with 3 arguments, k = 0 to 2 must be found and k = 3 to 6 must not.
            EXPECT_EQ(has, k < r.arguments) << r.message << " \\" << k << ": " << text;
        }
    }
}

TEST(AS4100RowTexts, EachRowHasItsPlaceholders) {
    using namespace as4100row;
    // The counts are typed by hand, so a change to a row's arguments has to be made here too. A
    // row and its + 1 neighbour are separate texts and can differ: Tension takes 3, Tension + 1
    // takes 2.
    ExpectPlaceholders({
        {MajorSectionBending, 2},  {MajorSectionBending + 1, 2}, {MajorShear, 2},      {MajorShear + 1, 2},
        {MinorSectionBending, 2},  {MinorSectionBending + 1, 2}, {MinorShear, 2},      {MinorShear + 1, 2},
        {Tension, 3},              {Tension + 1, 2},             {SectionCompression, 3},
        {SectionCompression + 1, 2}, {MajorMemberCompression, 3}, {MajorMemberCompression + 1, 2},
        {MinorMemberCompression, 3}, {MinorMemberCompression + 1, 2},
        {TensionInputs, 5}, {TensionCapacity, 3}, {NetArea, 4}, {MomentInputs, 2}, {MomentCapacity, 1},
        {TubeShearInputs, 2}, {TubeShearYield, 1}, {ShearInputs, 2}, {ShearYield, 1}, {WebInputs, 3},
        {StockyWeb, 3}, {SlenderWeb, 3}, {TubeShear, 1}, {UniformShear, 2}, {NonUniformShear, 2},
        {ShearStressRatio, 1}, {NonUniformReduction, 3}, {AlphaV, 1}, {AlphaVWideStiffeners, 1},
        {AlphaVCloseStiffeners, 1}, {BucklingCapacity, 1}, {NoStiffeners, 0}, {StiffenersTooFar, 1},
        {WideStiffeners, 1}, {CloseStiffeners, 1}, {AlphaF, 0}, {AlphaD, 1}, {StiffenedBucklingCapacity, 1},
        {CompressionInputs, 3}, {SectionCompressionCapacity, 1}, {MemberInputs, 4}, {EffectiveLength, 3},
        {AlphaB, 1}, {AlphaA, 1}, {LambdaN, 1}, {Eta, 1}, {Lambda, 1}, {Xi, 1}, {AlphaC, 1},
        {MemberCompressionCapacity, 1}, {AlphaBTable, 4}, {AlphaBTableThickness, 5},
        {PlateElement, 4}, {PlateSlenderness, 1}, {YieldLimit, 2}, {FullyEffective, 3}, {PartlyEffective, 3},
        {EffectiveWidth, 1}, {AreaReduction, 1}, {EffectiveArea, 1}, {TubeInputs, 3}, {TubeSlenderness, 1},
        {TubeEffectiveDiameter, 4}, {TubeFullyEffective, 0}, {TubeEffectiveArea, 3}, {FormFactor, 1},
        {CompactModulus, 3}, {NonCompactModulus, 1}, {SlenderModulusUniform, 1}, {SlenderModulusGradient, 1},
        {CompactLimitModulus, 3}, {SlenderTubeModulus, 1}, {Compact, 2}, {NonCompact, 3}, {Slender, 2},
        {PlateLimitsWithDeformation, 4}, {PlateLimits, 3}, {TubeSectionSlenderness, 1}, {SlendernessRatio, 1},
        {GoverningElement, 4}, {FlangeHolesNoReduction, 2}, {FlangeHolesReduction, 2}, {ReducedZ, 3},
        {ReducedS, 3}, {ColumnCurveSummary, 3},
    });
}

TEST(AS4100RowTexts, EachCombinedActionRowHasItsPlaceholders) {
    using namespace as4100row;
    // BiaxialSectionLinear, with 7 arguments, uses the whole range up to \6;
    // BiaxialSectionExponent, with 6, must not contain \6.
    ExpectPlaceholders({
        {CombinedMajorSection, 2}, {CombinedMajorSection + 1, 2}, {CombinedMinorSection, 2},
        {CombinedMinorSection + 1, 2}, {CombinedMajorInPlane, 2}, {CombinedMajorInPlane + 1, 2},
        {CombinedMinorInPlane, 2}, {CombinedMinorInPlane + 1, 2}, {CombinedOutOfPlane, 2},
        {CombinedOutOfPlane + 1, 2}, {BiaxialSectionExponent, 6}, {BiaxialSectionExponent + 1, 6},
        {BiaxialSectionLinear, 7}, {BiaxialSectionLinear + 1, 7}, {BiaxialMemberTension, 5},
        {BiaxialMemberTension + 1, 5}, {BiaxialMemberCompression, 5}, {BiaxialMemberCompression + 1, 5},
        {MomentTx, 3}, {MomentCx, 3}, {ReducedMajor, 1}, {ReducedMajorCompact, 1}, {WebSlenderness, 2},
        {ReducedMajorCompactKf, 1}, {ReducedMinor, 1}, {ReducedMinorCompactI, 1}, {ReducedMinorCompactHollow, 1},
        {BiaxialGamma, 1}, {InPlane, 1}, {InPlaneCompact, 1}, {OutOfPlane, 1}, {OutOfPlaneCompact, 1},
        {TorsionLength, 1}, {TorsionBucklingLoad, 1}, {OutOfPlaneTension, 1}, {Deflection, 4}, {Deflection + 1, 4},
    });
}

}  // namespace
}  // namespace bw::test
