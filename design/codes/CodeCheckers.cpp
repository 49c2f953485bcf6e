/*
 * Owns one checker per design code in a slot array indexed by code number and hands out the
 * neutral checker of slot 0 wherever a code's slot is empty or the number is out of range, so a
 * lookup always yields an object to call. It also works out grade validity and default strengths
 * from the virtual answers of the concrete checkers, and packs the codes' program-wide settings
 * into one flat list and back.
 */
#include "design/codes/CodeCheckers.h"

#include <algorithm>

#include "design/DesignCode.h"
#include "design/codes/CheckKindTexts.h"
#include "design/codes/MemberStore.h"
#include "model/design/DesignData.h"

namespace bw {

namespace {

// A code without a checker: nothing to store, nothing checked.
class TNeutralChecker final : public TCodeChecker {
public:
    int ResizeResults(int) override { return 1; }
    int RemoveResult(int) override { return 1; }
    void Reset() override {}
    int ConstraintCount() const override { return 0; }
    std::string CheckKindText(int kind) const override { return GenericCheckKindText(kind); }
    void CheckKind(TCheckContext&, int, const ResultKey&, int) override {}
    std::unique_ptr<TCodeChecker> WorkerCopy() const override { return std::make_unique<TNeutralChecker>(); }
};

}  // namespace

bool TCodeChecker::HasGrade(int grade) const {
    // Without standards grade 1 passes even when the grade count is 0, which keeps DefaultGrade
    // valid for a code that has no table.
    if (StandardCount() == 0) return grade >= 1 && grade <= std::max(1, GradeCount(0));
    // Grade 203 splits into standard 2, grade 3; 200 gives grade 0 and is refused.
    const int standard = grade / 100;
    const int g = grade % 100;
    return standard >= 1 && standard <= StandardCount() && g >= 1 && g <= GradeCount(standard);
}

void TCodeChecker::ApplyRecordDefaults(TDesignRecord& record) const {
    const int grade = DefaultGrade();
    // GradeStrengths may answer false and leave these untouched, so the zeros are what the record
    // then gets.
    double fy = 0.0, fu = 0.0;
    GradeStrengths(grade, fy, fu);
    record.SteelGrade = static_cast<int16_t>(grade);
    record.Fy = static_cast<float>(fy);
    record.Fu = static_cast<float>(fu);
    record.FyWeb = record.FyFlange = record.Fy;
}

TCodeCheckers::TCodeCheckers() {
    checkers_[kNeutral] = std::make_unique<TNeutralChecker>();
    checkers_[DesignCode::AS4100] = MakeAS4100Checker(DesignCode::AS4100);
    checkers_[DesignCode::NZS3404] = MakeAS4100Checker(DesignCode::NZS3404);
    checkers_[DesignCode::AIJ] = MakeAijChecker();
    checkers_[DesignCode::ASD] = MakeAsdChecker();
    checkers_[DesignCode::User] = MakeUserCodeChecker();
}

// The range test comes first because it guards the array index.
bool TCodeCheckers::HasChecker(int code) const { return code >= 1 && code <= kCodes && checkers_[code] != nullptr; }

TCodeChecker& TCodeCheckers::For(int code) { return *checkers_[HasChecker(code) ? code : kNeutral]; }

const TCodeChecker& TCodeCheckers::For(int code) const { return *checkers_[HasChecker(code) ? code : kNeutral]; }

void TCodeCheckers::ResetAll() {
    for (auto& checker : checkers_)
        if (checker) checker->Reset();
}

std::vector<double> TCodeCheckers::ProgramWideValues() const {
    std::vector<double> all;
    for (const auto& checker : checkers_) {
        const std::vector<double> values = checker ? checker->ProgramWideValues() : std::vector<double>{};
        // The length is written for an empty slot too, so position alone tells whose values
        // follow: a slot with two values adds 2, a, b and an empty one adds 0.
        all.push_back(static_cast<double>(values.size()));
        all.insert(all.end(), values.begin(), values.end());
    }
    return all;
}

void TCodeCheckers::SetProgramWideValues(const std::vector<double>& values) {
    std::size_t at = 0;
    for (auto& checker : checkers_) {
        if (at >= values.size()) return;
        const auto n = static_cast<std::size_t>(values[at++]);
        // A length that runs past the end stops the unpacking; slots already handled keep their
        // new values.
        if (n > values.size() - at) return;
        const auto begin = values.begin() + static_cast<std::ptrdiff_t>(at);
        if (checker && n > 0) checker->SetProgramWideValues(std::vector<double>(begin, begin + static_cast<std::ptrdiff_t>(n)));
        at += n;
    }
}

void TCodeCheckers::Replace(int code, std::unique_ptr<TCodeChecker> checker) {
    // Slot 0 cannot be replaced, since For relies on it. A null checker makes the code fall back
    // to the neutral one.
    if (code >= 1 && code <= kCodes) checkers_[code] = std::move(checker);
}

}  // namespace bw
