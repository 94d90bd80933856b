// The SDL window: full screen on the desktop's own mode with the 800 x 600
// picture scaled and letter-boxed, or an 800 x 600 window (Alt+Enter); the
// activation the game sees; the single-instance check; the backend hooks
// that belong to the window.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "../common/backend.h"
#include "../plat_res.h"
#include "../plat_win.h"
#include "sdl_instance.h"
#include "sdl_internal.h"

SdlWindow sdl_win;

namespace {

constexpr int GAME_W = 800, GAME_H = 600;
constexpr int ICON_RESOURCE = 183;
// Half the picture: smaller, its text and tiles could no longer be read.
constexpr int MIN_W = GAME_W / 2, MIN_H = GAME_H / 2;

void set_icon()
{
    const uint8_t *data;
    uint32_t size;
    if (!res_find("ICON", ICON_RESOURCE, &data, &size))
        return;
    SDL_RWops *rw = SDL_RWFromConstMem(data, int(size));
    SDL_Surface *icon = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    if (!icon)
        return; // a window without an icon is no reason to stop
    SDL_SetWindowIcon(sdl_win.window, icon);
    SDL_FreeSurface(icon);
}

// SDL talks to the session bus (screen saver, input methods).  With no
// session bus, libdbus would start one of its own through X11 autolaunch:
// a daemon that outlives the game.  The bus that is there is used; where
// there is none, none is started.
void keep_dbus_from_starting()
{
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    std::string bus = runtime && *runtime == '/' ? std::string(runtime) + "/bus" : "";
    if (!bus.empty() && stat(bus.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + bus).c_str(), 1);
    else
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1); // an address libdbus refuses, starting nothing
}

// X's input method reads the locale's compose table (nearly 6,000 lines for
// a UTF-8 locale) each time the display opens: half of SDL's start, paid
// before the window can show.  Xlib keeps a parsed copy in a folder named
// by XCOMPOSECACHE and maps it on later starts; the copy goes into the
// game's private runtime folder, so it lasts for the session and leaves
// nothing on disk.  A cache the player chose is kept; Xlib itself refuses
// a folder that is not the player's own, and caches nothing for root.
void use_compose_cache()
{
    const char *chosen = std::getenv("XCOMPOSECACHE");
    if ((chosen && *chosen) || !sdl_win.instance_folder[0])
        return;
    std::string folder = std::string(sdl_win.instance_folder) + "/compose";
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return;
    struct stat st;
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return;
    setenv("XCOMPOSECACHE", folder.c_str(), 1);
}

void release_window()
{
    sdl_video_release();
    if (sdl_win.window)
        SDL_DestroyWindow(sdl_win.window);
    sdl_win.window = nullptr;
}

} // namespace

bool sdl_video_init()
{
    static bool tried = false;
    if (sdl_win.video_ready || tried)
        return sdl_win.video_ready;
    tried = true;
    // The backend updates the gamepads itself when it pumps, so that SDL
    // can sleep in its waits instead of polling every millisecond.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    keep_dbus_from_starting();
    use_compose_cache();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "sandmere: cannot open the display: %s\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing, and the
    // game would run unseen until killed.  A driver chosen on purpose (tests
    // do) is taken as it is.
    const char *chosen = SDL_getenv("SDL_VIDEODRIVER");
    const char *driver = SDL_GetCurrentVideoDriver();
    if ((!chosen || !*chosen) && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        const char *display = SDL_getenv("DISPLAY");
        std::fprintf(stderr, "sandmere: cannot open the display (%s)\n",
                     display && *display ? "the X server refused the connection" : "DISPLAY is not set");
        SDL_Quit();
        return false;
    }
    sdl_events_init();
    sdl_win.video_ready = true;
    return true;
}

// Not an atexit handler: when the display goes away, Xlib ends the program
// from inside, and SDL would then wait on the dead connection for ever.
// SDL's audio is left to the end of the process: ending it waits for its
// audio thread's drain and for ALSA's device watcher (see sdl_audio.cpp),
// and the game has silenced and released its sounds already.
void sdl_shutdown()
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_TIMER))
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    sdl_win.video_ready = false;
}

void win_show()
{
    if (sdl_win.window) {
        SDL_ShowWindow(sdl_win.window);
        return;
    }
    if (!sdl_video_init())
        return;
    SDL_DisplayMode mode;
    sdl_win.refresh_hz = SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    // The window is made as large as the screen: a window manager makes it
    // full screen anyway, and without one (bare Xvfb) nobody would, while
    // SDL would still take it for screen-sized.  Hidden until the renderer
    // is made: an OpenGL renderer may build the window again, and nobody
    // should see the first one come and go.
    SDL_Rect screen = {0, 0, GAME_W, GAME_H};
    SDL_GetDisplayBounds(0, &screen);
    sdl_win.window = SDL_CreateWindow("Sandmere", screen.x, screen.y, screen.w, screen.h,
                                      SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (sdl_win.window)
        SDL_SetWindowMinimumSize(sdl_win.window, MIN_W, MIN_H);
    if (!sdl_win.window || !sdl_video_start()) {
        std::fprintf(stderr, "sandmere: cannot create the window: %s\n", SDL_GetError());
        release_window();
        return;
    }
    sdl_win.fullscreen = true;
    sdl_win.window_manager = sdl_x11_window_manager(sdl_win.window);
    if (!sdl_win.window_manager) {
        // Nobody acts on a full-screen request without a window manager,
        // and SDL would wait at showing for a resize that never comes; the
        // window already covers the screen, which is all full screen is here.
        SDL_SetWindowFullscreen(sdl_win.window, 0);
    }
    set_icon();
    SDL_StopTextInput(); // keys only: no input method popping up over the game
    SDL_ShowWindow(sdl_win.window);
    sdl_video_redraw(false); // black until the first frame
    // After the window is up: looking for gamepads takes a while.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "sandmere: gamepads unavailable: %s\n", SDL_GetError());
    sdl_joy_open_all();
    // Some window managers (and Xvfb without one) send no focus event:
    // a window that is shown counts as active.
    sdl_set_active(true);
}

int win_screen_width()
{
    SDL_DisplayMode mode;
    return sdl_video_init() && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.w : GAME_W;
}

int win_screen_height()
{
    SDL_DisplayMode mode;
    return sdl_video_init() && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : GAME_H;
}

// An ordinary user cannot raise a process's priority on Linux; the request
// is kept so the rest of the backend could act on it.
void win_set_priority(bool high) { sdl_win.priority_high = high; }

bool win_raise_existing()
{
    char folder[512];
    if (!inst_folder_for(std::getenv("XDG_RUNTIME_DIR"), unsigned(getuid()), folder, sizeof folder))
        return false;
    switch (inst_claim(folder)) {
    case INST_RUNNING:
        // The player started it again and sees nothing new: say why.
        std::fprintf(stderr, "sandmere: a copy is already running; it was brought to the front\n");
        return true;
    case INST_FIRST:
        std::atexit(inst_release);
        std::snprintf(sdl_win.instance_folder, sizeof sdl_win.instance_folder, "%s", folder);
        return false;
    case INST_UNCHECKED:
        break;
    }
    std::fprintf(stderr, "sandmere: cannot check for a running copy in %s; starting anyway\n", folder);
    return false;
}

bool sdl_instance_poll() { return inst_poll(); }

int sdl_instance_fd() { return inst_listen_fd(); }

void sdl_raise_window()
{
    if (!sdl_win.window)
        return;
    if (SDL_GetWindowFlags(sdl_win.window) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(sdl_win.window);
    SDL_RaiseWindow(sdl_win.window);
}

void sdl_toggle_fullscreen()
{
    if (!sdl_win.window)
        return;
    if (sdl_win.fullscreen) {
        if (sdl_win.window_manager && SDL_SetWindowFullscreen(sdl_win.window, 0) != 0)
            return;
        SDL_SetWindowSize(sdl_win.window, GAME_W, GAME_H);
        SDL_SetWindowPosition(sdl_win.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        sdl_win.fullscreen = false;
    } else {
        // Screen-sized first, for the same reason as at creation.
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl_win.window), &screen) == 0) {
            SDL_SetWindowPosition(sdl_win.window, screen.x, screen.y);
            SDL_SetWindowSize(sdl_win.window, screen.w, screen.h);
        }
        if (sdl_win.window_manager && SDL_SetWindowFullscreen(sdl_win.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            return;
        sdl_win.fullscreen = true;
    }
    sdl_mouse_reconfine();
    sdl_video_redraw(false);
}

void sdl_set_active(bool active)
{
    if (active == sdl_win.active)
        return;
    sdl_win.active = active;
    win_post_message(WM_ACTIVATEAPP, active ? 1 : 0, 0);
}

bool sdl_keep_minimum_size()
{
    if (!sdl_win.window || sdl_win.fullscreen)
        return false;
    int w, h;
    SDL_GetWindowSize(sdl_win.window, &w, &h);
    if (w >= MIN_W && h >= MIN_H)
        return false;
    SDL_SetWindowSize(sdl_win.window, w < MIN_W ? MIN_W : w, h < MIN_H ? MIN_H : h);
    return true;
}

void sdl_reclaim_focus(bool by_click)
{
    if (!sdl_win.window || sdl_win.active)
        return;
    // Under a window manager it hands out focus itself (a click activates,
    // merely passing over does not); on a bare X server nobody would, and
    // the window would stay inactive for good.
    if (sdl_win.window_manager && !by_click)
        return;
    if (!sdl_win.window_manager)
        SDL_SetWindowInputFocus(sdl_win.window);
    sdl_set_active(true);
}

void be_window_destroyed()
{
    release_window();
    sdl_win.active = false;
}

// The display exists once the window and its renderer do; the other steps
// and the off-screen surfaces are plain memory.
bool be_video_step_ok(int step) { return step != 0 || sdl_video_ready(); }
bool be_video_surface_ok(int, int) { return true; }
bool be_resource_hidden(const char *, int) { return false; }
const char *be_config_dir() { return nullptr; }
