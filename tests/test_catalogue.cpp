// The message catalogue: placeholders, the layout measured per language,
// language switching and the form and room of every translated text.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "frontend/frontend.h"
#include "gfx/text.h"
#include "text/catalogue.h"

namespace {

const char *const language_names[LANGUAGES] = {"English", "Spanish", "German", "French"};

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = current_language();
        catalogue_init();
    }
    void TearDown() override
    {
        catalogue_set_language(saved);
        catalogue_init(); // undo whatever a test wrote into the buffers
    }
    int32_t saved = 0;
};

// The texts of one table in one language.
struct Table {
    const char *name;
    int rows;
    char *(*in)(int row, int32_t language);
};

char *dialog_in(int row, int32_t l)
{
    catalogue_set_language(l);
    return dialog_text(row);
}
char *caption_in(int row, int32_t l)
{
    catalogue_set_language(l);
    return caption_text(row);
}

const Table tables[] = {
    {"DialogText", DIALOG_ROWS, dialog_in},      {"MenuText", MENU_ROWS, menu_text_in},
    {"ScreenText", SCREEN_ROWS, screen_text_in}, {"EditorText", EDITOR_ROWS, editor_text_in},
    {"CaptionText", CAPTION_ROWS, caption_in},   {"HelpPage", HELP_ROWS, help_page_in},
};

// The runs of * and of $ in order, as "*3 $2": what screens write into.
std::string placeholder_runs(const char *t)
{
    std::string runs;
    for (int i = 0; t[i];) {
        if (t[i] != '*' && t[i] != '$') {
            ++i;
            continue;
        }
        int j = i;
        while (t[j] == t[i])
            ++j;
        runs += t[i] + std::to_string(j - i) + " ";
        i = j;
    }
    return runs;
}

// The inline pictures of a help page, in order.
std::string pictures(const char *t)
{
    std::string s;
    for (int i = 0; t[i]; ++i)
        if (t[i] == '~' && t[i + 1])
            s += t[++i];
    return s;
}

} // namespace

TEST(CataloguePlaceholders, PlaceholderIndex)
{
    const std::string star48 = std::string(48, 'A') + "*";
    const std::string star49 = std::string(49, 'A') + "*";
    const struct {
        const char *text;
        int32_t index;
    } cases[] = {
        {"LEVEL", 0}, // neither * nor $
        {"", 0},
        {"LEVEL **", 6},
        {"RELAY $", 6},
        {"OR PRESS $$$$ BUTTON", 9},
        {"$$$$NEW GAME", 0},
        {"A $ B *", 2},       // the first of either
        {star48.c_str(), 48}, // the last place looked at
        {star49.c_str(), 0},  // too far: counts as none
    };
    for (const auto &c : cases)
        EXPECT_EQ(placeholder_index(c.text), c.index) << c.text;
}

TEST(CataloguePlaceholders, LoneAndDoubleStars)
{
    const struct {
        const char *text;
        int32_t lone, twin;
    } cases[] = {
        {"PLAYER * BONUS: UNUSED HELPS [******", 7, 30},
        {"PLAYER *: EXTRA LIFE AWARDED", 7, 0},
        {"PASSWORD: ******", 0, 10},
        {"*AB", 0, 0}, // a lone star counts from index 1 on
        {"A*", 1, 0},
        {"**", 0, 0}, // the pair would run past the end
        {"A**", 0, 1},
        {" ", 0, 0},
        {"", 0, 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(lone_star_index(c.text), c.lone) << c.text;
        EXPECT_EQ(double_star_index(c.text), c.twin) << c.text;
    }
}

TEST(CataloguePlaceholders, CrlfAtSigns)
{
    char pair[] = "A:@@(B)";
    crlf_at_signs(pair);
    EXPECT_STREQ(pair, "A:\r\n(B)");
    char two[] = "@@X@@";
    crlf_at_signs(two);
    EXPECT_STREQ(two, "\r\nX\r\n");
    // An @ at the very end must not overwrite the terminating NUL.
    char end[] = "AB@\0Z";
    crlf_at_signs(end);
    EXPECT_EQ(std::string(end, 5), std::string("AB\r\0Z", 5));
}

TEST(CataloguePlaceholders, NumbersAndNumerals)
{
    const struct {
        int n;
        const char *shown;
    } levels[] = {{1, "1@"}, {7, "7@"}, {9, "9@"}, {10, "10"}, {12, "12"}, {50, "50"}};
    for (const auto &c : levels) {
        char field[3] = "**";
        write_level_number(field, c.n);
        EXPECT_STREQ(field, c.shown) << c.n;
    }
    const char *numerals[] = {"I@@", "II@", "III", "IV@", "V@@", "VI@", "VII"};
    for (int d = 1; d <= 7; ++d) {
        char field[4] = "***";
        write_roman(field, d);
        EXPECT_STREQ(field, numerals[d - 1]) << d;
    }
}

TEST_F(Catalogue, LevelNumberBelowTenShowsOneDigit)
{
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        catalogue_set_language(l);
        char *text = menu_text(18);
        const std::string before(text, size_t(layout().play_number_pos));
        const std::string after(text + layout().play_number_pos + 2);
        write_level_number(text + layout().play_number_pos, 7);
        EXPECT_EQ(std::string(text), before + "7@" + after) << language_names[l];
        // The @ is invisible and takes no room.
        EXPECT_EQ(small_text_width(text), small_text_width((before + "7" + after).c_str())) << language_names[l];
        write_level_number(text + layout().play_number_pos, 12);
        EXPECT_EQ(std::string(text), before + "12" + after) << language_names[l];
    }
}

TEST_F(Catalogue, DynastyNumeralGoesWhereEachLanguageHasIt)
{
    const char *shown[LANGUAGES] = {"DYNASTY III", "DINASTIA III", "III. DYNASTIE", "DYNASTIE III"};
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        char *text = screen_text_in(28, l);
        write_roman(text + catalogue_layout[l].dynasty_pos, 3);
        EXPECT_STREQ(text, shown[l]) << language_names[l];
    }
    EXPECT_EQ(catalogue_layout[LANG_GERMAN].dynasty_pos, 0);
}

TEST_F(Catalogue, LayoutPointsAtThePlaceholders)
{
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        SCOPED_TRACE(language_names[l]);
        catalogue_set_language(l);
        const CatalogueLayout &c = catalogue_layout[l];
        const struct {
            const char *text;
            int32_t pos;
            int run;
        } fields[] = {
            {menu_text(16), c.below_number_pos, 2},    {menu_text(18), c.play_number_pos, 2},
            {dialog_text(1), c.code_pos, 6},           {editor_text(9), c.save_name_pos, 21},
            {screen_text(11), c.player_number_pos, 1}, {screen_text(13), c.level_number_pos, 2},
            {screen_text(28), c.dynasty_pos, 3},
        };
        for (const auto &f : fields)
            EXPECT_EQ(std::string(f.text + f.pos, size_t(f.run)), std::string(size_t(f.run), '*')) << f.text;

        // Icon positions are the widths of the words before the gaps.
        const char *battle = menu_text(11);
        int first = int(std::strchr(battle, '$') - battle);
        int second = int(std::strchr(battle + first + 2, '$') - battle);
        EXPECT_EQ(c.battle_icon1_x, small_text_width_n(battle, first));
        EXPECT_EQ(c.battle_icon2_x, small_text_width_n(battle, second));
        EXPECT_EQ(c.relay_icons_x, small_text_width_n(menu_text(12), placeholder_index(menu_text(12))));
        EXPECT_EQ(c.button_icon_x, small_text_width_n(menu_text(17), placeholder_index(menu_text(17))));
        EXPECT_EQ(c.curse_icon_x, big_text_width_n(screen_text(6), placeholder_index(screen_text(6))) + 5);
    }
    EXPECT_EQ(catalogue_layout[LANG_ENGLISH].battle_icon1_x, small_text_width("BATTLE "));
    EXPECT_EQ(catalogue_layout[LANG_ENGLISH].curse_icon_x, big_text_width("CAST A CURSE ") + 5);
}

TEST_F(Catalogue, BonusRowsMarkTheirPlayerDigitAndAmount)
{
    // Tally steps 0..9: which rows name a player and which have six stars.
    const bool player[10] = {false, false, false, false, false, false, false, true, true, true};
    const bool digits[10] = {false, true, true, true, true, false, true, true, true, false};
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        const CatalogueLayout &c = catalogue_layout[l];
        for (int step = 0; step < 10; ++step) {
            SCOPED_TRACE(std::string(language_names[l]) + " step " + std::to_string(step));
            EXPECT_EQ(c.bonus_player_pos[step] > 0, player[step]);
            EXPECT_EQ(c.bonus_digits_pos[step] > 0, digits[step]);
        }
        EXPECT_STREQ(screen_text_in(23, l) + c.bonus_digits_pos[6], "******");
    }
}

TEST_F(Catalogue, LanguageSwitchChangesTextsNotLayout)
{
    CatalogueLayout before[LANGUAGES];
    std::memcpy(before, catalogue_layout, sizeof before);
    catalogue_set_language(LANG_ENGLISH);
    EXPECT_STREQ(screen_text(0), "DEADLOCKED!");
    catalogue_set_language(LANG_GERMAN);
    EXPECT_STREQ(screen_text(0), "SACKGASSE!");
    EXPECT_STREQ(screen_text(28), "***. DYNASTIE");
    EXPECT_EQ(&layout(), &catalogue_layout[LANG_GERMAN]);
    EXPECT_EQ(confirm_key(), 74);
    EXPECT_EQ(std::memcmp(before, catalogue_layout, sizeof before), 0);
    // A stored language out of range reads as English.
    for (int32_t bad : {4, -1, 255}) {
        catalogue_set_language(bad);
        EXPECT_EQ(current_language(), LANG_ENGLISH);
        EXPECT_STREQ(menu_text(10), "QUIT GAME?");
    }
}

TEST_F(Catalogue, BuffersAreWritableAndSeparate)
{
    char *english = screen_text_in(13, LANG_ENGLISH);
    char *german = screen_text_in(13, LANG_GERMAN); // same words, own buffer
    ASSERT_NE(english, german);
    write_level_number(english + catalogue_layout[0].level_number_pos, 42);
    EXPECT_STREQ(english, "LEVEL 42");
    EXPECT_STREQ(german, "LEVEL **");
    catalogue_init();
    EXPECT_STREQ(screen_text_in(13, LANG_ENGLISH), "LEVEL **");
}

TEST_F(Catalogue, CalibrationHintHasALineBreakInEveryLanguage)
{
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        catalogue_set_language(l);
        const char *t = dialog_text(13);
        EXPECT_NE(std::strstr(t, "\r\n"), nullptr) << language_names[l];
        EXPECT_EQ(std::strchr(t, '@'), nullptr) << language_names[l];
    }
}

TEST_F(Catalogue, EveryRowHasTheEnglishPlaceholders)
{
    for (const Table &t : tables) {
        for (int row = 0; row < t.rows; ++row) {
            const std::string english = placeholder_runs(t.in(row, LANG_ENGLISH));
            for (int32_t l = 0; l < LANGUAGES; ++l) {
                const char *text = t.in(row, l);
                ASSERT_NE(text, nullptr) << t.name << " " << row << " " << language_names[l];
                EXPECT_EQ(placeholder_runs(text), english) << t.name << " " << row << " " << language_names[l];
            }
        }
    }
    for (int row = 0; row < HELP_ROWS; ++row)
        for (int32_t l = 1; l < LANGUAGES; ++l)
            EXPECT_EQ(pictures(help_page_in(row, l)), pictures(help_page_in(row, 0)))
                << row << " " << language_names[l];
}

TEST_F(Catalogue, BitmapTextsUseOnlyCharactersTheFontsHave)
{
    // Glyphs of the large and small fonts, plus markup; ? is the glyph of
    // anything unknown and is written on purpose in questions.
    const std::string font = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!=.,:'-_>[] ?$*@";
    const std::string help = font + "#%^~\xA3";
    const std::string tiny = "ABCDEFGHIJKLMNOPQRSTUVWXYZ()-:12 ";
    auto check = [](const char *what, int row, int32_t l, const char *text, const std::string &allowed) {
        for (const char *p = text; *p; ++p)
            EXPECT_NE(allowed.find(*p), std::string::npos)
                << what << " " << row << " " << language_names[l] << ": '" << *p << "' in " << text;
    };
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        catalogue_set_language(l);
        for (int r = 0; r < MENU_ROWS; ++r)
            check("MenuText", r, l, menu_text(r), font);
        for (int r = 0; r < SCREEN_ROWS; ++r)
            check("ScreenText", r, l, screen_text(r), font);
        check("EditorText", 0, l, editor_text(0), font); // a new level's title
        for (int r = 0; r < CAPTION_ROWS; ++r)
            check("CaptionText", r, l, caption_text(r), tiny);
        for (int r = 0; r < HELP_ROWS; ++r)
            check("HelpPage", r, l, help_page(r), help);
    }
}

TEST_F(Catalogue, HyphensMatchTheFont)
{
    // The small font shows - as a low line (its hyphen is =); the large
    // font shows = as an exclamation mark (its hyphen is -).
    const int big_rows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 30, 31, 32, 33, 34};
    const int small_rows[] = {11, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 35, 36};
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        for (int r : big_rows)
            EXPECT_EQ(std::strchr(screen_text_in(r, l), '='), nullptr) << r << " " << screen_text_in(r, l);
        for (int r : small_rows)
            EXPECT_EQ(std::strchr(screen_text_in(r, l), '-'), nullptr) << r << " " << screen_text_in(r, l);
        for (int r = 0; r < MENU_ROWS; ++r)
            EXPECT_EQ(std::strchr(menu_text_in(r, l), '-'), nullptr) << menu_text_in(r, l);
        for (int r = 0; r < HELP_ROWS; ++r)
            EXPECT_EQ(std::strchr(help_page_in(r, l), '-'), nullptr) << r << " " << language_names[l];
    }
}

TEST_F(Catalogue, FileFilterIsAListOfPairs)
{
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        SCOPED_TRACE(language_names[l]);
        const char *p = editor_text_in(1, l);
        std::vector<std::string> parts;
        while (*p) {
            parts.push_back(p);
            p += parts.back().size() + 1;
        }
        ASSERT_EQ(parts.size(), 4u);
        EXPECT_NE(parts[0].find("(*.lev)"), std::string::npos);
        EXPECT_EQ(parts[1], "*.lev");
        EXPECT_NE(parts[2].find("(*.*)"), std::string::npos);
        EXPECT_EQ(parts[3], "*.*");
    }
}

TEST_F(Catalogue, KeysOfEachLanguage)
{
    const int32_t confirm[LANGUAGES] = {'Y', 'S', 'J', 'O'};
    const char *editor[LANGUAGES] = {"NOSAPHDWMR", "NAGCJHDMFB", "NFPUSRDMBE", "NOESJCDMFT"};
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        catalogue_set_language(l);
        EXPECT_EQ(confirm_key(), confirm[l]);
        for (int row = 0; row < EDITOR_KEYS; ++row)
            EXPECT_EQ(editor_key(row), editor[l][row]) << language_names[l] << " " << row;
        // The editor's buttons underline the letter of their shortcut:
        // New, Open, Save, Save As, Play are rows 0..4 and texts 12..16.
        for (int row = 0; row <= 4; ++row) {
            const char *amp = std::strchr(editor_text(12 + row), '&');
            ASSERT_NE(amp, nullptr) << editor_text(12 + row);
            EXPECT_EQ(std::toupper(static_cast<unsigned char>(amp[1])), editor_key(row)) << editor_text(12 + row);
        }
    }
}

namespace {

// The letter after a text's "&", as Alt+letter reads it; 0 without one.
int mnemonic(const char *text)
{
    const char *amp = std::strchr(text, '&');
    return amp && amp[1] ? std::toupper(static_cast<unsigned char>(amp[1])) : 0;
}

// Texts that share an Alt letter, as "&Cancelar | &Cargar".
std::string clashes(const std::vector<const char *> &texts)
{
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (mnemonic(texts[i]) == mnemonic(texts[j]))
                out += std::string(texts[i]) + " | " + texts[j] + "; ";
    return out;
}

} // namespace

TEST_F(Catalogue, EveryDialogButtonHasItsOwnAltLetter)
{
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        catalogue_set_language(l);
        SCOPED_TRACE(language_names[l]);
        // The settings dialog: OK and the language buttons keep their own
        // names in every language.
        std::vector<const char *> settings_dialog = {"&OK",
                                                     dialog_text(0),
                                                     dialog_text(5),
                                                     dialog_text(6),
                                                     "&English",
                                                     "E&spa\xF1ol",
                                                     "&Deutsch",
                                                     "&Fran\xE7"
                                                     "ais"};
        // The editor dialog's buttons and its check box.
        std::vector<const char *> editor_dialog;
        for (int row : {12, 13, 14, 15, 16, 23, 25, 26, 27, 28})
            editor_dialog.push_back(editor_text(row));
        for (const auto *dialog : {&settings_dialog, &editor_dialog})
            for (const char *t : *dialog)
                EXPECT_NE(mnemonic(t), 0) << t;
        EXPECT_EQ(clashes(settings_dialog), "");
        // The English editor dialog keeps the game's own S&huffle beside
        // &Help; the translations are free to avoid it.
        EXPECT_EQ(clashes(editor_dialog), l == LANG_ENGLISH ? "S&huffle | &Help; " : "");
    }
}

TEST_F(Catalogue, QuestionsThatDoDifferentThingsReadDifferently)
{
    // Answering yes to one ends the match, to another quits the program:
    // a player must be able to tell them apart in every language.
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        std::vector<std::string> questions = {menu_text_in(10, l), screen_text_in(3, l), screen_text_in(4, l),
                                              screen_text_in(5, l)};
        std::set<std::string> distinct(questions.begin(), questions.end());
        EXPECT_EQ(distinct.size(), questions.size()) << language_names[l];
    }
}

TEST_F(Catalogue, SystemMessages)
{
    EXPECT_STREQ(system_message(0), "Sandmere");
    for (int n = 4; n <= 8; ++n)
        EXPECT_NE(std::strstr(system_message(n), "Error #***."), nullptr) << n;
    catalogue_set_language(LANG_FRENCH); // not translated
    EXPECT_STREQ(system_message(1), "Error: Couldn't save highscores.");
}

namespace {

// A copy of a text with its placeholders filled by the widest characters
// a screen may write there.
std::string filled(const char *text, char star)
{
    std::string s = text;
    for (char &c : s)
        if (c == '*')
            c = star;
    return s;
}

} // namespace

TEST_F(Catalogue, TextsFitTheirScreens)
{
    int menu_room = 0; // the menu picture leaves room for the English rows
    for (int r = 0; r < MENU_ROWS; ++r)
        menu_room = std::max(menu_room, small_text_width(menu_text_in(r, LANG_ENGLISH)));
    const int banners[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 30, 31, 32, 33, 34};
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        SCOPED_TRACE(language_names[l]);
        for (int r = 0; r < MENU_ROWS; ++r)
            EXPECT_LE(small_text_width(menu_text_in(r, l)), menu_room) << menu_text_in(r, l);
        // Large-font lines are centred on the 768-pixel play area.
        for (int r : banners)
            EXPECT_LT(big_text_width(filled(screen_text_in(r, l), '8').c_str()), 768) << screen_text_in(r, l);
        // Tally lines are centred in the small font, with amounts of up to
        // six digits (8 is the widest) or a level code (W the widest).
        for (int r = 18; r <= 26; ++r)
            EXPECT_LE(small_text_width(filled(screen_text_in(r, l), r == 23 ? 'W' : '8').c_str()), 768)
                << screen_text_in(r, l);
        // Dynasty titles stand beside their panel: at most two columns.
        char dynasty[32];
        std::snprintf(dynasty, sizeof dynasty, "%s", screen_text_in(28, l));
        write_roman(dynasty + catalogue_layout[l].dynasty_pos, 7);
        for (const char *t : {screen_text_in(27, l), dynasty, screen_text_in(29, l)})
            EXPECT_LE(small_text_width(t), 384) << t;
        // High-score titles have a trophy 78 pixels out on either side.
        for (int r : {35, 36})
            EXPECT_LE(small_text_width(screen_text_in(r, l)), 612) << screen_text_in(r, l);
        // The results list a player's name from x 256 and the score at 466.
        EXPECT_LT(small_text_width(filled(screen_text_in(11, l) + 3, '4').c_str()), 466 - 256 - 10);
    }
}

TEST_F(Catalogue, CaptionsDoNotRunIntoEachOther)
{
    struct Caption {
        int row, anchor, y, share;
    };
    const Caption single[] = {{0, 69, 481, 50},  {9, 69, 493, 50},   {6, 161, 481, 40},  {1, 161, 493, 40},
                              {8, 257, 481, 35}, {2, 257, 493, 35},  {7, 386, 481, 45},  {3, 386, 493, 45},
                              {4, 633, 493, 50}, {5, 779, 481, 100}, {10, 779, 493, 96}, {11, 39, 60, 0},
                              {12, 399, 170, 50}};
    const Caption battle[] = {{6, 69, 481, 50},   {1, 69, 493, 50},   {7, 156, 481, 25}, {3, 156, 493, 25},
                              {15, 425, 481, 50}, {13, 395, 493, 50}, {4, 455, 493, 50}, {14, 644, 493, 50},
                              {5, 779, 481, 100}, {10, 779, 493, 96}, {11, 39, 60, 0},   {12, 399, 170, 50}};
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        catalogue_set_language(l);
        for (const auto &layout_rows : {std::vector<Caption>(std::begin(single), std::end(single)),
                                        std::vector<Caption>(std::begin(battle), std::end(battle))}) {
            for (const Caption &a : layout_rows) {
                int w = tiny_text_width(caption_text(a.row));
                int left = a.anchor - w * a.share / 100;
                EXPECT_GE(left, 16) << language_names[l] << " " << caption_text(a.row);
                EXPECT_LE(left + w, 784) << language_names[l] << " " << caption_text(a.row);
                for (const Caption &b : layout_rows) {
                    if (&a == &b || a.y != b.y || a.anchor >= b.anchor)
                        continue;
                    int wb = tiny_text_width(caption_text(b.row));
                    int left_b = b.anchor - wb * b.share / 100;
                    EXPECT_GE(left_b - (left + w), 4)
                        << language_names[l] << ": " << caption_text(a.row) << " | " << caption_text(b.row);
                }
            }
        }
    }
}

namespace {

// How far an inline picture reaches above and below its line's text_y.
struct PictureExtent {
    char letter;
    int top, bottom;
    bool labelled; // the next line writes over it on purpose
};
// clang-format off
const PictureExtent picture_extents[] = {
    {'B', -10, 72, false}, {'C', -10, 72, false}, {'S', 0, 42, false},
    {'X', 0, 82, true},    {'Z', 0, 104, true},   {'E', -8, 34, false}, {'P', -8, 34, false},
};
// clang-format on

bool shows_something(const char *text, const ParagraphLine &l)
{
    for (int i = 0; i < l.length; ++i)
        if (text[l.start + i] != ' ' && text[l.start + i] != '@')
            return true;
    return false;
}

// Drawn width of a laid-out line, as draw_small_run advances.
int drawn_width(const char *text, const ParagraphLine &l)
{
    int w = 0;
    for (int i = 0; i < l.length; ++i) {
        char c = text[l.start + i];
        if (c == '~') {
            w += inline_symbol_width(text[l.start + ++i]);
            continue;
        }
        w += c == ' ' || c == '$' ? l.space_width : c == '@' ? 0 : small_char_width(c);
    }
    return w;
}

} // namespace

TEST_F(Catalogue, EveryHelpPageFitsAboveTheButtons)
{
    const bool headed[11] = {true, true, true, false, false, false, true, true, true, false, true};
    for (int32_t l = 0; l < LANGUAGES; ++l) {
        catalogue_set_language(l);
        EXPECT_EQ(help_page(11)[0], '@') << language_names[l];
        for (int page = 0; page < 11; ++page) {
            SCOPED_TRACE(std::string(language_names[l]) + " page " + std::to_string(page));
            const char *text = help_page(page);
            ASSERT_NE(text[0], '@');
            ParagraphLayout lay;
            layout_paragraphs(text, &lay);
            EXPECT_TRUE(lay.complete) << "lost at the bottom";
            EXPECT_EQ(lay.lines[0].bar, headed[page]);
            for (int i = 0; i < lay.count; ++i) {
                const ParagraphLine &line = lay.lines[i];
                EXPECT_LE(drawn_width(text, line), 600) << std::string(text + line.start, size_t(line.length));
                for (const PictureExtent &p : picture_extents) {
                    const char *at = std::strstr(text + line.start, (std::string("~") + p.letter).c_str());
                    if (!at || at >= text + line.start + line.length)
                        continue;
                    int bottom = line.text_y + p.bottom;
                    EXPECT_LE(bottom, 520) << "~" << p.letter << " reaches the buttons";
                    // The next visible line (after the labels of X and Z)
                    // starts below the picture.
                    int skip = p.labelled ? 1 : 0;
                    for (int j = i + 1; j < lay.count; ++j) {
                        if (!shows_something(text, lay.lines[j]))
                            continue;
                        if (skip-- > 0)
                            continue;
                        EXPECT_GE(lay.lines[j].text_y, bottom) << "text over ~" << p.letter;
                        break;
                    }
                }
            }
        }
    }
}
