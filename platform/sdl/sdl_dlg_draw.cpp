// Dialogs drawn with Dear ImGui: each control placed from its dialog units,
// scaled with the letter-boxed picture, in the game's sand colour (palette
// entry 7), with the embedded DejaVu font.  The controls are drawn here
// from ImGui's primitives; the keys are the dialog core's, so the look and
// the keys are the same in every dialog.
#include "sdl_dlg_draw.h"
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>
#include <iterator>
#include <malloc.h>
#include <map>
#include <string>
#include <vector>
#include "../common/dlg_core.h"

// Draws the open dialogs and, when asked, a file chooser as ImGui windows over the game picture,
// and hands mouse clicks back as control ids for the caller to act on. A frame runs from
// dlgdraw_begin_frame through dlgdraw_all, or the two drawing functions it combines, to
// dlgdraw_end_frame; when the begin call returns false no frame is open and the other two must not
// follow. Each control goes from dialog units through Place to window pixels, using the picture
// and scale that the begin call stores in dd. That shared state also keeps the ImGui context, the
// font and the scroll positions from one frame to the next.
extern "C" const unsigned char sandmere_dialog_font[];
extern "C" const unsigned char sandmere_dialog_font_end[];

namespace {

struct DlgDraw {
    ImGuiContext *ctx = nullptr;
    SDL_Renderer *renderer = nullptr;
    float font_px = 0;
    ImFont *font = nullptr;
    SDL_Rect picture = {0, 0, 800, 600};
    float scale = 1; // window pixels per picture pixel
    // Text views' scroll positions: wanted (keys) and last seen (the wheel).
    std::map<const void *, std::pair<float, float>> scroll;
    // The frame just laid out and the one on screen, to draw only what changed.
    DamageFrame next, shown;
    bool shown_valid = false; // `shown` is what the window shows
};

DlgDraw dd;

ImU32 rgb(int r, int g, int b, int a = 255) { return IM_COL32(r, g, b, a); }

// Scales the three channels and clamps each, with alpha left opaque. A factor above 1 lightens for
// highlights: 216, 216, 102 at 1.15 becomes 248, 248, 117.
ImU32 shade(const VidColour &c, float f)
{
    auto ch = [f](int v) { return std::clamp(int(float(v) * f), 0, 255); };
    return rgb(ch(c.r), ch(c.g), ch(c.b));
}

const ImU32 TEXT = IM_COL32(20, 16, 8, 255);
const ImU32 TEXT_OFF = IM_COL32(120, 110, 90, 255);
const ImU32 FRAME = IM_COL32(70, 52, 20, 255);
const ImU32 TITLE_BG = IM_COL32(46, 58, 112, 255);
const ImU32 TITLE_TEXT = IM_COL32(250, 236, 180, 255);

bool build_font(float px)
{
    ImGuiIO &io = ImGui::GetIO();
    if (dd.font && std::fabs(px - dd.font_px) < 0.5f)
        return true;
    dd.shown_valid = false; // the texture's pictures change
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    io.Fonts->Clear();
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = false; // the font lives in the program
    cfg.OversampleH = 2;
    static const ImWchar latin1[] = {0x0020, 0x00FF, 0x2013, 0x2014, 0};
    size_t bytes = size_t(sandmere_dialog_font_end - sandmere_dialog_font);
    dd.font = io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char *>(sandmere_dialog_font), int(bytes), px, &cfg,
                                             latin1);
    if (!dd.font)
        return false;
    dd.font_px = px;
    return ImGui_ImplSDLRenderer_CreateFontsTexture();
}

// Sets only what ImGui draws by itself, such as text views and the chooser. The other controls
// take their colours directly from the constants above.
void set_style()
{
    ImGuiStyle &s = ImGui::GetStyle();
    s.WindowRounding = 0;
    s.FrameRounding = 0;
    s.WindowBorderSize = 1;
    s.ScrollbarRounding = 0;
    s.Colors[ImGuiCol_Text] = ImGui::ColorConvertU32ToFloat4(TEXT);
    s.Colors[ImGuiCol_Border] = ImGui::ColorConvertU32ToFloat4(FRAME);
}

// Picture coordinates to window coordinates.
ImVec2 at(float x, float y) { return ImVec2(float(dd.picture.x) + x * dd.scale, float(dd.picture.y) + y * dd.scale); }

struct Place {
    ImVec2 origin; // the client area's top left, window pixels
    ImVec2 du(float x, float y) const
    {
        return ImVec2(origin.x + x * DLGDRAW_DU_X * dd.scale, origin.y + y * DLGDRAW_DU_Y * dd.scale);
    }
};

// The dialog's frame placed by the centring rule over the play area.
void frame_rect(float client_w, float client_h, ImVec2 *outer_min, ImVec2 *outer_max, Place *client)
{
    // Picture pixels: the two extra are a one-pixel border on each side, and the height also makes
    // room for the title bar.
    float w = client_w * DLGDRAW_DU_X + 2, h = client_h * DLGDRAW_DU_Y + DLGDRAW_TITLE_PX + 2;
    // Centres in a 768 by 520 area whose corner is at 16, 40. A frame 601 wide gives floor(167 /
    // 2) = 83, so left is 99. Rounding happens before scaling, so the frame starts on a whole
    // picture pixel.
    float left = 16 + std::floor((768 - w) / 2), top = 40 + std::floor((520 - h) / 2);
    *outer_min = at(left, top);
    *outer_max = at(left + w, top + h);
    // Past the left border and below the title bar, matching the extras added to w and h; the two
    // must change together.
    client->origin = at(left + 1, top + 1 + DLGDRAW_TITLE_PX);
}

std::string shown(const std::string &latin1) { return dlgc_to_utf8(dlgc_plain(latin1.c_str())); }

// Text with the mnemonic letter underlined.
void draw_caption(ImDrawList *dl, ImVec2 p, const std::string &latin1, ImU32 col)
{
    // The whole caption is drawn first; the underline is then placed by measuring the text ahead
    // of the marked letter.
    std::string plain = shown(latin1);
    dl->AddText(p, col, plain.c_str());
    const char *amp = nullptr;
    // Finds the first single ampersand that has a letter after it. A doubled one is stepped over
    // as a pair, so in "A&&B &Copy" the mark found is the one before C. An ampersand at the very
    // end marks nothing.
    for (const char *q = latin1.c_str(); *q; ++q) {
        if (*q == '&' && q[1] == '&') {
            ++q;
            continue;
        }
        if (*q == '&' && q[1]) {
            amp = q;
            break;
        }
    }
    if (!amp)
        return;
    // The prefix goes through the same stripping as the drawn text, or its width would not match.
    // For "E&xit" the prefix is "E" and the letter "x", so the line starts one E-width in and is
    // as long as the x.
    std::string before = dlgc_to_utf8(dlgc_plain(latin1.substr(0, size_t(amp - latin1.c_str())).c_str()));
    std::string letter = dlgc_to_utf8(std::string(1, amp[1]));
    float x0 = p.x + ImGui::CalcTextSize(before.c_str()).x;
    float x1 = x0 + ImGui::CalcTextSize(letter.c_str()).x;
    float y = p.y + ImGui::GetFontSize() - std::max(1.0f, dd.scale);
    dl->AddLine(ImVec2(x0, y), ImVec2(x1, y), col, std::max(1.0f, dd.scale));
}

// The text a label shows: line breaks as "\n", and the mnemonic marks
// taken out except in a message box's own text, which is shown as written.
std::string label_text(const DlgCtlState &c)
{
    std::string t;
    for (char ch : c.text)
        if (ch != '\r')
            t += ch;
    return c.def->id == DLGC_ID_BOX_TEXT ? dlgc_to_utf8(t) : shown(t);
}

// Where a control's own text goes in its rectangle a..b: the top left and
// the size of the text as drawn.  False for a control that draws none
// (edit fields show what was typed, not a caption).
bool caption_place(const DlgCtlState &c, ImVec2 a, ImVec2 b, ImVec2 *at, ImVec2 *size)
{
    float fs = ImGui::GetFontSize();
    switch (c.def->kind) {
    case DLG_BUTTON:
    case DLG_DEFBUTTON:
        *size = ImGui::CalcTextSize(shown(c.text).c_str());
        *at = ImVec2(std::floor((a.x + b.x - size->x) / 2), std::floor((a.y + b.y - size->y) / 2));
        return true;
    case DLG_RADIO:
    case DLG_CHECK: {
        float box = std::min(fs * 0.85f, b.y - a.y);
        *at = ImVec2(a.x + box * 1.45f, std::floor((a.y + b.y - fs) / 2));
        *size = c.text.empty() ? ImVec2(0, fs) : ImGui::CalcTextSize(shown(c.text).c_str());
        return !c.text.empty();
    }
    case DLG_GROUPBOX:
        *at = ImVec2(a.x + 6 * dd.scale, a.y);
        *size = ImGui::CalcTextSize(shown(c.text).c_str());
        return !c.text.empty();
    case DLG_LABEL:
        if (c.def->id == DLGC_ID_BOX_ICON)
            return false;
        *at = a;
        *size = dd.font->CalcTextSizeA(fs, FLT_MAX, b.x - a.x, label_text(c).c_str());
        return true;
    default:
        return false;
    }
}

void draw_icon(ImDrawList *dl, ImVec2 a, ImVec2 b, const std::string &kind)
{
    ImVec2 c((a.x + b.x) / 2, (a.y + b.y) / 2);
    float r = std::min(b.x - a.x, b.y - a.y) / 2;
    ImU32 white = rgb(255, 255, 255);
    if (kind == "warning") {
        dl->AddTriangleFilled(ImVec2(c.x, c.y - r), ImVec2(c.x + r, c.y + r * 0.85f), ImVec2(c.x - r, c.y + r * 0.85f),
                              rgb(236, 180, 20));
        dl->AddTriangle(ImVec2(c.x, c.y - r), ImVec2(c.x + r, c.y + r * 0.85f), ImVec2(c.x - r, c.y + r * 0.85f),
                        FRAME);
        dl->AddRectFilled(ImVec2(c.x - r * 0.08f, c.y - r * 0.45f), ImVec2(c.x + r * 0.08f, c.y + r * 0.35f), TEXT);
        dl->AddCircleFilled(ImVec2(c.x, c.y + r * 0.6f), r * 0.1f, TEXT);
    } else if (kind == "error") {
        dl->AddCircleFilled(c, r, rgb(196, 36, 28));
        float k = r * 0.45f, t = std::max(2.0f, r * 0.18f);
        dl->AddLine(ImVec2(c.x - k, c.y - k), ImVec2(c.x + k, c.y + k), white, t);
        dl->AddLine(ImVec2(c.x - k, c.y + k), ImVec2(c.x + k, c.y - k), white, t);
    } else {
        dl->AddCircleFilled(c, r, rgb(40, 80, 170));
        ImVec2 sz = ImGui::CalcTextSize("?");
        dl->AddText(dd.font, ImGui::GetFontSize() * 1.6f, ImVec2(c.x - sz.x * 0.8f, c.y - sz.y * 0.8f), white, "?");
    }
}

void draw_control(ImDrawList *dl, const DlgOpenDialog &d, int index, const Place &pl, const VidColour &bg, bool live,
                  DlgDrawInput *in)
{
    const DlgCtlState &c = d.ctls[size_t(index)];
    const DlgControl &k = *c.def;
    ImVec2 a = pl.du(k.x, k.y), b = pl.du(float(k.x + k.w), float(k.y + k.h));
    bool focused = index == d.focus;
    ImU32 col = c.enabled ? TEXT : TEXT_OFF;
    float fs = ImGui::GetFontSize();
    float line = std::max(1.0f, dd.scale);
    bool hovered = false, clicked = false;
    if (live && c.enabled && k.kind != DLG_LABEL && k.kind != DLG_GROUPBOX) {
        ImGui::SetCursorScreenPos(a);
        ImGui::PushID(index);
        clicked = ImGui::InvisibleButton("c", ImVec2(std::max(1.0f, b.x - a.x), std::max(1.0f, b.y - a.y)));
        hovered = ImGui::IsItemHovered();
        ImGui::PopID();
    }
    switch (k.kind) {
    case DLG_BUTTON:
    case DLG_DEFBUTTON: {
        bool down = hovered && ImGui::IsMouseDown(0);
        dl->AddRectFilled(a, b, shade(bg, down ? 0.70f : hovered ? 0.95f : 0.84f));
        dl->AddLine(ImVec2(a.x, a.y), ImVec2(b.x, a.y), shade(bg, 1.15f), line);
        dl->AddLine(ImVec2(a.x, a.y), ImVec2(a.x, b.y), shade(bg, 1.15f), line);
        dl->AddRect(a, b, FRAME, 0, 0, k.kind == DLG_DEFBUTTON ? 2 * line : line);
        ImVec2 tp, sz;
        caption_place(c, a, b, &tp, &sz);
        draw_caption(dl, tp, c.text, col);
        if (focused)
            dl->AddRect(ImVec2(a.x + 3 * line, a.y + 3 * line), ImVec2(b.x - 3 * line, b.y - 3 * line),
                        shade(bg, 0.45f), 0, 0, line);
        if (clicked)
            in->pressed_id = k.id;
        break;
    }
    case DLG_RADIO:
    case DLG_CHECK: {
        float box = std::min(fs * 0.85f, b.y - a.y);
        ImVec2 c0(a.x, std::floor((a.y + b.y - box) / 2)), c1(a.x + box, c0.y + box);
        if (k.kind == DLG_RADIO) {
            ImVec2 m((c0.x + c1.x) / 2, (c0.y + c1.y) / 2);
            dl->AddCircleFilled(m, box / 2, rgb(255, 252, 240));
            dl->AddCircle(m, box / 2, FRAME, 0, line);
            if (c.checked)
                dl->AddCircleFilled(m, box / 4.5f, col);
        } else {
            dl->AddRectFilled(c0, c1, rgb(255, 252, 240));
            dl->AddRect(c0, c1, FRAME, 0, 0, line);
            if (c.checked) {
                ImVec2 p1(c0.x + box * 0.2f, c0.y + box * 0.5f), p2(c0.x + box * 0.42f, c0.y + box * 0.75f),
                    p3(c0.x + box * 0.8f, c0.y + box * 0.22f);
                dl->AddLine(p1, p2, col, 2 * line);
                dl->AddLine(p2, p3, col, 2 * line);
            }
        }
        ImVec2 tp, sz;
        caption_place(c, a, b, &tp, &sz);
        draw_caption(dl, tp, c.text, col);
        if (focused) {
            float w = c.text.empty() ? 0 : sz.x;
            ImVec2 f0 = c.text.empty() ? ImVec2(c0.x - 2 * line, c0.y - 2 * line) : ImVec2(tp.x - line, tp.y);
            ImVec2 f1 = c.text.empty() ? ImVec2(c1.x + 2 * line, c1.y + 2 * line)
                                       : ImVec2(tp.x + w + line, tp.y + fs + line);
            dl->AddRect(f0, f1, shade(bg, 0.45f), 0, 0, line);
        }
        if (clicked)
            in->pressed_id = k.id;
        break;
    }
    case DLG_GROUPBOX: {
        float half = fs / 2;
        dl->AddRect(ImVec2(a.x, a.y + half), b, shade(bg, 0.55f), 0, 0, line);
        ImVec2 tp, sz;
        if (caption_place(c, a, b, &tp, &sz)) {
            dl->AddRectFilled(ImVec2(tp.x - 2 * dd.scale, tp.y), ImVec2(tp.x + sz.x + 2 * dd.scale, tp.y + sz.y),
                              shade(bg, 1.0f));
            draw_caption(dl, tp, c.text, col);
        }
        break;
    }
    case DLG_LABEL:
        if (k.id == DLGC_ID_BOX_ICON)
            draw_icon(dl, a, b, c.text);
        else
            dl->AddText(dd.font, fs, a, col, label_text(c).c_str(), nullptr, b.x - a.x);
        if (k.style & DLG_S_BORDER)
            dl->AddRect(a, b, FRAME, 0, 0, line);
        break;
    case DLG_EDIT:
    case DLG_NUMBER: {
        dl->AddRectFilled(a, b, c.enabled ? rgb(255, 252, 240) : shade(bg, 0.9f));
        dl->AddRect(a, b, FRAME, 0, 0, line);
        std::string t = dlgc_to_utf8(c.text);
        ImVec2 sz = ImGui::CalcTextSize(t.c_str());
        float pad = 2 * dd.scale;
        float x = (k.style & DLG_S_RIGHT) ? b.x - pad - sz.x : a.x + pad;
        float y = std::floor((a.y + b.y - fs) / 2);
        dl->PushClipRect(a, b, true);
        if (focused && d.select_all && !t.empty())
            dl->AddRectFilled(ImVec2(x, y), ImVec2(x + sz.x, y + fs), rgb(46, 58, 112));
        dl->AddText(ImVec2(x, y), focused && d.select_all ? rgb(255, 255, 255) : col, t.c_str());
        if (focused && !d.select_all)
            dl->AddLine(ImVec2(x + sz.x + line, y), ImVec2(x + sz.x + line, y + fs), TEXT, line);
        dl->PopClipRect();
        if (clicked)
            in->focus_id = k.id;
        break;
    }
    case DLG_SPIN: {
        float mid = std::floor((a.y + b.y) / 2);
        for (int half = 0; half < 2; ++half) {
            ImVec2 p0(a.x, half ? mid : a.y), p1(b.x, half ? b.y : mid);
            dl->AddRectFilled(p0, p1, shade(bg, 0.84f));
            dl->AddRect(p0, p1, FRAME, 0, 0, line);
            float cx = (p0.x + p1.x) / 2, cy = (p0.y + p1.y) / 2, r = std::min(p1.x - p0.x, p1.y - p0.y) * 0.3f;
            if (half == 0)
                dl->AddTriangleFilled(ImVec2(cx, cy - r), ImVec2(cx + r, cy + r * 0.6f), ImVec2(cx - r, cy + r * 0.6f),
                                      col);
            else
                dl->AddTriangleFilled(ImVec2(cx - r, cy - r * 0.6f), ImVec2(cx + r, cy - r * 0.6f), ImVec2(cx, cy + r),
                                      col);
        }
        if (clicked) {
            in->spin_id = k.id;
            in->spin_delta = ImGui::GetIO().MousePos.y < mid ? +1 : -1;
        }
        break;
    }
    case DLG_TEXTVIEW: {
        ImGui::SetCursorScreenPos(a);
        ImGui::PushID(index + 10000);
        ImGui::PushStyleColor(ImGuiCol_ChildBg, ImGui::ColorConvertU32ToFloat4(rgb(255, 252, 240)));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(3 * dd.scale, 2 * dd.scale));
        ImGui::BeginChild("view", ImVec2(b.x - a.x, b.y - a.y), true, ImGuiWindowFlags_AlwaysVerticalScrollbar);
        std::pair<float, float> &s = dd.scroll[&c];
        bool moved = s.first != s.second; // a key moved it: applied next frame
        if (moved) {
            ImGui::SetScrollY(s.first);
            s.second = s.first;
        }
        std::string t;
        for (char ch : c.text)
            if (ch != '\r')
                t += ch;
        ImGui::PushTextWrapPos(0);
        ImGui::TextUnformatted(dlgc_to_utf8(t).c_str());
        ImGui::PopTextWrapPos();
        if (!moved)
            s.first = s.second = ImGui::GetScrollY(); // the wheel, and the range
        if (live && ImGui::IsWindowHovered() && ImGui::IsMouseClicked(0))
            in->focus_id = k.id;
        ImGui::EndChild();
        ImGui::PopStyleVar();
        ImGui::PopStyleColor();
        ImGui::PopID();
        if (focused)
            dl->AddRect(ImVec2(a.x - line, a.y - line), ImVec2(b.x + line, b.y + line), shade(bg, 0.45f), 0, 0, line);
        break;
    }
    }
}

void draw_window_frame(ImDrawList *dl, ImVec2 a, ImVec2 b, const VidColour &bg, const std::string &caption)
{
    float line = std::max(1.0f, dd.scale);
    // A soft shadow lifts the dialog off the frozen picture.
    dl->AddRectFilled(ImVec2(a.x + 4 * dd.scale, a.y + 4 * dd.scale), ImVec2(b.x + 4 * dd.scale, b.y + 4 * dd.scale),
                      rgb(0, 0, 0, 90));
    dl->AddRectFilled(a, b, shade(bg, 1.0f));
    ImVec2 tb(b.x, a.y + DLGDRAW_TITLE_PX * dd.scale);
    dl->AddRectFilled(a, tb, TITLE_BG);
    dl->AddText(ImVec2(a.x + 6 * dd.scale, std::floor((a.y + tb.y - ImGui::GetFontSize()) / 2)), TITLE_TEXT,
                dlgc_to_utf8(caption).c_str());
    dl->AddRect(a, b, FRAME, 0, 0, line);
}

} // namespace

// Takes the output size in pixels. For 1920 by 1080 the factor is min(2.4, 1.8) = 1.8, giving 1440
// by 1080 at 240, 0. Adding 0.5 rounds to the nearest pixel.
SDL_Rect dlgdraw_letterbox(int ow, int oh)
{
    // The largest 4:3 rectangle, centred, as SDL's logical size places it.
    float s = std::min(float(ow) / 800.0f, float(oh) / 600.0f);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): s > 0, so adding a half rounds to the nearest
    int w = int(800 * s + 0.5f), h = int(600 * s + 0.5f);
    return SDL_Rect{(ow - w) / 2, (oh - h) / 2, w, h};
}

bool dlgdraw_begin_frame(SDL_Renderer *r, const SDL_Rect &picture, int ow, int oh, float dt, bool (*platform_frame)())
{
    if (!r)
        return false;
    if (dd.renderer != r) {
        dlgdraw_shutdown();
        IMGUI_CHECKVERSION();
        dd.ctx = ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr; // nothing written beside the game
        ImGui::GetIO().LogFilename = nullptr;
        set_style();
        if (!ImGui_ImplSDLRenderer_Init(r)) {
            ImGui::DestroyContext(dd.ctx);
            dd.ctx = nullptr;
            return false;
        }
        dd.renderer = r;
    }
    ImGui::SetCurrentContext(dd.ctx);
    dd.picture = picture;
    dd.scale = float(picture.w) / 800.0f;
    if (!build_font(std::round(DLGDRAW_FONT_PX * dd.scale)))
        return false;
    ImGuiIO &io = ImGui::GetIO();
    // The renderer has the glyphs' picture now; ImGui's own two copies of
    // it (alpha and RGBA) and what the font's rasterizer used on the way
    // would only hold memory while a dialog is open.
    if (io.Fonts->TexPixelsAlpha8 || io.Fonts->TexPixelsRGBA32) {
        io.Fonts->ClearTexData();
        malloc_trim(0);
    }
    if (platform_frame && !platform_frame())
        return false;
    io.DisplaySize = ImVec2(float(ow), float(oh));
    io.DeltaTime = dt > 0 ? dt : 1.0f / 60;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    return true;
}

DlgDrawInput dlgdraw_dialogs(const VidColour *palette, int from, int to, bool to_front)
{
    DlgDrawInput in = {0, 0, 0, 0};
    VidColour bg = palette ? palette[7] : VidColour{216, 216, 102, 0};
    int depth = dlgc_depth();
    for (int level = std::max(0, from); level < depth && level < to; ++level) {
        DlgOpenDialog *d = dlgc_at(level);
        bool live = level == depth - 1;
        ImVec2 a, b;
        Place pl;
        frame_rect(d->t->w, d->t->h, &a, &b, &pl);
        char name[32];
        std::snprintf(name, sizeof name, "##dialog%d", level);
        ImGui::SetNextWindowPos(a);
        ImGui::SetNextWindowSize(ImVec2(b.x - a.x, b.y - a.y));
        if (to_front)
            ImGui::SetNextWindowFocus(); // above the chooser it was opened from
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
        ImGui::Begin(name, nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                         ImGuiWindowFlags_NoNav | (live ? 0 : ImGuiWindowFlags_NoInputs));
        ImDrawList *dl = ImGui::GetWindowDrawList();
        draw_window_frame(dl, a, b, bg, d->caption);
        for (int i = 0; i < int(d->ctls.size()); ++i)
            draw_control(dl, *d, i, pl, bg, live, &in);
        ImGui::End();
        ImGui::PopStyleColor();
        ImGui::PopStyleVar();
    }
    return in;
}

namespace {

float text_width(const std::string &text) { return ImGui::CalcTextSize(text.c_str()).x; }

} // namespace

DlgDrawChooser dlgdraw_chooser(DlgChooser *ch, const VidColour *palette, std::string *typed, bool take_focus, bool live)
{
    VidColour bg = palette ? palette[7] : VidColour{216, 216, 102, 0};
    DlgDrawChooser answer = DLGDRAW_WAITING;
    ImVec2 a, b;
    Place pl;
    frame_rect(300, 190, &a, &b, &pl);
    ImGui::SetNextWindowPos(a);
    ImGui::SetNextWindowSize(ImVec2(b.x - a.x, b.y - a.y));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ImGui::ColorConvertU32ToFloat4(rgb(255, 252, 240)));
    ImGui::PushStyleColor(ImGuiCol_Button, ImGui::ColorConvertU32ToFloat4(shade(bg, 0.84f)));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImGui::ColorConvertU32ToFloat4(shade(bg, 0.95f)));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImGui::ColorConvertU32ToFloat4(shade(bg, 0.7f)));
    ImGui::PushStyleColor(ImGuiCol_Header, ImGui::ColorConvertU32ToFloat4(rgb(46, 58, 112, 200)));
    ImGui::PushStyleColor(ImGuiCol_HeaderHovered, ImGui::ColorConvertU32ToFloat4(rgb(46, 58, 112, 120)));
    ImGui::PushStyleColor(ImGuiCol_PopupBg, ImGui::ColorConvertU32ToFloat4(shade(bg, 1.0f)));
    ImGui::Begin("##chooser", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     (live ? 0 : ImGuiWindowFlags_NoInputs));
    ImDrawList *dl = ImGui::GetWindowDrawList();
    draw_window_frame(dl, a, b, bg,
                      ch->caption.empty() ? dlgc_plain(dlgc_word(ch->save ? DLGW_SAVE : DLGW_OPEN)) : ch->caption);
    float pad = 8 * dd.scale;
    ImGui::SetCursorScreenPos(ImVec2(a.x + pad, pl.origin.y + pad));
    ImGui::PushItemWidth(b.x - a.x - 2 * pad);
    ImGui::TextUnformatted(dlgf_folder_line(dlgc_to_utf8(dlgc_plain(dlgc_word(DLGW_FOLDER))) + " ", ch->folder,
                                            b.x - a.x - 2 * pad, text_width)
                               .c_str());
    ImGui::SetCursorPosX(pad);
    float list_h = (b.y - a.y) - DLGDRAW_TITLE_PX * dd.scale - ImGui::GetFrameHeightWithSpacing() * 4 - 2 * pad;
    std::string opened_entry;
    if (ImGui::BeginListBox("##entries", ImVec2(b.x - a.x - 2 * pad, list_h))) {
        for (size_t i = 0; i < ch->entries.size(); ++i) {
            const DlgFileEntry &e = ch->entries[i];
            std::string label = e.name == ".." ? "[..] " + dlgc_to_utf8(dlgc_word(DLGW_PARENT))
                                : e.folder     ? "[" + e.name + "]"
                                               : e.name;
            bool selected = e.name == ch->selected || (!e.folder && e.name == ch->name);
            ImGui::PushID(int(i));
            if (ImGui::Selectable(label.c_str(), selected, ImGuiSelectableFlags_AllowDoubleClick)) {
                // A click selects (its release, so the double click that
                // follows opens one entry, not the one under it after);
                // a double click, or Enter or a gamepad's A (no mouse
                // button then) opens the entry.
                bool by_mouse = ImGui::IsMouseReleased(0) || ImGui::IsMouseClicked(0);
                if (ImGui::IsMouseDoubleClicked(0) || !by_mouse)
                    opened_entry = e.name;
                else
                    dlgf_select(ch, e.name);
            }
            ImGui::PopID();
        }
        ImGui::EndListBox();
    }
    char buf[1024];
    std::snprintf(buf, sizeof buf, "%s", ch->name.c_str());
    ImGui::SetCursorPosX(pad);
    ImGui::TextUnformatted(dlgc_to_utf8(dlgc_plain(dlgc_word(DLGW_FILE_NAME))).c_str());
    ImGui::SameLine();
    ImGui::SetNextItemWidth(b.x - ImGui::GetCursorScreenPos().x - pad);
    // The field takes the focus when the chooser opens and after a folder
    // opened, with the caret after the name, where typing goes on.
    static bool caret_to_end = false;
    if (take_focus) {
        ImGui::SetKeyboardFocusHere();
        caret_to_end = true;
    }
    auto to_end = [](ImGuiInputTextCallbackData *data) {
        if (caret_to_end) {
            data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
            caret_to_end = false;
        }
        return 0;
    };
    bool enter = ImGui::InputText("##name", buf, sizeof buf,
                                  ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackAlways, to_end);
    if (ch->name != buf)
        dlgf_type(ch, buf);
    // Enter outside the name field (an entry clicked) opens what the list
    // has selected, as the button does: ImGui's Enter does not activate a
    // list entry itself.
    if (live && !ImGui::IsAnyItemActive() &&
        (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
         ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false)))
        enter = true;
    ImGui::SetCursorPosX(pad);
    ImGui::TextUnformatted(dlgc_to_utf8(dlgc_plain(dlgc_word(DLGW_FILES_OF_TYPE))).c_str());
    ImGui::SameLine();
    ImGui::SetNextItemWidth(b.x - ImGui::GetCursorScreenPos().x - pad);
    const std::string &desc = ch->filter_desc[size_t(ch->filter_index)];
    if (ImGui::BeginCombo("##filter", dlgc_to_utf8(desc).c_str())) {
        for (size_t i = 0; i < ch->filter_desc.size(); ++i)
            if (ImGui::Selectable(dlgc_to_utf8(ch->filter_desc[i]).c_str(), int(i) == ch->filter_index)) {
                ch->filter_index = int(i);
                dlgf_list(ch);
            }
        ImGui::EndCombo();
    }
    float bw = 70 * dd.scale;
    ImGui::SetCursorScreenPos(ImVec2(b.x - pad - 2 * bw - pad, b.y - pad - ImGui::GetFrameHeight()));
    if (ImGui::Button(dlgc_to_utf8(dlgc_plain(dlgc_word(ch->save ? DLGW_SAVE : DLGW_OPEN))).c_str(), ImVec2(bw, 0)))
        enter = true;
    ImGui::SameLine();
    if (ImGui::Button(dlgc_to_utf8(dlgc_plain(dlgc_word(DLGW_CANCEL))).c_str(), ImVec2(bw, 0)) ||
        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
        answer = DLGDRAW_CANCEL;
    ImGui::PopItemWidth();
    ImGui::End();
    ImGui::PopStyleColor(8);
    if (!opened_entry.empty()) {
        *typed = opened_entry;
        return DLGDRAW_OPEN_ENTRY;
    }
    if (enter && answer == DLGDRAW_WAITING) {
        *typed = ch->name; // dlgf_confirm opens the folder selected instead
        return DLGDRAW_CHOOSE;
    }
    return answer;
}

DlgDrawInput dlgdraw_all(const VidColour *palette, DlgChooser *chooser, int chooser_depth, std::string *typed,
                         DlgDrawChooser *answer, bool take_focus)
{
    *answer = DLGDRAW_WAITING;
    if (!chooser)
        return dlgdraw_dialogs(palette, 0, dlgc_depth());
    // The dialogs the chooser was opened from, the chooser, then the boxes
    // it opened itself (the overwrite question) above it.
    dlgdraw_dialogs(palette, 0, chooser_depth);
    bool live = dlgc_depth() <= chooser_depth;
    *answer = dlgdraw_chooser(chooser, palette, typed, take_focus && live, live);
    if (!live)
        *answer = DLGDRAW_WAITING;
    return dlgdraw_dialogs(palette, chooser_depth, dlgc_depth(), true);
}

namespace {

struct Box {
    ImVec2 a, b;
};

bool holds(const Box &outer, const Box &t)
{
    return t.a.x >= outer.a.x && t.a.y >= outer.a.y && t.b.x <= outer.b.x && t.b.y <= outer.b.y;
}

bool meets(const Box &p, const Box &q) { return p.a.x < q.b.x && q.a.x < p.b.x && p.a.y < q.b.y && q.a.y < p.b.y; }

Box grown(const Box &r, float by) { return {ImVec2(r.a.x - by, r.a.y - by), ImVec2(r.b.x + by, r.b.y + by)}; }

std::string misfit(const DlgOpenDialog &d, const DlgCtlState &c, const std::string &what)
{
    return std::string(d.t->name) + " " + std::to_string(c.def->id) + " \"" + dlgc_to_utf8(dlgc_plain(c.text.c_str())) +
           "\": " + what;
}

std::string px(float v) { return std::to_string(int(std::ceil(v - 0.01f))) + " px"; }

// How far t0..t1 runs past l0..l1 on both sides together.
float over(float t0, float t1, float l0, float l1) { return std::max(0.0f, l0 - t0) + std::max(0.0f, t1 - l1); }

// The room a control's text has: a button's inside its focus frame (which
// must not cross the text), a group box's caption one margin short of the
// right end, everything else its own rectangle.
Box room(const DlgCtlState &c, const Box &r)
{
    float line = std::max(1.0f, dd.scale);
    switch (c.def->kind) {
    case DLG_BUTTON:
    case DLG_DEFBUTTON:
        return grown(r, -4 * line);
    case DLG_GROUPBOX:
        return {r.a, ImVec2(r.b.x - 6 * dd.scale, r.b.y)};
    default:
        return r;
    }
}

void dialog_misfits(const DlgOpenDialog &d, std::vector<std::string> *out)
{
    ImVec2 outer_a, outer_b;
    Place pl;
    frame_rect(d.t->w, d.t->h, &outer_a, &outer_b, &pl);
    Box client = {pl.origin, ImVec2(outer_b.x - 1, outer_b.y - 1)};
    float half = ImGui::GetFontSize() / 2;
    for (const DlgCtlState &c : d.ctls) {
        const DlgControl &k = *c.def;
        Box r = {pl.du(k.x, k.y), pl.du(float(k.x + k.w), float(k.y + k.h))};
        ImVec2 at, size;
        if (!caption_place(c, r.a, r.b, &at, &size))
            continue;
        // Less than a pixel over is the last letter's own margin, not ink.
        Box t = {at, ImVec2(at.x + size.x, at.y + size.y)}, fit = room(c, r), limit = grown(fit, 0.99f);
        if (t.a.x < limit.a.x || t.b.x > limit.b.x)
            out->push_back(misfit(d, c,
                                  "is " + px(size.x) + " wide, " + px(over(t.a.x, t.b.x, fit.a.x, fit.b.x)) +
                                      " more than its control has"));
        if (t.a.y < limit.a.y || t.b.y > limit.b.y)
            out->push_back(misfit(d, c,
                                  "is " + px(size.y) + " tall, " + px(over(t.a.y, t.b.y, fit.a.y, fit.b.y)) +
                                      " more than its control has"));
        if (!holds(client, t))
            out->push_back(misfit(d, c, "runs out of the dialog"));
        // A frame line must keep a pixel clear of the text on either side.
        for (const DlgCtlState &g : d.ctls) {
            const DlgControl &gk = *g.def;
            if (gk.kind != DLG_GROUPBOX || &g == &c)
                continue;
            Box f = {pl.du(gk.x, gk.y), pl.du(float(gk.x + gk.w), float(gk.y + gk.h))};
            f.a.y += half;
            if (!holds(grown(f, -2), t) && meets(grown(f, 1), t))
                out->push_back(misfit(d, c, "runs onto the frame of " + std::to_string(gk.id)));
        }
    }
}

} // namespace

std::vector<std::string> dlgdraw_misfits()
{
    std::vector<std::string> out;
    for (int level = 0; level < dlgc_depth(); ++level)
        dialog_misfits(*dlgc_at(level), &out);
    if (const DlgChooser *ch = dlgf_current()) {
        // The chooser's two buttons, as dlgdraw_chooser sizes them.
        float room = 70 * dd.scale - 2 * ImGui::GetStyle().FramePadding.x;
        for (DlgWord w : {ch->save ? DLGW_SAVE : DLGW_OPEN, DLGW_CANCEL}) {
            std::string t = dlgc_to_utf8(dlgc_plain(dlgc_word(w)));
            float width = ImGui::CalcTextSize(t.c_str()).x;
            if (width > room)
                out.push_back("chooser \"" + t + "\": is " + px(width) + " wide, its button has " + px(room));
        }
    }
    return out;
}

void dlgdraw_release_keys()
{
    if (!dd.ctx)
        return;
    ImGui::SetCurrentContext(dd.ctx);
    ImGuiIO &io = ImGui::GetIO();
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    io.KeyCtrl = io.KeyShift = io.KeyAlt = io.KeySuper = false;
}

// Asks for a scroll by a number of lines, negative for up; the next drawing of the text view
// applies it. It counts from the last seen position, so a second call before that drawing replaces
// the first. With a 16 pixel font, 3 lines from 0 ask for 48. Only the top is clamped here; the
// lower end comes from ImGui's range.
void dlgdraw_scroll(const void *control, float lines)
{
    std::pair<float, float> &s = dd.scroll[control];
    s.first = std::max(0.0f, s.second + lines * (dd.font_px > 0 ? dd.font_px : DLGDRAW_FONT_PX));
}

void dlgdraw_end_frame(SDL_Renderer *r)
{
    // Closes the ImGui frame and draws it with the renderer; showing the result on screen is left
    // to the caller.
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    (void)r;
}

namespace {

// ImGui's draw lists as one flat frame, indices made absolute.
void flatten(const ImDrawData &data, DamageFrame *f)
{
    f->vertices.clear();
    f->indices.clear();
    f->commands.clear();
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList &list = *data.CmdLists[n];
        uint32_t base = uint32_t(f->vertices.size());
        for (const ImDrawVert &v : list.VtxBuffer)
            f->vertices.push_back({v.pos.x - data.DisplayPos.x, v.pos.y - data.DisplayPos.y, v.uv.x, v.uv.y, v.col});
        for (const ImDrawCmd &c : list.CmdBuffer) {
            if (c.UserCallback || c.ElemCount == 0)
                continue;
            DamageCommand dc = {{c.ClipRect.x - data.DisplayPos.x, c.ClipRect.y - data.DisplayPos.y,
                                 c.ClipRect.z - data.DisplayPos.x, c.ClipRect.w - data.DisplayPos.y},
                                reinterpret_cast<uintptr_t>(c.GetTexID()),
                                uint32_t(f->indices.size()),
                                c.ElemCount};
            f->commands.push_back(dc);
            for (unsigned k = 0; k < c.ElemCount && c.IdxOffset + k < unsigned(list.IdxBuffer.Size); ++k)
                f->indices.push_back(base + c.VtxOffset + list.IdxBuffer[int(c.IdxOffset + k)]);
        }
    }
}

} // namespace

DamageBox dlgdraw_finish(bool *whole)
{
    ImGui::Render();
    flatten(*ImGui::GetDrawData(), &dd.next);
    if (!dd.shown_valid) {
        *whole = true;
        return damage_extent(dd.next);
    }
    *whole = false;
    return damage_between(dd.shown, dd.next);
}

void dlgdraw_render(SDL_Renderer *r, const DamageBox *clip)
{
    ImDrawData *data = ImGui::GetDrawData();
    if (!r || !data)
        return;
    if (clip) {
        // Every command cut to the box: the rest of the window keeps what
        // it shows, which is this frame's picture already.
        ImVec2 o = data->DisplayPos;
        for (int n = 0; n < data->CmdListsCount; ++n)
            for (ImDrawCmd &c : data->CmdLists[n]->CmdBuffer) {
                c.ClipRect.x = std::max(c.ClipRect.x, float(clip->x0) + o.x);
                c.ClipRect.y = std::max(c.ClipRect.y, float(clip->y0) + o.y);
                c.ClipRect.z = std::min(c.ClipRect.z, float(clip->x1) + o.x);
                c.ClipRect.w = std::min(c.ClipRect.w, float(clip->y1) + o.y);
            }
    }
    ImGui_ImplSDLRenderer_RenderDrawData(data);
    std::swap(dd.shown, dd.next);
    dd.shown_valid = true;
}

void dlgdraw_forget_shown() { dd.shown_valid = false; }

// Can be called repeatedly, as it returns at once when there is no context. The backend is shut
// down first because it keeps its data in the context destroyed next.
void dlgdraw_shutdown()
{
    if (!dd.ctx)
        return;
    ImGui::SetCurrentContext(dd.ctx);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext(dd.ctx);
    // Clears the renderer too, so the next dlgdraw_begin_frame sets everything up again. Scroll
    // positions are forgotten with the rest.
    dd = DlgDraw{};
}
