// Every row the AIJ checker writes names a text of the string table and fills exactly the
// placeholders that text has.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/strings/StringLists.h"
#include "design/codes/aij/AijCheckKinds.h"
#include "design/codes/aij/AijWidthThickness.h"
#include "tests/design/codes/aij/AijTestMembers.h"

namespace bw::aij {
namespace {

// The highest "\k" of the text plus one.
int PlaceholderCount(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\\' && text[i + 1] >= '0' && text[i + 1] <= '6') count = std::max(count, text[i + 1] - '0' + 1);
    return count;
}

TEST(AijTemplates, EveryRowFillsItsTextsPlaceholders) {
    TAijRows rows;
    const auto add = [&rows](const TAijRows& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    for (int shape = 0; shape <= kShapeZSection; ++shape) {
        for (double k : {1.0, 1.5}) {
            for (double Lbx : {0.0, 4.0}) {
                for (double r : {0.16, 0.01}) {
                    TAijMemberInput m = I400();
                    m.shape = shape;
                    m.rx = m.ry = r;
                    m.Lbx = Lbx;
                    add(AllowableRows(m, AijAllowables(m, k, {10.0, 10.0, 10.0})));
                    add(AijCheckWidthThickness(shape, m.D, m.B, m.tw, m.tf, 235e6).rows);
                    // Thin plates fail; a stocky section's legs and stems pass.
                    add(AijCheckWidthThickness(shape, m.D, m.B, 0.001, 0.001, 235e6).rows);
                    add(AijCheckWidthThickness(shape, 0.1, 0.1, 0.02, 0.02, 235e6).rows);
                    // Every action large, or only the bending stresses.
                    for (double action : {0.0, 1e9, -1e9}) {
                        TAijCaseInput in;
                        in.extremes = [action](int q) {
                            const bool bendingOnly = action < 0.0;
                            TResultExtremes e;
                            if (bendingOnly && q != 33 && q != 34) return e;
                            e.max = static_cast<float>(std::fabs(action));
                            e.min = static_cast<float>(-std::fabs(action));
                            return e;
                        };
                        in.endTranslation = [action](int) { return std::array<double, 3>{action, 0.0, 0.0}; };
                        in.length = 6.0;
                        in.endHeights = {0.0, 3.0};
                        TAijMemberValues v = StoredValues(AijAllowables(m, k, {}));
                        for (int kind = 1; kind <= AijKind::Count; ++kind) add(AijKindRows(kind, m, v, in));
                    }
                }
            }
        }
    }
    std::set<int> seen;
    for (const TAijRow& row : rows) {
        seen.insert(row.message);
        const std::string text = LoadResourceString(kLogMessageBase + row.message);
        ASSERT_FALSE(text.empty()) << row.message;
        EXPECT_EQ(PlaceholderCount(text), row.count) << row.message << ": " << text;
    }
    // Every template of the code is written by some case above.
    for (int m = 1; m <= 65; ++m) EXPECT_TRUE(seen.count(m)) << "template " << m;
}

}  // namespace
}  // namespace bw::aij
