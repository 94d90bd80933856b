// Message boxes as dialog templates, so that they look like the game's
// dialogs and answer to the same keys.  Texts are in the game's own 8-bit
// encoding (Latin-1), as every text of the catalogue is.
#include <cstring>
#include <string>
#include <vector>
#include "dlg_core.h"

namespace {

// Dialog units per average letter of the dialog font, rounded up so that a
// line never runs past its box.
constexpr int DU_PER_CHAR = 5;
constexpr int LINE_DU = 10;
constexpr int BUTTON_W = 50, BUTTON_H = 14, BUTTON_GAP = 6;
constexpr int MARGIN = 10, ICON_DU = 24;
constexpr int WRAP_DU = 400; // the widest a box's text grows before it wraps

// clang-format off
const char *const BUTTON_TEXT[4][4] = {
    // OK, Cancel, Yes, No
    {"OK", "Cancel", "&Yes", "&No"},
    {"Aceptar", "Cancelar", "&S\xED" "", "&No"},
    {"OK", "Abbrechen", "&Ja", "&Nein"},
    {"OK", "Annuler", "&Oui", "&Non"},
};
// clang-format on

// clang-format off
const char *const WORDS[4][9] = {
    {"File &name:", "Files of &type:", "Look &in:", "&Open", "&Save", "Cancel",
     "already exists.\nDo you want to replace it?", "(parent folder)", "File not found."},
    {"&Nombre:", "&Tipo:", "&Buscar en:", "&Abrir", "&Guardar", "Cancelar",
     // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): split after the \x escape
     "ya existe.\n\xBF" "Quieres reemplazarlo?", "(carpeta superior)", "No se encuentra el archivo."},
    {"Datei&name:", "Datei&typ:", "&Suchen in:", "\xD6" "&ffnen", "&Speichern", "Abbrechen",
     "ist bereits vorhanden.\nM\xF6" "chtest du sie ersetzen?", "(\xFC" "bergeordneter Ordner)", "Datei nicht gefunden."},
    {"&Nom du fichier :", "&Type :", "&Regarder dans :", "&Ouvrir", "&Enregistrer", "Annuler",
     // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): split after the \x escapes
     "existe d\xE9" "j\xE0" ".\nVoulez-vous le remplacer ?", "(dossier parent)", "Fichier introuvable."},
};
// clang-format on

struct BoxRun {
    DlgBoxButtons buttons;
};
// A dialog procedure receives only an event and an id, so box_proc finds the buttons of its own
// box in the last entry here.
std::vector<BoxRun> runs; // nested boxes, innermost last

void box_proc(int event, int id)
{
    if (event != DLG_EV_COMMAND || runs.empty())
        return;
    const DlgBoxButtons &b = runs.back().buttons;
    for (int i = 0; i < b.count; ++i)
        if (b.ids[i] == id) {
            dlg_end(id);
            return;
        }
    // dlgc_press sends DLG_ID_CANCEL even when the box has no Cancel button; it is turned into the
    // box's escape answer, so Escape in a Yes/No box ends it with No.
    if (id == DLG_ID_CANCEL) // Escape
        dlg_end(b.escape_id);
}

} // namespace

DlgBoxButtons dlgc_box_buttons(uint32_t flags)
{
    // The low four bits choose the button set; a value without a case gets a single OK. Unused id
    // slots hold 0 and lie beyond count.
    switch (flags & 0x0F) {
    case DLG_OKCANCEL:
        return {{DLG_ID_OK, DLG_ID_CANCEL, 0}, 2, DLG_ID_CANCEL};
    case DLG_YESNOCANCEL:
        return {{DLG_ID_YES, DLG_ID_NO, DLG_ID_CANCEL}, 3, DLG_ID_CANCEL};
    case DLG_YESNO:
        return {{DLG_ID_YES, DLG_ID_NO, 0}, 2, DLG_ID_NO};
    default:
        return {{DLG_ID_OK, 0, 0}, 1, DLG_ID_OK};
    }
}

const char *dlgc_button_text(int id)
{
    const char *const *t = BUTTON_TEXT[dlgc_language()];
    switch (id) {
    case DLG_ID_CANCEL:
        return t[1];
    case DLG_ID_YES:
        return t[2];
    case DLG_ID_NO:
        return t[3];
    default:
        return t[0];
    }
}

const char *dlgc_word(DlgWord w) { return WORDS[dlgc_language()][w]; }

int dlgc_text_width_du(const char *text, size_t bytes)
{
    (void)text; // one byte, one letter
    return int(bytes) * DU_PER_CHAR;
}

int dlgc_message_box(const char *text, const char *caption, uint32_t flags)
{
    if (!text)
        text = "";
    int lines = 0, widest = 0;
    for (const char *p = text;;) {
        const char *e = std::strchr(p, '\n');
        size_t n = e ? size_t(e - p) : std::strlen(p);
        if (n && p[n - 1] == '\r')
            --n;
        int w = dlgc_text_width_du(p, n);
        if (w > widest)
            widest = w;
        // A very long line wraps inside the box, onto as many lines as the
        // (generous) estimate of its width needs.
        lines += w > WRAP_DU ? (w + WRAP_DU - 1) / WRAP_DU : 1;
        if (!e)
            break;
        p = e + 1;
    }
    if (widest > WRAP_DU)
        widest = WRAP_DU;
    uint32_t icon = flags & 0xF0;
    int text_x = MARGIN + (icon ? ICON_DU + 8 : 0);
    int text_h = lines * LINE_DU;
    if (icon && text_h < ICON_DU)
        text_h = ICON_DU;
    DlgBoxButtons b = dlgc_box_buttons(flags);
    int buttons_w = b.count * BUTTON_W + (b.count - 1) * BUTTON_GAP;
    int w = text_x + widest + MARGIN;
    if (w < buttons_w + 2 * MARGIN)
        w = buttons_w + 2 * MARGIN;
    if (w < 120)
        w = 120;
    int h = MARGIN + text_h + 12 + BUTTON_H + MARGIN;

    static const char *const ICON_NAME[4] = {"", "error", "question", "warning"};
    std::vector<DlgControl> c;
    if (icon)
        c.push_back({DLGC_ID_BOX_ICON, DLG_LABEL, int16_t(MARGIN), int16_t(MARGIN), int16_t(ICON_DU), int16_t(ICON_DU),
                     0, 0, ICON_NAME[(icon >> 4) & 3]});
    c.push_back({DLGC_ID_BOX_TEXT, DLG_LABEL, int16_t(text_x), int16_t(MARGIN), int16_t(widest + 4), int16_t(text_h), 0,
                 0, text});
    int bx = (w - buttons_w) / 2, by = h - MARGIN - BUTTON_H;
    for (int i = 0; i < b.count; ++i) {
        DlgKind k = i == 0 ? DLG_DEFBUTTON : DLG_BUTTON;
        c.push_back({b.ids[i], k, int16_t(bx), int16_t(by), int16_t(BUTTON_W), int16_t(BUTTON_H), 0, 0,
                     dlgc_button_text(b.ids[i])});
        bx += BUTTON_W + BUTTON_GAP;
    }
    DlgTemplate t = {"message", caption ? caption : "", int16_t(w), int16_t(h), c.data(), int32_t(c.size())};
    runs.push_back({b});
    int r = dlg_run(&t, box_proc);
    runs.pop_back();
    return r < 0 ? b.escape_id : r;
}
