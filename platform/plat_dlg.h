// Message boxes.  The modal dialogs of the editor and the settings, and the
// open / save file choosers, join this header when their screens are built;
// the backends draw them in the window over the frozen game picture.
#pragma once
#include <cstdint>

enum : uint32_t {
    DLG_OK = 0x00,
    DLG_YESNO = 0x04,
    DLG_ICON_ERROR = 0x10,
    DLG_ICON_QUESTION = 0x20,
    DLG_ICON_WARNING = 0x30,
};

enum : int {
    DLG_ID_OK = 1,
    DLG_ID_CANCEL = 2,
    DLG_ID_YES = 6,
    DLG_ID_NO = 7,
};

// Shows a modal message box; returns the button pressed.
int dlg_message_box(const char *text, const char *caption, uint32_t flags);
