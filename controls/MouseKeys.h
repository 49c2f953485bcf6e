#pragma once
// The keys held at a mouse press, as the key flags of a mouse message carry them.
namespace bw {

constexpr int kMouseShift = 0x04;
constexpr int kMouseControl = 0x08;

}  // namespace bw
