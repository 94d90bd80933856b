// Dialogs, message boxes and file choosers in the game's window: modal
// loops that draw with ImGui over the frozen picture.  Keys go through the
// dialog core (mnemonics, Tab, Enter, Escape); the mouse through ImGui; a
// gamepad moves the focus (d-pad), presses (A), cancels (B) and takes the
// default button (Start).  Before the window exists, SDL's own box shows
// a message, and standard error is the last resort.
//
// A loop draws a frame only when an input, a blinking caret or a change
// asks for one (sdl_dialog_pace.h), and paints only the part of the window
// where the frame differs from the one on screen (sdl_dialog_damage.h);
// between frames it sleeps until the next event.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <pthread.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include "../common/dlg_core.h"
#include "../common/dlg_files.h"
#include "../common/win_internal.h"
#include "../plat_dlg.h"
#include "sdl_dialog_pace.h"
#include "sdl_dlg_draw.h"
#include "sdl_internal.h"
#include "sdl_keymap.h"

namespace {

// A sleeping dialog still looks this often at the single-instance socket
// and, with a gamepad plugged in, at the gamepads (SDL reads them only when
// asked, so that the main loop can sleep).
constexpr uint64_t INSTANCE_POLL_MS = 250;
constexpr uint64_t PAD_POLL_MS = 30;

struct SdlDlg {
    bool platform_ready = false; // ImGui's SDL platform backend
    bool quit_pending = false;   // a quit came while a dialog was open
    int loops = 0;               // modal loops running (nested)
    DlgPace pace = {};           // when the next frame is drawn, for every loop
    uint64_t instance_checked = 0;
};

SdlDlg sdlg;

Uint32 box_kind(uint32_t flags)
{
    switch (flags & 0xF0) {
    case DLG_ICON_ERROR:
        return SDL_MESSAGEBOX_ERROR;
    case DLG_ICON_WARNING:
        return SDL_MESSAGEBOX_WARNING;
    default:
        return SDL_MESSAGEBOX_INFORMATION;
    }
}

// SDL shows its own box from a child process and waits for it, and its
// signal handlers turn SIGTERM and SIGINT into a quit event that nothing
// reads meanwhile: the program could not be ended while the box waited
// (a start-up error box nobody answers, under a session that is closing).
// While the box shows, those signals end the program as by default, and
// the box's process is made to end with it.
struct BoxSignals {
    struct sigaction term, intr;
};

volatile sig_atomic_t box_parent = 0; // the process that shows a box, 0 for none

void end_by_signal(int sig)
{
    signal(sig, SIG_DFL);
    raise(sig);
}

// In every child forked while a box is shown (SDL's box process): it ends
// when its parent does, and at once if the parent is already gone.
void box_child_follows_parent()
{
    if (!box_parent)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != pid_t(box_parent))
        _exit(1);
}

BoxSignals box_signals_begin()
{
    static bool registered = false;
    if (!registered)
        registered = pthread_atfork(nullptr, nullptr, box_child_follows_parent) == 0;
    box_parent = sig_atomic_t(getpid());
    BoxSignals old;
    struct sigaction end = {};
    end.sa_handler = end_by_signal;
    sigemptyset(&end.sa_mask);
    sigaction(SIGTERM, &end, &old.term);
    sigaction(SIGINT, &end, &old.intr);
    return old;
}

void box_signals_end(const BoxSignals &old)
{
    sigaction(SIGTERM, &old.term, nullptr);
    sigaction(SIGINT, &old.intr, nullptr);
    box_parent = 0;
}

// Before the window exists: SDL's own box, then standard error.
int system_box(const char *text, const char *caption, uint32_t flags)
{
    DlgBoxButtons b = dlgc_box_buttons(flags);
    SDL_MessageBoxButtonData buttons[3];
    std::string names[3];
    for (int i = 0; i < b.count; ++i) {
        names[i] = dlgc_to_utf8(dlgc_plain(dlgc_button_text(b.ids[i])));
        Uint32 f = (i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0) |
                   (b.ids[i] == b.escape_id ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0);
        buttons[i] = {f, b.ids[i], names[i].c_str()};
    }
    std::string t = dlgc_to_utf8(text ? text : ""), c = dlgc_to_utf8(caption ? caption : "");
    SDL_MessageBoxData box = {};
    box.flags = box_kind(flags);
    box.window = nullptr;
    box.title = c.c_str();
    box.message = t.c_str();
    box.numbuttons = b.count;
    box.buttons = buttons;
    int pressed = -1;
    BoxSignals old = box_signals_begin();
    int shown = SDL_ShowMessageBox(&box, &pressed);
    box_signals_end(old);
    if (shown != 0 || pressed < 0) {
        std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
        return b.escape_id;
    }
    return pressed;
}

// Before the window can draw a dialog, SDL's own box stands in for a
// message box, and dialogs and choosers cannot open.
bool window_ready() { return sdl_win.window && sdl_video_dialog_ready(); }

bool platform_frame()
{
    if (!sdlg.platform_ready)
        sdlg.platform_ready = ImGui_ImplSDL2_InitForSDLRenderer(sdl_win.window);
    if (!sdlg.platform_ready)
        return false;
    // The mouse position, the display size and the time.
    ImGui_ImplSDL2_NewFrame();
    // The position the game's own mouse events gave: ImGui's backend asks
    // for the global one, which SDL only refreshes on the device's own
    // motion, so a pointer moved by others (a remote desktop, xdotool)
    // would light no button.
    int x, y;
    SDL_GetMouseState(&x, &y);
    if (SDL_GetMouseFocus() == sdl_win.window)
        ImGui::GetIO().MousePos = ImVec2(float(x), float(y));
    return true;
}

// Starts one frame; false when the dialog cannot be drawn.
bool frame_begin(float dt)
{
    SDL_Rect picture;
    SDL_Renderer *r = sdl_video_dialog_begin(&picture);
    int w = 0, h = 0;
    if (!r || SDL_GetRendererOutputSize(r, &w, &h) != 0)
        return false;
    return dlgdraw_begin_frame(r, picture, w, h, dt, platform_frame);
}

// Ends the frame and paints what changed; true when something did.
bool frame_end()
{
    bool unknown = false;
    DamageBox box = dlgdraw_finish(&unknown);
    // Where the frame on the window is not known, the window is painted
    // whole once the dialogs have drawn on it.
    bool whole = sdlg.pace.whole || (unknown && sdl_video_dialog_drawn());
    if (!whole && box.empty())
        return false;
    SDL_Rect clip = {0, 0, 0, 0}, want = {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    bool part = sdl_video_dialog_prepare(whole, want, &clip);
    // All of it off the window: nothing to draw, but the frame counts as shown.
    DamageBox cut = clip.w > 0 && clip.h > 0 ? DamageBox{clip.x, clip.y, clip.x + clip.w, clip.y + clip.h}
                                             : DAMAGE_NONE;
    dlgdraw_render(sdl_win.renderer, part ? &cut : nullptr);
    sdl_video_dialog_show(part ? &clip : nullptr);
    return true;
}

// Draws a frame when one is due; false when the dialog cannot be drawn.
// `draw` lays out the frame between its start and its end.
template <typename Draw>
bool paced_frame(uint64_t *last, Draw draw)
{
    uint64_t now = SDL_GetTicks64();
    if (!dlgpace_due(sdlg.pace, now))
        return true;
    if (!frame_begin(float(now - *last) / 1000.0f))
        return false;
    *last = now;
    draw();
    bool changed = frame_end();
    // ImGui's own text field blinks its caret.
    dlgpace_drawn(&sdlg.pace, now, changed, ImGui::GetIO().WantTextInput);
    return true;
}

// Waits until an event comes or the next frame is due; false when none came.
bool next_event(SDL_Event *e)
{
    uint64_t now = SDL_GetTicks64();
    uint64_t cap = SDL_NumJoysticks() > 0 ? PAD_POLL_MS : INSTANCE_POLL_MS;
    SDL_GameControllerUpdate();
    if (SDL_WaitEventTimeout(e, int(dlgpace_wait_ms(sdlg.pace, now, cap))) == 1)
        return true;
    now = SDL_GetTicks64();
    if (now >= sdlg.instance_checked + INSTANCE_POLL_MS) {
        // Started again meanwhile: the game comes to the front, dialog and all.
        sdlg.instance_checked = now;
        if (sdl_instance_poll())
            sdl_raise_window();
    }
    return false;
}

// A window event that asks for the window to be painted again.
bool is_exposure(const SDL_Event &e)
{
    return e.type == SDL_WINDOWEVENT &&
           (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

bool is_input(const SDL_Event &e)
{
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return true;
    default:
        return false;
    }
}

// Every event's part in the pacing: an input asks for a frame, an
// exposure for a whole one.
void pace_event(const SDL_Event &e)
{
    if (is_exposure(e))
        dlgpace_expose(&sdlg.pace, SDL_GetTicks64());
    else if (is_input(e))
        dlgpace_input(&sdlg.pace, SDL_GetTicks64());
}

// The game's own key that works in dialogs too (the sound switch).
bool shortcut_key(const SDL_KeyboardEvent &k)
{
    return dlg_shortcut(sdl_vk_from_key(k.keysym.sym, k.keysym.scancode, k.keysym.mod), k.repeat != 0);
}

// One key for the dialog core.
void dialog_key(DlgOpenDialog *d, const SDL_KeyboardEvent &k)
{
    bool shift = (k.keysym.mod & KMOD_SHIFT) != 0, alt = (k.keysym.mod & KMOD_ALT) != 0;
    // clang-format off
    static const struct {
        SDL_Keycode sym;
        DlgKey key;
    } keys[] = {
        {SDLK_TAB, DLGK_TAB},       {SDLK_RETURN, DLGK_ENTER},  {SDLK_KP_ENTER, DLGK_ENTER}, {SDLK_ESCAPE, DLGK_ESCAPE},
        {SDLK_SPACE, DLGK_SPACE},   {SDLK_UP, DLGK_UP},         {SDLK_DOWN, DLGK_DOWN},      {SDLK_LEFT, DLGK_LEFT},
        {SDLK_RIGHT, DLGK_RIGHT},   {SDLK_BACKSPACE, DLGK_BACKSPACE}, {SDLK_PAGEUP, DLGK_PAGE_UP}, {SDLK_PAGEDOWN, DLGK_PAGE_DOWN},
    };
    // clang-format on
    // A focused text view scrolls with the arrows and the page keys.
    if (d->focus >= 0 && d->ctls[size_t(d->focus)].def->kind == DLG_TEXTVIEW) {
        const void *view = &d->ctls[size_t(d->focus)];
        float page = float(d->ctls[size_t(d->focus)].def->h) / 8.0f;
        switch (k.keysym.sym) {
        case SDLK_UP:
            return dlgdraw_scroll(view, -1);
        case SDLK_DOWN:
            return dlgdraw_scroll(view, 1);
        case SDLK_PAGEUP:
            return dlgdraw_scroll(view, -page);
        case SDLK_PAGEDOWN:
            return dlgdraw_scroll(view, page);
        default:
            break;
        }
    }
    for (const auto &m : keys)
        if (k.keysym.sym == m.sym) {
            if (m.key == DLGK_SPACE && d->focus >= 0 &&
                (d->ctls[size_t(d->focus)].def->kind == DLG_EDIT || d->ctls[size_t(d->focus)].def->kind == DLG_NUMBER))
                return; // typed as text
            dlgc_key(d, m.key, 0, shift, alt);
            return;
        }
    // Letters and digits: with Alt a mnemonic; alone, the text input
    // types them into a field, or they are mnemonics outside one.
    SDL_Keycode s = k.keysym.sym;
    bool letter = (s >= SDLK_a && s <= SDLK_z) || (s >= SDLK_0 && s <= SDLK_9);
    if (!letter)
        return;
    bool in_field = d->focus >= 0 && (d->ctls[size_t(d->focus)].def->kind == DLG_EDIT ||
                                      d->ctls[size_t(d->focus)].def->kind == DLG_NUMBER);
    if (alt || !in_field)
        dlgc_key(d, DLGK_CHAR, char(s), shift, true);
}

void dialog_text(DlgOpenDialog *d, const char *utf8)
{
    bool in_field = d->focus >= 0 && (d->ctls[size_t(d->focus)].def->kind == DLG_EDIT ||
                                      d->ctls[size_t(d->focus)].def->kind == DLG_NUMBER);
    if (!in_field || (SDL_GetModState() & KMOD_ALT))
        return;
    for (char c : dlgc_from_utf8(utf8))
        dlgc_type_char(d, c);
}

void dialog_pad(DlgOpenDialog *d, Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        dlgc_key(d, DLGK_TAB, 0, false, false);
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        dlgc_key(d, DLGK_TAB, 0, true, false);
        break;
    case SDL_CONTROLLER_BUTTON_A:
        if (d->focus >= 0 && d->ctls[size_t(d->focus)].def->kind != DLG_EDIT &&
            d->ctls[size_t(d->focus)].def->kind != DLG_NUMBER)
            dlgc_key(d, DLGK_SPACE, 0, false, false);
        else
            dlgc_key(d, DLGK_ENTER, 0, false, false);
        break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
        dlgc_key(d, DLGK_ESCAPE, 0, false, false);
        break;
    case SDL_CONTROLLER_BUTTON_START:
        dlgc_key(d, DLGK_ENTER, 0, false, false);
        break;
    default:
        break;
    }
}

void apply_mouse(DlgOpenDialog *d, const DlgDrawInput &in)
{
    if (in.pressed_id)
        dlgc_press(d, in.pressed_id);
    if (in.focus_id)
        dlg_set_focus(in.focus_id, false);
    if (in.spin_id) {
        for (size_t i = 1; i < d->ctls.size(); ++i)
            if (d->ctls[i].def->id == in.spin_id) {
                dlg_set_focus(d->ctls[i - 1].def->id, false);
                dlgc_key(d, in.spin_delta > 0 ? DLGK_UP : DLGK_DOWN, 0, false, false);
            }
    }
}

void loop_begin()
{
    uint64_t now = SDL_GetTicks64();
    if (sdlg.loops++ == 0) {
        SDL_StartTextInput();
        // What the window showed of an earlier dialog layer is gone.
        dlgdraw_forget_shown();
        dlgpace_start(&sdlg.pace, now, !sdl_video_dialog_open());
        sdlg.instance_checked = now;
    } else {
        dlgpace_input(&sdlg.pace, now); // a box over a dialog: its opening frames
    }
}

void loop_end()
{
    if (--sdlg.loops > 0)
        dlgpace_input(&sdlg.pace, SDL_GetTicks64()); // the dialog under it shows again
    if (sdlg.loops == 0) {
        SDL_StopTextInput();
        sdl_video_dialog_end();
        if (sdlg.quit_pending) {
            // The player closed the window while the dialog was open: the
            // game hears it now.
            sdlg.quit_pending = false;
            win_post_message(WM_CLOSE, 0, 0);
        }
    }
}

bool is_quit(const SDL_Event &e)
{
    return e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
}

// A pad plugged in or out while a dialog waits: SDL says so only once, so
// the pads are updated here as the main loop would, and the screen takes
// the new pad when the dialog ends.
bool pad_device_event(const SDL_Event &e)
{
    if (e.type == SDL_CONTROLLERDEVICEADDED)
        sdl_joy_added(e.cdevice.which);
    else if (e.type == SDL_CONTROLLERDEVICEREMOVED)
        sdl_joy_removed(e.cdevice.which);
    else
        return false;
    return true;
}

} // namespace

int dlg_run(const DlgTemplate *t, DlgProc proc)
{
    if (!t || (t->count > 0 && !t->controls) || !window_ready())
        return -1;
    DlgOpenDialog *d = dlgc_open(t, proc);
    loop_begin();
    uint64_t last = SDL_GetTicks64();
    bool drawn = false;
    while (!d->ended) {
        DlgDrawInput in = {0, 0, 0, 0};
        bool can = paced_frame(&last, [&in]() {
            std::string typed;
            DlgDrawChooser answer;
            in = dlgdraw_all(vid_internal_palette(), dlgf_current(), dlgf_current_depth(), &typed, &answer, false);
        });
        if (!can) {
            // No way to draw it: say no, as a dialog that could not open.
            if (!drawn) {
                dlgc_press(d, DLG_ID_CANCEL);
                if (!d->ended)
                    dlg_end(-1);
            }
            break;
        }
        drawn = true;
        apply_mouse(d, in);
        if (d->ended)
            break;
        if (in.pressed_id || in.focus_id || in.spin_id)
            dlgpace_input(&sdlg.pace, SDL_GetTicks64()); // the dialog may show it otherwise
        SDL_Event e;
        if (!next_event(&e))
            continue;
        do {
            if (sdl_wake_taken(e))
                continue; // a ticker's wake for the main loop
            pace_event(e);
            if (pad_device_event(e)) {
                // nothing of the dialog's
            } else if (is_quit(e)) {
                sdlg.quit_pending = true;
                dlgc_key(d, DLGK_ESCAPE, 0, false, false);
            } else if (e.type == SDL_KEYDOWN) {
                if (!shortcut_key(e.key))
                    dialog_key(d, e.key);
            } else if (e.type == SDL_TEXTINPUT) {
                dialog_text(d, e.text.text);
            } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                dialog_pad(d, e.cbutton.button);
            } else if (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                       e.type == SDL_MOUSEWHEEL) {
                ImGui_ImplSDL2_ProcessEvent(&e);
            }
            if (d->ended)
                break;
        } while (SDL_PollEvent(&e));
    }
    int r = dlgc_close();
    loop_end();
    return r;
}

int dlg_message_box(const char *text, const char *caption, uint32_t flags)
{
    if (!window_ready())
        return system_box(text, caption, flags);
    int r = dlgc_message_box(text, caption, flags);
    return r;
}

namespace {

bool run_chooser(bool save, char *path, int capacity, const char *filter, const char *default_ext, const char *caption)
{
    if (!path || capacity <= 0 || !window_ready())
        return false;
    DlgChooser ch;
    dlgf_open(&ch, save, path, filter, default_ext, caption);
    loop_begin();
    dlgdraw_release_keys();
    bool chosen = false, done = false, focus = true;
    uint64_t last = SDL_GetTicks64();
    ImGuiIO *io = nullptr;
    while (!done) {
        std::string typed;
        DlgDrawChooser a = DLGDRAW_WAITING;
        bool can = paced_frame(&last, [&]() {
            io = &ImGui::GetIO();
            io->ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
            dlgdraw_all(vid_internal_palette(), &ch, ch.depth, &typed, &a, focus);
            focus = false;
        });
        if (!can)
            break;
        if (a == DLGDRAW_CANCEL) {
            done = true;
        } else if (a == DLGDRAW_CHOOSE || a == DLGDRAW_OPEN_ENTRY) {
            std::string full;
            DlgfOutcome o = a == DLGDRAW_OPEN_ENTRY ? dlgf_open_entry(&ch, typed, size_t(capacity), &full)
                                                    : dlgf_confirm(&ch, size_t(capacity), &full);
            if (o == DLGF_OVERWRITE) {
                std::string name = full.substr(full.rfind('/') + 1);
                std::string q = dlgc_from_utf8(name) + " " + dlgc_word(DLGW_OVERWRITE);
                o = dlg_message_box(q.c_str(), caption ? caption : "", DLG_YESNO | DLG_ICON_WARNING) == DLG_ID_YES
                        ? DLGF_CHOSEN
                        : DLGF_FOLDER;
            } else if (o == DLGF_NOT_FOUND || o == DLGF_INVALID) {
                std::string m = dlgc_from_utf8(typed) + "\n" + dlgc_word(DLGW_NOT_FOUND);
                dlg_message_box(m.c_str(), caption ? caption : "", DLG_OK | DLG_ICON_WARNING);
            }
            if (o == DLGF_CHOSEN) {
                std::memcpy(path, full.c_str(), full.size() + 1);
                dlgf_accept(full);
                chosen = done = true;
            }
            focus = true;
            dlgpace_input(&sdlg.pace, SDL_GetTicks64()); // another folder, or the name's field again
        }
        if (done)
            break;
        SDL_Event e;
        if (!next_event(&e))
            continue;
        do {
            if (sdl_wake_taken(e))
                continue; // a ticker's wake for the main loop
            pace_event(e);
            if (e.type == SDL_CONTROLLERAXISMOTION)
                dlgpace_input(&sdlg.pace, SDL_GetTicks64()); // ImGui steers with the stick
            if (is_quit(e)) {
                sdlg.quit_pending = true;
                done = true;
            } else if (e.type == SDL_KEYDOWN && shortcut_key(e.key)) {
                // the game's, not the chooser's
            } else if (!pad_device_event(e)) {
                ImGui_ImplSDL2_ProcessEvent(&e);
            }
        } while (SDL_PollEvent(&e));
    }
    if (io)
        io->ConfigFlags &= ~(ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad);
    dlgf_close(&ch);
    loop_end();
    return chosen;
}

} // namespace

bool dlg_file_open(char *path, int capacity, const char *filter, const char *default_ext, const char *caption)
{
    return run_chooser(false, path, capacity, filter, default_ext, caption);
}

bool dlg_file_save(char *path, int capacity, const char *filter, const char *default_ext, const char *caption)
{
    return run_chooser(true, path, capacity, filter, default_ext, caption);
}
