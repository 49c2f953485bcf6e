#pragma once
// Small steps the bending and tension pages share when they read their texts.
#include <string>

namespace bw {

class TDialog;
class TFrameModel;

// The text's value; false after the reading's message, the focus then on control id with
// its text selected.
bool ReadPageReal(TDialog& page, int id, const std::string& text, double& out);
bool ReadPageInteger(TDialog& page, int id, const std::string& text, int& out);
// L becomes the entry's length in the deflection unit, so that a spacing can be
// typed as a fraction of the member. The caller's scope frees it.
void UseDeflectionLength(const TFrameModel& model, int entry);

}  // namespace bw
