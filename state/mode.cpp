// The screen mode, the handler slots and the screens' entries.
#include "mode.h"

int32_t screen_mode = MODE_MAIN_MENU;

ModeSlots mode_slots[MODE_COUNT];
InputSlots mode_input_slots;
bool (*mode_default_renderer)() = nullptr;
ModeEnter mode_entries[MODE_COUNT];

bool mode_enter(int32_t mode, int32_t arg)
{
    if (mode < 0 || mode >= MODE_COUNT || !mode_entries[mode])
        return false;
    return mode_entries[mode](arg);
}
