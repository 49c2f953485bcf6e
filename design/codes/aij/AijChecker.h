#pragma once
// The checker of the Japanese allowable-stress code: per design entry its store of
// allowable stresses, rebuilt for every load case; the width-thickness constraint once per
// entry; the twelve check kinds per load case.
#include "design/codes/CodeChecker.h"
#include "design/codes/MemberStore.h"
#include "design/codes/aij/AijStore.h"

namespace bw::aij {

class TAijChecker final : public TCodeChecker {
public:
    static constexpr int kWidthThicknessConstraint = 6;

    int ResizeResults(int n) override { return store_.Resize(n); }
    int RemoveResult(int k) override { return store_.Remove(k); }
    void Reset() override { store_.Clear(); }
    int ConstraintCount() const override { return kWidthThicknessConstraint; }
    std::string CheckKindText(int kind) const override;
    int GradeCount(int standard) const override;
    std::string StandardName(int grade) const override;
    std::string GradeName(int grade) const override;
    // The strengths for plates up to and over 40 mm as yield and tensile strength.
    bool GradeStrengths(int grade, double& fy, double& fu) const override;

    // Constraint 6 is selected exactly when major bending, compression or bending with
    // compression is checked.
    void PrepareEntry(TCheckContext& ctx, int entry, uint32_t kinds) override;
    int PrepareLoadCase(TCheckContext& ctx, int entry, const ResultKey& key) override;
    void CheckKind(TCheckContext& ctx, int entry, const ResultKey& key, int kind) override;
    bool CheckConstraint(TCheckContext& ctx, int entry, int i) override;

    std::unique_ptr<TCodeChecker> WorkerCopy() const override { return std::make_unique<TAijChecker>(*this); }
    void TakeEntryResults(const TCodeChecker& worker, int k) override {
        store_.Take(static_cast<const TAijChecker&>(worker).store_, k);
    }

    const TAijStore& Store() const { return store_; }

private:
    // Grows the store to hold the entry when the model has more entries than it was sized for.
    TAijMemberValues* ValuesOf(int entry);

    TAijStore store_;
};

}  // namespace bw::aij
