// The game's entry point.
#include "../../app/app.h"
#include "sdl_internal.h"

int main()
{
    int code = app_main();
    sdl_shutdown();
    return code;
}
