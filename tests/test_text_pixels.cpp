// The text renderer's pixels on the synthetic sheets: glyphs come from their
// spans on the right row, the invisible and blank characters move what
// follows by exactly their advance, placeholders filled in place draw like
// the plain text, and a full help line with one space runs past the edge.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include "../frontend/frontend.h"
#include "../gfx/display.h"
#include "../gfx/sheets.h"
#include "../gfx/text.h"
#include "../text/catalogue.h"
#include "gfx_fixture.h"

namespace {

class TextPixels : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        ASSERT_TRUE(display_clear_back());
    }
    void TearDown() override
    {
        settings_apply_language(LANG_ENGLISH);
        GfxTest::TearDown();
    }
    // The back buffer's indices of a band, as a string for comparisons.
    std::string band(int x, int y, int w, int h)
    {
        std::string s;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                s += char(back_index(x + i, y + j));
        return s;
    }
    std::string sheet_band(VidSurface *sheet, int x, int y, int w, int h)
    {
        std::string s;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                s += char(sheet_pixel(sheet, x + i, y + j) == 0 ? 0 : 1);
        return s;
    }
    // 1 where the back buffer holds something other than black.
    std::string ink(int x, int y, int w, int h)
    {
        std::string s;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                s += char(back_pixel(x + i, y + j) == 0 ? 0 : 1);
        return s;
    }
    bool any_ink(int x, int y, int w, int h) { return ink(x, y, w, h).find('\1') != std::string::npos; }
};

TEST_F(TextPixels, GlyphsComeFromTheirSpansOnEitherRow)
{
    struct Case {
        char c;
        bool big;
    } cases[] = {{'A', false}, {'5', false}, {'W', false}, {'A', true}, {'Z', true}, {'[', true}};
    for (const Case &c : cases) {
        ASSERT_TRUE(display_clear_back());
        const int *edges = c.big ? big_glyph_x : small_glyph_x;
        int row_len = c.big ? 752 : 680, h = c.big ? 41 : 23, row2 = c.big ? 42 : 24;
        int g = glyph_index(c.c);
        int left = edges[g], w = edges[g + 1] - edges[g];
        int sx = left >= row_len ? left - row_len : left, sy = left >= row_len ? row2 : 0;
        char text[2] = {c.c, 0};
        ASSERT_TRUE(c.big ? draw_big_text(100, 100, text) : draw_small_text(100, 100, text));
        VidSurface *sheet = c.big ? display.big_font_sheet : display.panel_sheet;
        EXPECT_EQ(ink(100, 100, w, h), sheet_band(sheet, sx, sy, w, h)) << c.c << (c.big ? " large" : " small");
        EXPECT_FALSE(any_ink(100 + w, 100, 20, h)) << "nothing beyond the glyph's span";
    }
}

TEST_F(TextPixels, InvisibleAndBlankCharactersMoveWhatFollows)
{
    ASSERT_TRUE(draw_small_text(100, 100, "A5"));
    ASSERT_TRUE(draw_small_text(100, 150, "A@@5"));
    EXPECT_EQ(band(100, 100, 120, 23), band(100, 150, 120, 23)) << "@ takes no room";
    ASSERT_TRUE(draw_small_text(100, 200, "A$5"));
    int a = small_text_width("A");
    EXPECT_EQ(band(100, 200, a, 23), band(100, 100, a, 23));
    EXPECT_FALSE(any_ink(100 + a, 200, 10, 23)) << "$ leaves a 10-pixel gap";
    EXPECT_EQ(band(100 + a + 10, 200, 60, 23), band(100 + a, 100, 60, 23));
}

TEST_F(TextPixels, GermanDynastyNumeralStandsBeforeTheWord)
{
    settings_apply_language(LANG_GERMAN);
    char *text = screen_text(28);
    ASSERT_STREQ(text, "***. DYNASTIE");
    write_roman(text + layout().dynasty_pos, 3);
    EXPECT_STREQ(text, "III. DYNASTIE");
    ASSERT_TRUE(draw_small_text(100, 100, text));
    ASSERT_TRUE(draw_small_text(100, 150, "III. DYNASTIE"));
    EXPECT_EQ(band(100, 100, 300, 23), band(100, 150, 300, 23));
    // The first dynasty leaves two invisible places: the word moves left.
    catalogue_init();
    text = screen_text(28);
    write_roman(text + layout().dynasty_pos, 1);
    ASSERT_TRUE(display_clear_back());
    ASSERT_TRUE(draw_small_text(100, 100, text));
    ASSERT_TRUE(draw_small_text(100, 150, "I. DYNASTIE"));
    EXPECT_EQ(band(100, 100, 300, 23), band(100, 150, 300, 23));
}

TEST_F(TextPixels, AFullHelpLineWithOneSpaceRunsPastTheEdge)
{
    // Two long words, one space between: the line fills up in the second
    // word.  It is not cut back at the space: its last letter crosses the
    // 600-pixel edge (x 700), and only the rest of the word goes on below.
    std::string text = std::string(12, 'W') + " " + std::string(20, 'W'); // 29 each: the line ends at 619
    ASSERT_GE(small_text_width(text.c_str()), 600);
    ASSERT_TRUE(draw_paragraphs(text.c_str()));
    ParagraphLayout l;
    layout_paragraphs(text.c_str(), &l);
    ASSERT_GE(l.count, 2);
    EXPECT_GE(l.lines[0].width, 600);
    EXPECT_TRUE(any_ink(700, 140, 40, 23))
        << "the first line runs past the edge: " << l.lines[0].length << " characters, " << l.lines[0].width
        << " wide at " << l.lines[0].x << "," << l.lines[0].text_y;
    int first_word = small_text_width(std::string(12, 'W').c_str());
    EXPECT_TRUE(any_ink(100 + first_word + 10, 140, 30, 23)) << "the second word starts on the first line";
    EXPECT_TRUE(any_ink(100, 173, 30, 23)) << "the rest of the word goes on below";
}

} // namespace
