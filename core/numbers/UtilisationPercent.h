#pragma once
// The percentage a check records when its ratio is no finite number (an action at or
// beyond the elastic buckling load, a capacity of 0): the largest a design record's 16-bit
// value holds. Finite ratios stay below it, so that the log, the sheets, the plot and Find
// can name such a check as a failure rather than show it as a number.
namespace bw {

constexpr int kMaxUtilisationPercent = 32767;

constexpr bool IsUnworkedPercent(int percent) { return percent >= kMaxUtilisationPercent; }

}  // namespace bw
