/*
 * Holds the key reference as one block of plain text and draws it over a translucent box while it
 * is set visible.
 */
#include "Info/Info.h"

#include "graphics/BitmapText.h"

namespace ofx::lumarq {

namespace {

constexpr int TEXT_X = 10;
constexpr int TEXT_Y = 20;
constexpr ofColor BOX_COLOR{0, 0, 0, 100};
constexpr ofColor TEXT_COLOR{255, 255, 255, 200};

// A raw string, so line breaks and leading spaces reach the screen as typed. Nothing links these
// lines to the code that handles the keys, so a changed key has to be edited here as well.
constexpr std::string_view HELP_TEXT = R"(There are 4 modes:

 1. Presentation mode
 2. Texture mapping mode
  - Press "<" and ">" to select previous or next vertex
  - Press <SPACE> to play/pause the video
 3. Projection mapping mode
  - Press <,> and <.> to select previous or next surface
  - Press "<" and ">" to select previous or next vertex
  - Press <t> to add new Triangle surface
  - Press <q> to add new Quad surface
  - Press <r> to add a new ciRcle surface
  - Press <p> to toggle Perspective warping while quad surface selected
  - Press <g> to add new Grid surface
  - Press <[> and <]> to remove or add columns to selected grid surface
  - Press <{> and <}> to remove or add rows to selected grid surface
  - Press <+> and <-> to scale surface up and down
  - Press <9> and <0> to move selected surface one layer up or down
  - Press <l> to hide/show Layer panel
  - Press <BACKSPACE> to delete selection
  - Press <SPACE> to play/pause the video
  - Type  <new> to clear composition
  - Type  <ext> to exit to command line interface
  - Type  <rbt> to reboot
  - Type  <sdn> to shutdown
 4. Source selection mode

You can switch between the modes by using <1>, <2>, <3> and <4> keys on the keyboard.

Press <s> to save the composition
Press <z> to undo
Press <i> to hide this message)";
// Pins the text's length in bytes: an edit that adds or drops even one character stops the build
// until this number is changed too.
static_assert(HELP_TEXT.size() == 1258);

} // namespace

Info::Info() : helpText(HELP_TEXT) {}

void Info::draw() const {
    if (visible) ofDrawBitmapStringHighlight(helpText, TEXT_X, TEXT_Y, BOX_COLOR, TEXT_COLOR);
}

} // namespace ofx::lumarq
