#pragma once

// The serial controller sends three bytes for each key event: the key, its state and the terminator.

inline constexpr int PACKET_TERMINATOR = 32;

enum class ControllerKey { Left = 10, Right = 9, Up = 2, Down = 3, Center = 8 };
enum class ControllerKeyState { Released = 0, Pressed = 1 };

/// Empty for an unknown code.
inline const char* nameOf(ControllerKey key) {
    switch (key) {
        case ControllerKey::Left: return "LEFT";
        case ControllerKey::Right: return "RIGHT";
        case ControllerKey::Up: return "UP";
        case ControllerKey::Down: return "DOWN";
        case ControllerKey::Center: return "CENTER";
    }
    return "";
}

inline const char* nameOf(ControllerKeyState state) {
    switch (state) {
        case ControllerKeyState::Released: return "RELEASED";
        case ControllerKeyState::Pressed: return "PRESSED";
    }
    return "";
}
