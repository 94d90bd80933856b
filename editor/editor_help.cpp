// The editor help window and its texts, one per language.
#include <cstring>
#include <string>
#include "../gfx/display.h"
#include "../platform/plat_dlg.h"
#include "../platform/plat_res.h"
#include "../text/catalogue.h"
#include "editor.h"

namespace {

// Text resources of English, Spanish, German and French.
const int help_text_ids[LANGUAGES] = {184, 263, 264, 265};
// Copies that end where the resource ends, whatever its last byte.
std::string help_texts[LANGUAGES];

constexpr int ID_HELP_TEXT = 1036;

// Both buttons end the dialog with the same result: there is nothing to choose, and editor_help
// drops what dlg_run returns.
void help_proc(int event, int id)
{
    if (event == DLG_EV_INIT) {
        dlg_set_text(ID_HELP_TEXT, editor_help_text(current_language()));
        dlg_set_focus(DLG_ID_OK, false);
        return;
    }
    if (event == DLG_EV_COMMAND && (id == DLG_ID_OK || id == DLG_ID_CANCEL))
        dlg_end(DLG_ID_OK);
}

} // namespace

bool editor_load_help_texts()
{
    // The first missing resource ends the load with false; texts copied before it stay in place.
    for (int i = 0; i < LANGUAGES; ++i) {
        const uint8_t *data = nullptr;
        uint32_t size = 0;
        if (!res_find("TXT", help_text_ids[i], &data, &size))
            return false;
        const char *text = reinterpret_cast<const char *>(data);
        // A zero byte inside the resource ends the text early; size is the upper limit when there
        // is none.
        help_texts[i].assign(text, strnlen(text, size));
    }
    return true;
}

const char *editor_help_text(int language)
{
    if (language < 0 || language >= LANGUAGES)
        return "";
    // The pointer belongs to the stored string, so loading the texts again can leave it dangling.
    return help_texts[language].c_str();
}

void editor_help()
{
    const DlgControl controls[] = {
        {ID_HELP_TEXT, DLG_TEXTVIEW, 7, 7, 231, 172, DLG_S_BORDER, 0, ""},
        {DLG_ID_OK, DLG_DEFBUTTON, 96, 186, 53, 17, 0, 0, "&OK"},
    };
    // The closing 2 is the number of entries in controls and must change with them.
    const DlgTemplate t = {"editor_help", editor_text(3), 245, 210, controls, 2};
    display_begin_dialog();
    dlg_run(&t, help_proc);
    display_end_dialog();
}
