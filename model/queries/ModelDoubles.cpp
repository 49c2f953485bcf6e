/*
 * Looks for two kinds of doubled data and turns what it finds into messages. Both searches sort
 * first, so that likely partners stand close together, and both report the pair with the lowest
 * numbers, so the answer does not depend on the sort order.
 */
#include "model/queries/ModelDoubles.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/numbers/NumberFormat.h"
#include "core/strings/StringLists.h"
#include "model/records/FrameModel.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Joints closer than this on every axis stand at the same place (metres).
constexpr double kCoincidence = 0.005;

std::pair<int, int> Ordered(int a, int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

}  // namespace

bool FindCoincidentJoints(const TFrameModel& model, int& first, int& second) {
    first = second = 0;
    const int n = model.Joints.Count();
    // Joints joined by a spring member or a link stand together on purpose.
    std::set<std::pair<int, int>> intended;
    // Pairs go in with the lower number first, so a spring from joint 9 to joint 4 still matches
    // the pair 4, 9 looked up below.
    for (const TSpringMember& s : model.SpringMembers) intended.insert(Ordered(s.EndJoint(1), s.EndJoint(2)));
    std::vector<int> order(n);
    for (int j = 1; j <= n; ++j) order[j - 1] = j;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return model.Joints.At(a).Position.x < model.Joints.At(b).Position.x; });
    std::pair<int, int> best{0, 0};
    for (size_t i = 0; i < order.size(); ++i) {
        const TJoint& a = model.Joints.At(order[i]);
        for (size_t k = i + 1; k < order.size(); ++k) {
            const TJoint& b = model.Joints.At(order[k]);
            // In x order the later joints are at least as far away in x, so the rest can be
            // skipped: from x = 0, a joint at 0.006 ends the search.
            if (b.Position.x - a.Position.x >= kCoincidence) break;
            if (!a.IsAt(b.Position, kCoincidence)) continue;
            const auto pair = Ordered(order[i], order[k]);
            if (intended.count(pair) || a.IsLinked(0) || b.IsLinked(0)) continue;
            // Pairs turn up by position, not by number: 7, 9 may come before 2, 30, which then
            // replaces it.
            if (best.first == 0 || pair < best) best = pair;
        }
    }
    first = best.first;
    second = best.second;
    return first != 0;
}

bool FindDuplicateMembers(const TFrameModel& model, int& first, int& second) {
    first = second = 0;
    std::vector<std::pair<std::pair<int, int>, int>> ends;
    for (int m = 1; m <= model.Members.Count(); ++m) {
        const TMember& r = model.Members.At(m);
        ends.push_back({Ordered(r.EndJoint(1), r.EndJoint(2)), m});
    }
    // Equal joint pairs become neighbours ordered by member number. Doubles 4, 8 and 9 give the
    // pairs 4, 8 and 8, 9, and the lower one is kept.
    std::sort(ends.begin(), ends.end());
    for (size_t i = 1; i < ends.size(); ++i) {
        if (ends[i].first != ends[i - 1].first) continue;
        const auto pair = Ordered(ends[i - 1].second, ends[i].second);
        if (first == 0 || pair < std::pair{first, second}) {
            first = pair.first;
            second = pair.second;
        }
    }
    return first != 0;
}

std::vector<std::string> ModelDoubleTexts(const TFrameModel& model) {
    std::vector<std::string> texts;
    int a = 0, b = 0;
    if (FindCoincidentJoints(model, a, b))
        texts.push_back(FormatStrMenuText(texts::AnalyseDialogs::SamePosition, FormatInteger(a), FormatInteger(b)));
    if (FindDuplicateMembers(model, a, b))
        texts.push_back(FormatStrMenuText(texts::AnalyseDialogs::SameJoints, FormatInteger(a), FormatInteger(b)));
    return texts;
}

}  // namespace bw
