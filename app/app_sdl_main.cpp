// The game's entry point on the SDL backend (the harness has its own).
#include "../platform/sdl/sdl_internal.h"
#include "app.h"

int main()
{
    int code = app_main();
    sdl_shutdown();
    return code;
}
