#pragma once
// A checker that only knows its code's counts and keeps a store: what a code answers
// through the dispatch until its own checker is built. Nothing is checked.
#include "design/codes/CheckKindTexts.h"
#include "design/codes/CodeChecker.h"
#include "design/codes/MemberStore.h"

namespace bw {

struct TPlaceholderCounts {
    int Kinds = 12;
    int StrengthKinds = 12;
    int Constraints = 5;
    bool LimitStates = false;
    int Standards = 0;
    // Grades of standards 1 and 2, and of the others (of the code when it has no standards).
    int GradesOfFirstStandards = 0;
    int Grades = 0;
};

class TPlaceholderChecker final : public TCodeChecker {
public:
    explicit TPlaceholderChecker(const TPlaceholderCounts& counts) : counts_(counts) {}

    int ResizeResults(int n) override { return store_.Resize(n); }
    int RemoveResult(int k) override { return store_.Remove(k); }
    void Reset() override { store_.Clear(); }
    int CheckKindCount() const override { return counts_.Kinds; }
    int StrengthKindCount() const override { return counts_.StrengthKinds; }
    int ConstraintCount() const override { return counts_.Constraints; }
    std::string CheckKindText(int kind) const override { return GenericCheckKindText(kind); }
    bool UsesLimitStates() const override { return counts_.LimitStates; }
    int StandardCount() const override { return counts_.Standards; }
    int GradeCount(int standard) const override {
        return counts_.Standards > 0 && (standard == 1 || standard == 2) ? counts_.GradesOfFirstStandards
                                                                          : counts_.Grades;
    }
    void CheckKind(TCheckContext&, int, const ResultKey&, int) override {}

private:
    TPlaceholderCounts counts_;
    TMemberStore<int32_t> store_;
};

}  // namespace bw
