// The bitmap text renderer: glyphs and widths, inline pictures, the
// justified paragraph layout of the help pages, the highlight bar and the
// yes/no prompt.
#include <gtest/gtest.h>
#include <string>
#include "gfx/display.h"
#include "gfx/text.h"
#include "gfx_fixture.h"
#include "platform/headless/hl.h"
#include "platform/plat_vid.h"

// Drawing needs the sheets: a display with the synthetic pictures.
class TextDrawing : public GfxTest {};

TEST(TextGlyphs, GlyphIndex)
{
    // clang-format off
    const struct {
        char c;
        int glyph;
    } cases[] = {
        {'!', 0}, {'=', 0}, {'.', 1}, {',', 2}, {':', 3}, {'0', 5}, {'9', 14}, {'A', 15}, {'Z', 40},
        {'[', 41}, {']', 42}, {'\'', 43}, {'-', 44}, {'_', 44}, {'>', 45},
        // everything else shows the question mark
        {'?', 4}, {'*', 4}, {'a', 4}, {'z', 4}, {'\xE9', 4}, {'\xDF', 4}, {'$', 4}, {'@', 4}, {'~', 4},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(glyph_index(c.c), c.glyph) << int(static_cast<unsigned char>(c.c));
}

TEST(TextGlyphs, Widths)
{
    // Tiny font: 6 per glyph, 5 after I and T, 4 for a space.
    EXPECT_EQ(tiny_text_width("IT"), 10);
    EXPECT_EQ(tiny_text_width("AB"), 12);
    EXPECT_EQ(tiny_text_width("A B"), 16);
    EXPECT_EQ(tiny_text_width(""), 0);
    // Small font: @ takes no room, $ is a space.
    EXPECT_EQ(small_text_width("A@@5"), small_text_width("A5"));
    EXPECT_EQ(small_text_width("A$5"), small_text_width("A5") + 10);
    EXPECT_EQ(small_text_width("A5"), 23 + 20);
    EXPECT_EQ(small_text_width(""), 0);
    EXPECT_EQ(small_text_width_n("ABC", 2), small_text_width("AB"));
    EXPECT_EQ(small_char_width(' '), 10);
    EXPECT_EQ(small_char_width('$'), 19); // counted as the unknown glyph
    EXPECT_EQ(small_char_width('W'), 29);
    // Large font: glyph width + 1, spaces and $ 16.
    EXPECT_EQ(big_text_width("A"), 40);
    EXPECT_EQ(big_text_width("A $@A"), 40 + 16 + 16 + 40);
    EXPECT_EQ(big_text_width("[     ]"), 235);
    EXPECT_EQ(big_text_width_n("AB", 1), 40);
    EXPECT_EQ(big_text_width(""), 0);
}

TEST_F(TextDrawing, DrawingNothingSucceeds)
{
    EXPECT_TRUE(draw_big_text(0, 0, ""));
    EXPECT_TRUE(draw_small_text(0, 0, ""));
    EXPECT_TRUE(draw_tiny_text(0, 0, ""));
    EXPECT_TRUE(draw_small_run(0, 0, "ABC", 0, 10));
    EXPECT_TRUE(draw_small_run(0, 0, "A~", 5, 10)); // a ~ at the end names nothing
}

TEST(TextSymbols, Widths)
{
    // clang-format off
    const struct {
        char letter;
        int width;
    } cases[] = {
        {'A', 37}, {'B', 288}, {'C', 544}, {'D', 29}, {'E', 32}, {'H', 20}, {'I', 31}, {'K', 37}, {'L', 29},
        {'O', 32}, {'P', 32},  {'R', 29},  {'S', 352}, {'U', 29}, {'W', 24}, {'X', 0},  {'Z', 0},
        // letters without a picture, and non-letters
        {'F', 0}, {'Q', 0}, {'1', 0}, {'\0', 0},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(inline_symbol_width(c.letter), c.width) << c.letter;
}

TEST_F(TextDrawing, SingleTilePicturesSetTheirTile)
{
    ASSERT_TRUE(draw_inline_symbol('P', 100, 100));
    EXPECT_EQ(example_boards[3].cells[0], 77);
    ASSERT_TRUE(draw_inline_symbol('E', 100, 100));
    EXPECT_EQ(example_boards[3].cells[0], 78);
    EXPECT_TRUE(draw_inline_symbol('Q', 100, 100)); // nothing to draw
}

TEST(TextSymbols, ExampleBoardsAreStoredColumnByColumn)
{
    const ExampleBoard &pairs = example_boards[0];
    EXPECT_EQ(pairs.columns, 18);
    EXPECT_EQ(pairs.rows, 3);
    EXPECT_EQ(pairs.cells[3 * 1 + 1], 202); // column 1, row 1: the line joining the 4s
    EXPECT_EQ(pairs.cells[3 * 16 + 0], 30);
    const ExampleBoard &solution = example_boards[5];
    EXPECT_EQ(solution.columns, 16);
    EXPECT_EQ(solution.cells[3 * 1 + 2], 206);
    EXPECT_EQ(solution.cells[3 * 13 + 0], 202);
    EXPECT_EQ(example_boards[2].rows, 2);
    EXPECT_EQ(example_boards[2].cells[3 * 3 + 0], 72);
}

namespace {

ParagraphLayout lay_out(const std::string &text)
{
    ParagraphLayout l;
    layout_paragraphs(text.c_str(), &l);
    return l;
}

std::string line_text(const std::string &text, const ParagraphLine &l)
{
    return text.substr(size_t(l.start), size_t(l.length));
}

} // namespace

TEST(TextParagraphs, AFullLineWithOneSpaceIsNotCut)
{
    // Eleven W (319) and a space reach 600 with ten more W: 21 characters
    // and one space, drawn past the edge rather than cut.
    const std::string text = std::string(11, 'W') + " " + std::string(15, 'W');
    ParagraphLayout l = lay_out(text);
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l.lines[0].length, 22);
    EXPECT_EQ(l.lines[0].space_width, 10);
    EXPECT_GE(l.lines[0].width, 600);
    EXPECT_EQ(l.lines[1].start, 22);
    EXPECT_EQ(l.lines[1].length, 5);
    EXPECT_TRUE(l.complete);
}

TEST(TextParagraphs, AFullLineIsCutAtItsLastSpaceAndJustified)
{
    const std::string words[] = {"WW", "ABC", "DEFGH", "I", "JKLMNO"};
    for (const std::string &word : words) {
        std::string text;
        while (text.size() < 120)
            text += word + " ";
        ParagraphLayout l = lay_out(text);
        const ParagraphLine &first = l.lines[0];
        SCOPED_TRACE(word);
        ASSERT_GE(l.count, 2);
        // Cut just before a space, which the next line skips.
        EXPECT_EQ(text[size_t(first.length)], ' ');
        EXPECT_EQ(l.lines[1].start, first.length + 1);
        // The words before the cut fill the 600 pixels, up to the rounding
        // of the space width.
        int spaces = 0;
        for (char c : line_text(text, first))
            spaces += c == ' ';
        ASSERT_GT(spaces, 0);
        int drawn = small_text_width(line_text(text, first).c_str()) + spaces * (first.space_width - 10);
        EXPECT_LE(drawn, 600);
        EXPECT_GT(drawn, 600 - spaces);
        EXPECT_EQ(first.x, 100);
    }
}

TEST(TextParagraphs, TheFormulaForTheSpaceWidth)
{
    // "AAAA " is 92 + 10.  The line fills up in the sixth word after five
    // spaces, 500 pixels before the last one; the five words before it get
    // s = ((5 + 59) * 10 - 500) / 4 = 35, and 5 * 92 + 4 * 35 = 600.
    const std::string text = "AAAA AAAA AAAA AAAA AAAA AAAA AAAA";
    ParagraphLayout l = lay_out(text);
    EXPECT_EQ(l.lines[0].length, 24);
    EXPECT_EQ(l.lines[0].space_width, 35);
}

TEST(TextParagraphs, CentringTitlesAndGaps)
{
    const std::string title = "THE RULES";
    const int w = small_text_width(title.c_str());
    ParagraphLayout l = lay_out(title + "\xA3"
                                        "ONE#TWO#^THREE%FOUR%^FIVE");
    ASSERT_EQ(l.count, 6);
    const struct {
        const char *text;
        int bar_y;
        bool centred, bar;
    } expected[] = {
        {"THE RULES", 100, true, true}, // the title: centred on a bar, gap after
        {"ONE", 143, false, false},     // # ends a paragraph with a gap
        {"TWO", 186, false, false},     // #^ breaks the line without one
        {"THREE", 219, true, false},    // % centres
        {"FOUR", 262, true, false},     // %^ centres without a gap
        {"FIVE", 295, false, false},
    };
    const std::string text = title + "\xA3"
                                     "ONE#TWO#^THREE%FOUR%^FIVE";
    for (int i = 0; i < 6; ++i) {
        const ParagraphLine &line = l.lines[i];
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(line_text(text, line), expected[i].text);
        EXPECT_EQ(line.bar_y, expected[i].bar_y);
        EXPECT_EQ(line.text_y, expected[i].bar_y + 40);
        EXPECT_EQ(line.bar, expected[i].bar);
        int offset = expected[i].centred ? (600 - small_text_width(expected[i].text)) / 2 : 0;
        EXPECT_EQ(line.x, 100 + offset);
    }
    EXPECT_EQ(l.lines[0].x, 100 + (600 - w) / 2);
    EXPECT_TRUE(l.complete);
}

TEST(TextParagraphs, InlinePicturesCountAsOneStep)
{
    const std::string text = "THE OWL ~O FINDS#~C%";
    ParagraphLayout l = lay_out(text);
    ASSERT_GE(l.count, 2);
    EXPECT_EQ(l.lines[0].width, small_text_width("THE OWL  FINDS") + 32);
    EXPECT_EQ(l.lines[1].width, 544);
    EXPECT_EQ(l.lines[1].x, 100 + (600 - 544) / 2);
    EXPECT_EQ(line_text(text, l.lines[1]), "~C");
}

TEST(TextParagraphs, NothingIsLaidOutFromBarPosition440)
{
    // Each "A#" line moves 43 pixels: lines at 100, 143, ... 401; the
    // ninth would start at 444.
    std::string fits, too_long;
    for (int i = 0; i < 8; ++i)
        fits += "A#";
    too_long = fits + "B";
    ParagraphLayout l = lay_out(fits);
    EXPECT_TRUE(l.complete);
    l = lay_out(too_long);
    EXPECT_EQ(l.count, 8);
    EXPECT_EQ(l.lines[7].bar_y, 401);
    EXPECT_FALSE(l.complete);
}

TEST(TextParagraphs, EmptyText)
{
    ParagraphLayout l = lay_out("");
    ASSERT_EQ(l.count, 1);
    EXPECT_EQ(l.lines[0].length, 0);
    EXPECT_TRUE(l.complete);
    EXPECT_TRUE(draw_paragraphs(""));
}

TEST(TextPrompt, TickAndCrossHits)
{
    // W = 235: the tick spans 266..348 and the cross 431..500, rows 247..287.
    const struct {
        int x, y;
        bool tick, cross;
    } cases[] = {
        {266, 247, true, false},  {348, 287, true, false},  {265, 260, false, false}, {349, 260, false, false},
        {300, 246, false, false}, {300, 288, false, false}, {431, 247, false, true},  {500, 287, false, true},
        {430, 260, false, false}, {501, 260, false, false}, {400, 260, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(confirm_tick_hit(c.x, c.y), c.tick) << c.x << "," << c.y;
        EXPECT_EQ(confirm_cross_hit(c.x, c.y), c.cross) << c.x << "," << c.y;
    }
}

namespace {

// A display with the sheets; the pointer sheet's colours hold the bar's.
class HighlightBar : public GfxTest {
protected:
    uint32_t pixel(int x, int y) { return vid_dc_get_pixel(display_back_buffer(), x, y); }
};

} // namespace

TEST_F(HighlightBar, FillsALightRimAroundADarkMiddle)
{
    const uint32_t light = vid_rgb(108, 108, 221), dark = vid_rgb(29, 29, 114), none = vid_rgb(0, 0, 0);
    // A row of the menu: text at (81, 377), 100 wide.  The rectangles run
    // from x 76 to 186 and y 370 to 407 (the dark part 373 to 404); the caps
    // cover x 60..75 and 186..201, and nothing is drawn beyond them.
    ASSERT_TRUE(display_clear_back());
    ASSERT_TRUE(draw_highlight_bar(65, 337, 100));
    // clang-format off
    const struct {
        int x, y;
        uint32_t colour;
    } cases[] = {
        {76, 370, light}, {186, 407, light}, {100, 372, light}, {100, 405, light},
        {77, 373, dark},  {185, 404, dark},  {130, 390, dark},
        {59, 390, none},  {202, 390, none},  {100, 369, none},  {100, 408, none},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(HighlightBar, FailsWithoutItsDeviceContext)
{
    hl_video_lose_surfaces();
    EXPECT_FALSE(draw_highlight_bar(65, 337, 100));
}
