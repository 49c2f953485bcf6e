#pragma once
// String-list numbers of the model's texts (resources/strings/model.txt).

namespace bw::ModelText {

constexpr int kLabelLists = 392;
constexpr int kLabelTooLong = 4;  // "Label must be no longer than ^0 characters long"

}  // namespace bw::ModelText
