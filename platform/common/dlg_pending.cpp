// Stand-ins for the dialog layer's calls until it is merged: no dialog can
// be shown and every file chooser is cancelled.
#include "../plat_dlg.h"

void dlg_set_language(int) {}
int dlg_run(const DlgTemplate *, DlgProc) { return -1; }
void dlg_end(int) {}
void dlg_set_text(int, const char *) {}
int dlg_get_text(int, char *out, int capacity)
{
    if (out && capacity > 0)
        out[0] = 0;
    return 0;
}
void dlg_set_check(int, bool) {}
bool dlg_get_check(int) { return false; }
void dlg_enable(int, bool) {}
void dlg_set_focus(int, bool) {}
bool dlg_file_open(char *, int, const char *, const char *, const char *) { return false; }
bool dlg_file_save(char *, int, const char *, const char *, const char *) { return false; }
