// Which way frames reach the window.  An 800 x 600 picture of 256 colours
// needs no GPU: where the machine has none (a virtual X server, a VM, a
// remote desktop) an OpenGL renderer would run on Mesa's software
// rasterizer, which costs a hundred megabytes and most of a core to move a
// pointer.  So the accelerated renderer is taken only where a GPU is there
// to use, and everything else gets the light path: the window's own
// surface, scaled by us.
//
// SANDMERE_RENDERER=light or =gpu forces a path; SDL's own
// SDL_RENDER_DRIVER hint is honoured too ("software" means the light path).
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>
#include "sdl_internal.h"

namespace {

// A render node the user may open: the sign of a GPU with a driver.
bool render_node_usable()
{
    DIR *dir = opendir("/dev/dri");
    if (!dir)
        return false;
    bool usable = false;
    while (struct dirent *e = readdir(dir)) {
        if (std::strncmp(e->d_name, "renderD", 7) != 0)
            continue;
        char path[300];
        std::snprintf(path, sizeof path, "/dev/dri/%s", e->d_name);
        int fd = open(path, O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd >= 0) {
            close(fd);
            usable = true;
            break;
        }
    }
    closedir(dir);
    return usable;
}

// An X server that hands out direct rendering (DRI2 or DRI3); Xvfb and most
// remote servers do not, and OpenGL on them is software however the
// machine is built.  SDL has already loaded Xlib; we borrow it rather than
// link it.
bool x_server_renders(SDL_Window *window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    void *xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return false;
    using QueryExtension = int (*)(Display *, const char *, int *, int *, int *);
    auto query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
    int op, ev, err;
    bool renders = query && (query(info.info.x11.display, "DRI3", &op, &ev, &err) ||
                             query(info.info.x11.display, "DRI2", &op, &ev, &err));
    dlclose(xlib);
    return renders;
#else
    (void)window;
    return false;
#endif
}

// An EWMH window manager marks the root window with a check window.
bool x_window_manager(SDL_Window *window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    void *xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib)
        return true;
    using InternAtom = Atom (*)(Display *, const char *, Bool);
    using GetProperty = int (*)(Display *, Window, Atom, long, long, Bool, Atom, Atom *, int *, unsigned long *,
                                unsigned long *, unsigned char **);
    using Free = int (*)(void *);
    auto intern = reinterpret_cast<InternAtom>(dlsym(xlib, "XInternAtom"));
    auto get = reinterpret_cast<GetProperty>(dlsym(xlib, "XGetWindowProperty"));
    auto release = reinterpret_cast<Free>(dlsym(xlib, "XFree"));
    bool found = true;
    if (intern && get && release) {
        Display *d = info.info.x11.display;
        Atom check = intern(d, "_NET_SUPPORTING_WM_CHECK", True);
        found = false;
        if (check != None) {
            Atom type;
            int format;
            unsigned long count, after;
            unsigned char *data = nullptr;
            if (get(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
                    Success &&
                data) {
                found = count == 1;
                release(data);
            }
        }
    }
    dlclose(xlib);
    return found;
#else
    (void)window;
    return true;
#endif
}

bool has_gpu(SDL_Window *window)
{
    const char *driver = SDL_GetCurrentVideoDriver();
    if (!driver || !render_node_usable())
        return false;
    if (std::strcmp(driver, "x11") == 0)
        return x_server_renders(window);
    return std::strcmp(driver, "wayland") == 0 || std::strcmp(driver, "kmsdrm") == 0;
}

} // namespace

SdlPath sdl_render_wanted(SDL_Window *window)
{
    if (const char *force = SDL_getenv("SANDMERE_RENDERER")) {
        if (std::strcmp(force, "light") == 0)
            return SDL_PATH_LIGHT;
        if (std::strcmp(force, "gpu") == 0)
            return SDL_PATH_GPU;
    }
    if (const char *hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER); hint && *hint)
        return std::strcmp(hint, "software") == 0 ? SDL_PATH_LIGHT : SDL_PATH_GPU;
    return has_gpu(window) ? SDL_PATH_GPU : SDL_PATH_LIGHT;
}

bool sdl_render_is_software_gl()
{
    SDL_RendererInfo info;
    if (!sdl_win.renderer || SDL_GetRendererInfo(sdl_win.renderer, &info) != 0)
        return false;
    if (std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char *(*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char *name = get ? reinterpret_cast<const char *>(get(0x1F01 /* GL_RENDERER */)) : nullptr;
    if (!name)
        return false;
    for (const char *soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, soft))
            return true;
    return false;
}

bool sdl_x11_window_manager(SDL_Window *window)
{
    const char *driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "x11") != 0 || x_window_manager(window);
}
