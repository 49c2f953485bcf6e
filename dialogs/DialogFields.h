#pragma once
// Field helpers shared by the program's dialogs.
#include <cstdint>
#include <string>

#include "model/records/StoredValues.h"

namespace bw {

class TDialog;

// A real for a dialog field: plain when it reads well so, else scientific.
std::string FieldReal(double value);

// Reads the integer field (an expression) and checks its range; false after the
// message, with the focus on the field.
bool ReadIntField(TDialog& dialog, int id, int minimum, int maximum, int32_t& out);

// Reads the real field; false after the message for a text that is no number.
bool ReadRealField(TDialog& dialog, int id, double& out);

// Reads the real field as a whole expression with a finite value ("5abc" is no 5); false
// after the message, with the focus on the field.
bool ReadFiniteField(TDialog& dialog, int id, double& out);

// The message for a text that is no number, or one beyond what a value can hold.
void WarnNotANumber();

// A value (internal units) for a field of the model that the model file cannot hold:
// true after the message naming the item and the field, with the focus on control id.
bool RefuseUnstorable(TDialog& dialog, int id, TStoredField field, int component, const std::string& item,
                      double value);

}  // namespace bw
