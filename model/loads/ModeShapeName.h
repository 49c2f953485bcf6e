#pragma once
// The model's dynamic cases are its mode shapes, named by number: what the case lists,
// the result sheets and the model file call mode shape k.
#include <string>

namespace bw {

// "Mode Shape" (list 256 item 28), a blank and the number.
std::string GetModeShapeName(int mode);

}  // namespace bw
