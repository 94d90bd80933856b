// Justified paragraphs of the help pages.  The layout is worked out first
// (so that it can be checked without pixels), then drawn line by line.
//
// Markup: # ends a paragraph, % ends a centred line, the pound sign ends a
// centred title on a highlight bar; each adds a gap of 10 pixels, which a
// ^ straight after it takes back.
#include "text.h"

namespace {

constexpr int area_left = 100;
constexpr int area_width = 600;
constexpr int line_pitch = 33;
constexpr int paragraph_gap = 10;
constexpr int bottom = 440; // bar positions from here on are not laid out
constexpr char title_mark = '\xA3';

bool ends_line(char c) { return c == '#' || c == '%' || c == title_mark || c == '\0'; }
bool ends_paragraph(char c) { return c == '#' || c == '%' || c == title_mark; }

// One line from `text`: its length, scanned width and space width; true
// when it is the last line of the text.
bool scan_line(const char *text, int *length, int *width, int *space_width)
{
    int w = 0, spaces = 0, last_space = 0, before_last_space = 0, i = 0;
    while (w < area_width && !ends_line(text[i])) {
        char c = text[i];
        if (c == '~') {
            w += inline_symbol_width(text[i + 1]);
            i += text[i + 1] ? 2 : 1;
            continue;
        }
        w += small_char_width(c);
        if (c == ' ') {
            ++spaces;
            before_last_space = w - 10;
            last_space = i;
        }
        ++i;
    }
    *length = i;
    *width = w;
    *space_width = 10;
    if (w >= area_width) {
        // Full: cut at the last space and spread the words before it over
        // the whole width.  With one space or none the line stays uncut.
        if (spaces > 1) {
            *length = last_space;
            *space_width = ((spaces + 59) * 10 - before_last_space) / (spaces - 1);
        }
        return false;
    }
    return text[i] == '\0';
}

} // namespace

void layout_paragraphs(const char *text, ParagraphLayout *out)
{
    out->count = 0;
    int p = 0, yb = 100, yt = 140;
    bool last = false;
    while (!last && yb < bottom && out->count < PARAGRAPH_MAX_LINES) {
        ParagraphLine &l = out->lines[out->count++];
        last = scan_line(text + p, &l.length, &l.width, &l.space_width);
        char after = text[p + l.length];
        int offset = (after == '%' || after == title_mark) ? (area_width - l.width) / 2 : 0;
        l.start = p;
        l.x = area_left + offset;
        l.text_y = yt;
        l.bar_y = yb;
        l.bar = after == title_mark;
        p += l.length;
        yb += line_pitch;
        yt += line_pitch;
        if (ends_paragraph(text[p])) {
            ++p;
            yb += paragraph_gap;
            yt += paragraph_gap;
        }
        if (text[p] == ' ')
            ++p;
        if (text[p] == '^') {
            ++p;
            yb -= paragraph_gap;
            yt -= paragraph_gap;
        }
    }
    out->complete = text[p] == '\0';
}

bool draw_paragraphs(const char *text)
{
    ParagraphLayout layout;
    layout_paragraphs(text, &layout);
    for (int i = 0; i < layout.count; ++i) {
        const ParagraphLine &l = layout.lines[i];
        if (l.bar && !draw_highlight_bar(l.x - 16, l.bar_y, l.width))
            return false;
        if (!draw_small_run(l.x, l.text_y, text + l.start, l.length, l.space_width))
            return false;
    }
    return true;
}
