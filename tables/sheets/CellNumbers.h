#pragma once
// The numbers typed into the numeric cells of the sheets. A text is an expression in
// the column's display unit; sheets of one member or design entry may use L, its
// length in the display length unit. A text that is no number gives NaN, and the
// caller then stores nothing: a typo must never write back a rounded shown value.
#include <string>

namespace bw {

class TFrameModel;

// Empty text 0; otherwise the value of an expression that takes the whole text, NaN
// when there is none or it is not finite. With `withLength`, L (metres) is defined as
// a program variable for the evaluation only; the user's own assignments of L win.
double EvaluateCellText(const std::string& text, bool withLength, double lengthMetres);
// With L the entry's length for a design entry id other than 0 (a design member, or
// minus a member number); entry 0 reads without L.
double ReadEntryNumber(const TFrameModel& model, const std::string& text, int entry);
// ReadEntryNumber for member `member` when it is above 0, else without L.
double ReadCellNumber(const TFrameModel& model, const std::string& text, int member);
// The value of the text into `value`; false when it is no number (empty included).
bool ParseNumberText(const std::string& text, double& value);
// Why the text last read above was no number: the evaluator's message of its error, or
// "The number entered does not make sense" where it has none (trailing characters, a
// value that is not finite).
std::string NotANumberText();

}  // namespace bw
