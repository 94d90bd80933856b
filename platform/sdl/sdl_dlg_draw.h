// Drawing the dialog layer with Dear ImGui into an SDL renderer: the open
// dialogs (innermost on top) and a file chooser, over the game's picture.
// Used by the SDL backend in the window and by the headless backend for
// its screenshots (into an off-screen software renderer), so both show the
// same dialog.
#pragma once
#include <SDL.h>
#include <string>
#include <vector>
#include "../common/dlg_files.h"
#include "../plat_vid.h"
#include "sdl_dialog_damage.h"

// Dialog units in pixels of the 800 x 600 picture: the classic 8-point
// dialog font's quarter letter across and eighth line down.
constexpr float DLGDRAW_DU_X = 1.5f, DLGDRAW_DU_Y = 1.625f;
constexpr float DLGDRAW_FONT_PX = 12.0f; // DejaVu Sans, in picture pixels
constexpr float DLGDRAW_TITLE_PX = 18.0f;

// Sets up ImGui for the renderer (its font at the picture's scale); again
// whenever the renderer or the scale changes.  platform_frame, when given,
// runs the platform backend's part of the new frame (the mouse, the keys).
// False when it cannot.
bool dlgdraw_begin_frame(SDL_Renderer *r, const SDL_Rect &picture, int output_w, int output_h, float dt,
                         bool (*platform_frame)() = nullptr);
// What the player did with the mouse in this frame.
struct DlgDrawInput {
    int pressed_id; // a button, check box or radio button clicked, 0 none
    int focus_id;   // an edit field clicked, 0 none
    int spin_id;    // a spin control's arrow: the spin's id
    int spin_delta; // +1 up, -1 down
};
// Draws the open dialogs of levels from..to-1 (0 the outermost); only the
// innermost open dialog takes the mouse.
DlgDrawInput dlgdraw_dialogs(const VidColour *palette, int from, int to, bool to_front = false);
// The chooser's answer in this frame: Open or Save pressed, or Enter in the
// name field (dlgf_confirm); an entry of the list opened; or cancelled.
enum DlgDrawChooser { DLGDRAW_WAITING, DLGDRAW_CHOOSE, DLGDRAW_OPEN_ENTRY, DLGDRAW_CANCEL };
// Draws the file chooser (over the dialogs); *typed gets the name given or
// the entry opened.
DlgDrawChooser dlgdraw_chooser(DlgChooser *ch, const VidColour *palette, std::string *typed, bool take_focus,
                               bool live);
// Everything open: the dialogs, and a chooser opened over the first
// chooser_depth of them with any dialog it opened above it.  The innermost
// takes the mouse; *answer is the chooser's when it is the innermost.
DlgDrawInput dlgdraw_all(const VidColour *palette, DlgChooser *chooser, int chooser_depth, std::string *typed,
                         DlgDrawChooser *answer, bool take_focus);
// Ends the frame and draws all of it (the headless screenshots).
void dlgdraw_end_frame(SDL_Renderer *r);
// Forgets the keys ImGui holds as down: a key that closed a chooser is
// released while the game has the keyboard, so ImGui never hears it, and
// the next chooser would take it as held (Enter repeating: the chooser
// confirming itself at once).
void dlgdraw_release_keys();
// What of the open dialogs and chooser does not fit as they are drawn in
// this frame: a control's text wider or taller than its control (a
// button's inside its focus frame), running out of the dialog or onto a
// group box's frame; one line each, "DIALOG ID "TEXT": what".
std::vector<std::string> dlgdraw_misfits();
// Ends the frame without drawing it: the window rectangle where it differs
// from the frame drawn last (empty when it is the same picture).  *whole
// when that frame is unknown (none yet, another renderer, a new font): the
// rectangle is then everything the frame draws on, and the window must be
// drawn whole.
DamageBox dlgdraw_finish(bool *whole);
// Draws the frame dlgdraw_finish ended, only inside `clip` (window pixels)
// when one is given; it is then the frame drawn last.
void dlgdraw_render(SDL_Renderer *r, const DamageBox *clip);
// The window no longer shows the frame drawn last (it was painted over).
void dlgdraw_forget_shown();
// Scrolls a text view (a DlgCtlState) by lines; the drawing keeps it in range.
void dlgdraw_scroll(const void *control, float lines);
// Forgets ImGui's state (at exit, or when the renderer goes).
void dlgdraw_shutdown();
// The picture rectangle letter-boxed into an output of that size.
SDL_Rect dlgdraw_letterbox(int output_w, int output_h);

// Makes the headless backend's screenshots show the open dialogs drawn as
// in the window (sdl_dlg_offscreen.cpp).
void dlgdraw_install_headless_painter();
// dlgdraw_misfits for the headless backend's open dialogs, measured at the
// picture's own size and at 1.8 times it (a misfit there starts "at
// 1440x1080 "); false when nothing can be measured.
bool dlgdraw_headless_misfits(std::vector<std::string> *out);
