#pragma once

// The one window and its OpenGL 2.1 context. Main thread only.

/// Opens the window, or ends the process with a message that says what is missing.
void openWindow(int width, int height);
void closeWindow();

/// Delivers the input that has arrived and follows a resize.
void pollWindowEvents();
/// The user pressed Escape or closed the window.
bool isWindowCloseRequested();
void swapWindowBuffers();
/// In hertz, of the fastest display; 0 when none reports one.
int getDisplayRefreshRate();

int ofGetWidth();
int ofGetHeight();
void ofHideCursor();
void ofShowCursor();
