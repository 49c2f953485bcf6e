#pragma once
#include "platform/Service.h"

namespace plat {

// Key codes as the program names them (the usual virtual-key numbers).
namespace Key {
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;  // Alt
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Add = 0x6B;       // the numeric keypad's plus
constexpr int Subtract = 0x6D;  // the numeric keypad's minus
constexpr int F7 = 0x76;
constexpr int F9 = 0x78;
}  // namespace Key

class KeyState {
public:
    virtual ~KeyState() = default;
    // True while the key is held down.
    virtual bool IsDown(int keyCode) const = 0;
};

template <>
KeyState& ServiceSlot<KeyState>::Fallback();

inline KeyState& CurrentKeyState() { return ServiceSlot<KeyState>::Get(); }

// True while Shift (Control) is held down, read at the moment of the call.
inline bool IsShiftDown() { return CurrentKeyState().IsDown(Key::Shift); }
inline bool IsControlDown() { return CurrentKeyState().IsDown(Key::Control); }

}  // namespace plat
