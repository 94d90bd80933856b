// The stored settings: "Language" (the language and the two options),
// "Password" (the highest level code saved) and "Game" (the last set-up).
#include <cstring>
#include "../platform/plat_dlg.h"
#include "../platform/plat_store.h"
#include "../text/catalogue.h"
#include "frontend.h"

namespace {

constexpr uint32_t LANGUAGE_BITS = 0xFF, AUTO_SAVE_BIT = 0x200, GAMEPAD_BIT = 0x400;
constexpr int CODES = 50;

// The level the stored code stands for: k + 1 for code k, at most 49;
// -1 when the value matches no code, 0 when there is none.
int stored_code_level()
{
    uint8_t pw[8] = {};
    uint32_t n = sizeof pw;
    if (!reg_query_binary("Password", pw, &n))
        return 0;
    if (n < 6) // too short to be a code (a longer value is compared by its first six)
        return -1;
    for (int k = 0; k < CODES; ++k) {
        char shown[6];
        level_code_shown(k, shown);
        if (std::memcmp(pw, shown, 6) == 0)
            return k + 1 < 49 ? k + 1 : 49;
    }
    return -1;
}

int32_t get_le32(const uint8_t *p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

void put_le32(uint8_t *p, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(uint32_t(v) >> (8 * i));
}

} // namespace

uint32_t settings_language_value(uint32_t stored)
{
    // Bits another version may have set are kept as they were.
    uint32_t v = stored & ~(LANGUAGE_BITS | AUTO_SAVE_BIT | GAMEPAD_BIT);
    v |= uint32_t(settings.language) & LANGUAGE_BITS;
    if (settings.auto_save_code)
        v |= AUTO_SAVE_BIT;
    if (settings.gamepad_enabled)
        v |= GAMEPAD_BIT;
    return v;
}

void settings_load()
{
    if (!reg_open(false))
        return;
    uint32_t v = 0;
    if (reg_query_dword("Language", &v)) {
        settings.language = int32_t(v & LANGUAGE_BITS);
        settings.auto_save_code = (v & AUTO_SAVE_BIT) != 0;
        settings.gamepad_enabled = (v & GAMEPAD_BIT) != 0;
    }
    if (settings.auto_save_code) {
        int level = stored_code_level();
        if (level > 0)
            highest_level = level;
    }
    // "Game" of exactly its size; the set-up check validates the fields.
    uint8_t game[32];
    uint32_t n = sizeof game;
    if (reg_query_binary("Game", game, &n) && n == sizeof game) {
        int32_t f[8];
        for (int i = 0; i < 8; ++i)
            f[i] = get_le32(game + 4 * i);
        last_setup = {f[0], f[1], f[2], f[3], {f[4], f[5], f[6], f[7]}};
    }
    reg_close();
    settings_apply_language(settings.language);
}

void settings_apply_language(int32_t language)
{
    settings.language = language >= 0 && language < LANGUAGES ? language : LANG_ENGLISH;
    catalogue_set_language(settings.language);
    dlg_set_language(settings.language);
}

void settings_store()
{
    if (!reg_open(true))
        return;
    if (settings.settings_changed) {
        uint32_t old = 0;
        reg_query_dword("Language", &old);
        reg_set_dword("Language", settings_language_value(old));
    }
    const LastSetup &s = last_setup;
    const int32_t f[8] = {s.source,      s.player_mode, s.players,     s.level,
                          s.controls[0], s.controls[1], s.controls[2], s.controls[3]};
    uint8_t game[32];
    for (int i = 0; i < 8; ++i)
        put_le32(game + 4 * i, f[i]);
    reg_set_binary("Game", game, sizeof game); // failures at exit are silent
    reg_close();
}

int32_t code_store(bool save)
{
    if (!reg_open(true))
        return -1;
    int stored = stored_code_level();
    if (stored < 0)
        stored = save ? 1 : 0;
    int32_t r;
    if (save) {
        if (highest_level < stored || highest_level <= 0) {
            r = 0;
        } else {
            char shown[6];
            level_code_shown(highest_level - 1, shown);
            r = reg_set_binary("Password", shown, sizeof shown) ? 1 : -1;
        }
    } else if (highest_level >= stored) {
        r = 0;
    } else {
        highest_level = stored;
        r = 1;
    }
    reg_close();
    return r;
}

bool settings_dialog_brush_create()
{
    // The dialog layer paints every dialog with palette entry 7 of the
    // palette on screen; there is nothing to create.
    return true;
}

void settings_dialog_brush_release() {}

void settings_save()
{
    settings_store();
    if (settings.auto_save_code)
        code_store(true);
}
