// sandmere-gallery: draws the game screen and the editor screen in chosen
// states with the real renderers on the headless display and writes each
// as a PNG, with an index page.
//
//   sandmere-gallery OUTDIR [--bitmaps DIR]
//
// The pictures are the program's own.  --bitmaps takes them from DIR/NNN.bmp
// instead (to look at new artwork without a rebuild).  A picture that is
// missing altogether is replaced by a chart of its atlas: flat colours at
// the places of its elements; the index page says which.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include "../../app/app.h"
#include "../../gfx/display.h"
#include "../../gfx/screen.h"
#include "../../gfx/sheets.h"
#include "../../platform/headless/hl.h"
#include "../../platform/plat_res.h"
#include "../../platform/plat_win.h"
#include "../../play/play.h"
#include "../../state/editor_state.h"
#include "../../tests/gfx_pictures.h"
#include "../../text/catalogue.h"
#include "gallery.h"

namespace {

constexpr int PICTURES = 18;

bool read_file(const std::string &path, std::vector<uint8_t> *out)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    uint8_t buf[65536];
    size_t n;
    out->clear();
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out->insert(out->end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Bitmaps from a folder: each file without its 14-byte file header.
void use_bitmaps_from(const char *dir)
{
    for (int i = 0; i < PICTURES; ++i) {
        int n = pics::all_numbers()[i];
        std::string path = std::string(dir) + "/" + std::to_string(n) + ".bmp";
        std::vector<uint8_t> file;
        if (!read_file(path, &file))
            continue;
        if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') {
            std::fprintf(stderr, "sandmere-gallery: %s is not a bitmap file; ignored\n", path.c_str());
            continue;
        }
        hl_set_resource("BITMAP", n, file.data() + 14, uint32_t(file.size() - 14));
    }
}

// Charts in place of the missing pictures; returns their numbers.
std::vector<int> chart_missing()
{
    std::vector<int> charted;
    const uint8_t *data;
    uint32_t size;
    for (int i = 0; i < PICTURES; ++i)
        if (int n = pics::all_numbers()[i]; !res_find("BITMAP", n, &data, &size)) {
            pics::put(n, pics::picture(n));
            charted.push_back(n);
        }
    return charted;
}

bool write_index(const std::string &dir, const std::vector<int> &charted, const std::vector<bool> &drawn)
{
    FILE *f = std::fopen((dir + "/README.md").c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f, "# Screen gallery\n\n");
    std::fprintf(f, "The game screen and the level editor in chosen states, drawn by the game's own renderers\n");
    std::fprintf(f, "on the headless display. Regenerate with `tools/gallery/make.sh BUILD_DIR`.\n\n");
    if (!charted.empty()) {
        std::fprintf(f, "Drawn with charts in place of the missing pictures");
        for (size_t i = 0; i < charted.size(); ++i)
            std::fprintf(f, "%s%d", i ? ", " : " ", charted[i]);
        std::fprintf(f, ": flat colours at the places of each picture's atlas elements.\n\n");
    }
    for (int i = 0; i < gallery_scene_count; ++i) {
        const GalleryScene &s = gallery_scenes[i];
        if (drawn[size_t(i)])
            std::fprintf(f, "## %s\n\n![%s](%s)\n\n", s.caption, s.caption, s.file);
        else
            std::fprintf(f, "## %s\n\n(not drawn: a drawing step failed)\n\n", s.caption);
    }
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    const char *out = nullptr, *bitmaps = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bitmaps") == 0 && i + 1 < argc)
            bitmaps = argv[++i];
        else if (!out)
            out = argv[i];
        else
            out = nullptr, i = argc;
    }
    if (!out) {
        std::fprintf(stderr, "usage: sandmere-gallery OUTDIR [--bitmaps DIR]\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "sandmere-gallery: cannot make %s: %s\n", out, ec.message().c_str());
        return 1;
    }

    hl_reset();
    catalogue_init();
    app_install_handlers();
    win_create(system_message(0), app_window_proc);
    if (bitmaps)
        use_bitmaps_from(bitmaps);
    std::vector<int> charted = chart_missing();
    if (!display_open() || !resources_load() || !display_create_sheets()) {
        std::fprintf(stderr, "sandmere-gallery: the display did not start (display step %d, picture step %d)\n",
                     display_init_step(), resources_init_step());
        return 1;
    }

    int failed = 0;
    std::vector<bool> drawn;
    for (int i = 0; i < gallery_scene_count; ++i) {
        const GalleryScene &s = gallery_scenes[i];
        game_state_clear();
        std::memset(&editor, 0, sizeof editor);
        s.setup();
        // Every scene loads its sheets afresh: the scene picture follows the
        // mode only when the sheets are reloaded.
        apply_backdrop_palette();
        sheets_reload();
        display_clear_back();
        bool ok = (screen_mode == MODE_EDITOR ? draw_editor_screen() : draw_game_screen()) && display_present();
        std::string path = std::string(out) + "/" + s.file;
        if (ok && !hl_write_png(path.c_str()))
            ok = false;
        drawn.push_back(ok);
        if (!ok) {
            std::fprintf(stderr, "sandmere-gallery: %s was not drawn\n", s.file);
            ++failed;
        }
    }
    if (!write_index(out, charted, drawn)) {
        std::fprintf(stderr, "sandmere-gallery: cannot write the index in %s\n", out);
        return 1;
    }
    resources_release();
    display_close();
    std::printf("sandmere-gallery: %d pictures in %s%s\n", gallery_scene_count - failed, out,
                charted.empty() ? "" : " (charts in place of missing pictures)");
    return failed ? 1 : 0;
}
