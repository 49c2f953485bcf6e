#pragma once
// The checkers of the design codes, one of each for the life of their owner (the model
// document), so that each code's per-member store outlives a check run. The factories
// are defined in each code's folder.
#include <array>
#include <memory>
#include <vector>

#include "design/codes/CodeChecker.h"

namespace bw {

// Code 2 AS4100 or 3 NZS3404.
std::unique_ptr<TCodeChecker> MakeAS4100Checker(int code);
std::unique_ptr<TCodeChecker> MakeAijChecker();
std::unique_ptr<TCodeChecker> MakeAsdChecker();
std::unique_ptr<TCodeChecker> MakeUserCodeChecker();

class TCodeCheckers {
public:
    static constexpr int kCodes = 10;

    TCodeCheckers();
    TCodeCheckers(const TCodeCheckers&) = delete;
    TCodeCheckers& operator=(const TCodeCheckers&) = delete;

    // The checker of code 1..10; the neutral one for a code without a checker or a
    // number outside the codes.
    TCodeChecker& For(int code);
    const TCodeChecker& For(int code) const;
    // Whether the code has a checker of its own.
    bool HasChecker(int code) const;
    // Reset of every code's checker (the design settings' reset).
    void ResetAll();
    // Every code's program-wide settings (TCodeChecker::ProgramWideValues), code after code,
    // each list led by its length; and back.
    std::vector<double> ProgramWideValues() const;
    void SetProgramWideValues(const std::vector<double>& values);
    // Puts another checker in place of code's (a test's fake); the old one goes.
    void Replace(int code, std::unique_ptr<TCodeChecker> checker);

private:
    // Slot 0 holds the neutral checker of the codes without one.
    static constexpr int kNeutral = 0;
    std::array<std::unique_ptr<TCodeChecker>, kCodes + 1> checkers_;
};

}  // namespace bw
