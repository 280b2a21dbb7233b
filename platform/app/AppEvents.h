#pragma once

#include <string>

#include "core/Events.h"

inline constexpr int OF_KEY_TAB = 9;
inline constexpr int OF_KEY_DEL = 127;
inline constexpr int OF_KEY_LEFT = 356;
inline constexpr int OF_KEY_UP = 357;
inline constexpr int OF_KEY_RIGHT = 358;
inline constexpr int OF_KEY_DOWN = 359;

struct ofEventArgs {};

struct ofKeyEventArgs {
    /// A character or one of the OF_KEY_ codes.
    int key = 0;
};

struct ofMouseEventArgs {
    enum class Type { Pressed = 0, Released = 2, Dragged = 3 };

    /// Window pixels.
    float x = 0;
    float y = 0;
    Type type = Type::Pressed;
    int button = 0;
    float scrollX = 0;
    float scrollY = 0;
};

/// All are fired on the main thread.
struct AppEvents {
    /// Once per frame, after the application's own update.
    ofEvent<ofEventArgs> update;
    ofEvent<ofMouseEventArgs> mousePressed;
    ofEvent<std::string> message;
};

AppEvents& ofEvents();

/// Fires the message event.
void ofSendMessage(const std::string& message);
