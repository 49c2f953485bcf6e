// Every row the AIJ checker writes names a text of the string table and fills exactly the
// placeholders that text has.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/strings/StringLists.h"
#include "core/units/Units.h"
#include "report/PlainTextSink.h"
#include "tests/support/TestSupport.h"
#include "design/codes/aij/AijCheckKinds.h"
#include "design/codes/aij/AijWidthThickness.h"
#include "tests/design/codes/aij/AijTestMembers.h"

namespace bw::aij {
namespace {

// The highest "\k" of the text plus one.
int PlaceholderCount(const std::string& text) {
    // The count follows the highest index, not the number of marks: a text with "\0" and "\2"
    // needs three arguments, and one that repeats "\0" needs one.
    int count = 0;
    // Comparing i + 1 with the size keeps the look-ahead inside the text and stops an empty text
    // from wrapping the unsigned size below zero.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\\' && text[i + 1] >= '0' && text[i + 1] <= '6') count = std::max(count, text[i + 1] - '0' + 1);
    return count;
}

// Gathers rows from a sweep of inputs meant to reach every branch of the checker, then compares
// each row's argument count with its text. A new branch needs an input here that reaches it.
TEST(AijTemplates, EveryRowFillsItsTextsPlaceholders) {
    TAijRows rows;
    const auto add = [&rows](const TAijRows& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    // Shape 0 and shapes that have no width-thickness rule are swept too, since they still go
    // through the allowables and the check kinds.
    for (int shape = 0; shape <= kShapeZSection; ++shape) {
        for (double k : {1.0, 1.5}) {
            for (double Lbx : {0.0, 4.0}) {
                // Over the 4 m lengths these radii give slenderness 25 and 400, one on each side
                // of the limiting 119.677 of SS400, so both column formulas write their rows.
                for (double r : {0.16, 0.01}) {
                    TAijMemberInput m = I400();
                    m.shape = shape;
                    m.rx = m.ry = r;
                    m.Lbx = Lbx;
                    add(AllowableRows(m, AijAllowables(m, k, {10.0, 10.0, 10.0}), TNumericsFormat{}));
                    add(AijCheckWidthThickness(shape, m.D, m.B, m.tw, m.tf, 235e6, TNumericsFormat{}).rows);
                    // Thin plates fail; a stocky section's legs and stems pass.
                    add(AijCheckWidthThickness(shape, m.D, m.B, 0.001, 0.001, 235e6, TNumericsFormat{}).rows);
                    // With I400's own plates an angle's leg is 388/8 = 48.5, far over its limit of
                    // about 12.91; here it is (100-20)/20 = 4, which reaches the passing text.
                    add(AijCheckWidthThickness(shape, 0.1, 0.1, 0.02, 0.02, 235e6, TNumericsFormat{}).rows);
                    // Every action large, or only the bending stresses.
                    for (double action : {0.0, 1e9, -1e9}) {
                        TAijCaseInput in;
                        in.extremes = [action](int q) {
                            // The negative action is only a flag for this mode; the magnitudes
                            // below come from its absolute value.
                            const bool bendingOnly = action < 0.0;
                            TResultExtremes e;
                            if (bendingOnly && q != 33 && q != 34) return e;
                            // Opposite signs of the same size let checks on either extreme see a
                            // large value.
                            e.max = static_cast<float>(std::fabs(action));
                            e.min = static_cast<float>(-std::fabs(action));
                            return e;
                        };
                        in.endTranslation = [action](int) { return std::array<double, 3>{action, 0.0, 0.0}; };
                        in.length = 6.0;
                        in.endHeights = {0.0, 3.0};
                        // The kind rows read the stored form of the allowables, so it is built
                        // from the same member and factor as the rows above.
                        TAijMemberValues v = StoredValues(AijAllowables(m, k, {}));
                        for (int kind = 1; kind <= AijKind::Count; ++kind) add(AijKindRows(kind, m, v, in));
                    }
                }
            }
        }
    }
    // Records which templates the sweep reached; without it, a template that no input produces
    // would go unchecked unnoticed.
    std::set<int> seen;
    for (const TAijRow& row : rows) {
        seen.insert(row.message);
        const std::string text = LoadResourceString(kLogMessageBase + row.message);
        // An empty text would count as having no placeholders and could match a row without
        // arguments, so it is ruled out first.
        ASSERT_FALSE(text.empty()) << row.message;
        EXPECT_EQ(PlaceholderCount(text), row.count) << row.message << ": " << text;
    }
    // Every template of the code is written by some case above.
    for (int m = 1; m <= 65; ++m) EXPECT_TRUE(seen.count(m)) << "template " << m;
}

TEST(AijTemplates, RowsReadAsTheCodeWritesThem) {
    test::HeadlessPlatform platform;
    InitUnits();
    TTextBufferSink sink;
    TCalcReportView view(sink);
    TCalcLog log;
    // The log is given a pointer to the view, which is declared earlier and so outlives it.
    log.SetCurrentReportView(&view);
    log.SetLogLevel(1);
    TAijCaseInput in;
    in.extremes = [](int q) {
        TResultExtremes e;
        // Only quantity 32 gets 60 MPa. Against 120 these give 50 % and 110 %, printed as 50%
        // under and 10% over, so one row passes and one fails.
        e.max = q == 32 ? 60e6f : 132e6f;
        return e;
    };
    TAijMemberValues v;
    v.fb = 120e6f;
    for (const TAijRow& row : AijKindRows(1, I400(), v, in))
        log.LogCheckRow(row.message, row.count, row.args, 1, row.percent, row.outcome);
    TAijMemberInput tube = I400();
    tube.shape = kShapeTube;
    for (const TAijRow& row : AllowableRows(tube, AijAllowables(tube, 1.5, {}), TNumericsFormat{}))
        log.LogCheckRow(row.message, row.count, row.args, 1, row.percent, row.outcome);
    // Major bending of 60 and 132 MPa against fb 120 MPa, then the allowables of a tube of
    // SS400 (E 205 GPa, lambda = 4000/45) in a case with factor 1.5.
    EXPECT_EQ(sink.Text(),
              "cσb ≤ fb, 60 ≤ 120 OK 50% under\n"
              "tσb > fb, 132 > 120 FAILED 10% over\n"
              "F=235.44 MPa\n"
              "ft=1.5∗F/1.5=1.5∗235.44/1.5=235.44 MPa\n"
              "Fs=F/√(3)=235.44/√(3)=135.931 MPa\n"
              "fs=1.5∗Fs/1.5=1.5∗135.931/1.5=135.931 MPa\n"
              "Λ=√(π^2∗E/(0.6∗F))=√(π^2∗205000/(0.6∗235.44))=119.677\n"
              "λ=max(Lx/rx,Ly/ry)=max(1∗4000/160,1∗4000/45)=88.889\n"
              "λ≤Λ ∴ ν=3/2+2/3∗(λ/Λ)^2=3/2+2/3∗(88.889/119.677)^2=1.868\n"
              "fc=1.5∗(1-0.4∗(λ/Λ)^2)∗F/ν=(1-0.4∗(88.889/119.677)^2)∗235.44/1.868=147.357\n"
              "fb=ft=235.44\n");
}

}  // namespace
}  // namespace bw::aij
