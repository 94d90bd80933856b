// Start-up: the numbered error messages, the order of the program's parts
// and the single instance; the error-number formatting.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include "../app/app.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_store.h"
#include "../platform/plat_win.h"
#include "../state/settings.h"
#include "../text/catalogue.h"
#include "support.h"

namespace {

TEST(ErrorCode, WritesThreeDigitsIntoTheFirstRunOfThreeStars)
{
    struct Case {
        const char *text;
        int value;
        const char *want;
    } cases[] = {
        {"Error #***.", 7, "Error #007."},
        {"Error #***.", 0, "Error #000."},
        {"Error #***.", 1234, "Error #999."},
        {"Error #***.", -5, "Error #000."},
        {"Error #***.", 42, "Error #042."},
        {"No stars here.", 3, "No stars here."},
        {"Two ** only.", 3, "Two ** only."},
        {"First * then ***.", 3, "First * then ***."}, // only the first star counts
        {"", 3, ""},
    };
    for (const Case &c : cases) {
        char buf[64];
        std::strcpy(buf, c.text);
        app_format_error_code(buf, c.value);
        EXPECT_STREQ(buf, c.want) << c.text << " " << c.value;
    }
}

TEST(ErrorCode, LooksNoFurtherThan256Characters)
{
    std::string t(300, 'x');
    t.replace(280, 3, "***");
    std::string before = t;
    app_format_error_code(t.data(), 5);
    EXPECT_EQ(t, before);
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_release_program();
        hl_reset();
        app_clear_handlers();
    }
    void TearDown() override { test_release_program(); }
    std::string last_box()
    {
        const auto &boxes = hl_message_boxes();
        return boxes.empty() ? "" : boxes.back().text;
    }
};

TEST_F(Startup, DisplayFailureShowsTheStepAndReleasesEverything)
{
    hl_video_fail_step(2);
    EXPECT_FALSE(app_startup());
    ASSERT_EQ(hl_message_boxes().size(), 1u);
    EXPECT_NE(last_box().find("Error #002."), std::string::npos) << last_box();
    EXPECT_NE(last_box().find("Cannot open the display!"), std::string::npos);
    EXPECT_EQ(hl_message_boxes().back().caption, "Sandmere");
    EXPECT_FALSE(win_exists());
    EXPECT_FALSE(hl_priority_high());
}

// The display's errors name what this system has, in the stored language,
// and keep the step number; every start-up failure ends with a code that
// says so.
TEST_F(Startup, DisplayErrorsNameTheDisplayAndItsDriversInEachLanguage)
{
    // clang-format off
    struct Case {
        int32_t language;
        bool surfaces; // a sheet fails (message 7) instead of the device (message 5)
        const char *want;
        const char *number;
    } cases[] = {
        {LANG_ENGLISH, false, "Cannot open the display! Make sure a graphical display is running", "Error #002."},
        {LANG_SPANISH, false, "\xA1No se puede abrir la pantalla!", "Error #002."},
        {LANG_GERMAN, false, "Die Anzeige kann nicht ge\xF6" "ffnet werden!", "Error #002."},
        {LANG_FRENCH, false, "Impossible d'ouvrir l'affichage !", "Error #002."},
        {LANG_ENGLISH, true, "Cannot create the display's picture buffers!", "Error #007."},
        {LANG_SPANISH, true, "\xA1No se pueden crear los b\xFA" "feres", "Error #007."},
        {LANG_GERMAN, true, "Die Bildpuffer der Anzeige k\xF6nnen nicht angelegt werden!", "Error #007."},
        {LANG_FRENCH, true, "Impossible de cr\xE9" "er les tampons d'image", "Error #007."},
    };
    // clang-format on
    for (const Case &c : cases) {
        test_release_program();
        hl_reset();
        app_clear_handlers();
        if (c.surfaces)
            hl_video_fail_surface(768, 520); // the scene sheet, step 7
        else
            hl_video_fail_step(2);
        // The language is read from the stored settings before the display opens.
        ASSERT_TRUE(reg_open(true));
        ASSERT_TRUE(reg_set_dword("Language", uint32_t(c.language)));
        reg_close();
        EXPECT_FALSE(app_startup());
        std::string box = last_box();
        EXPECT_NE(box.find(c.want), std::string::npos) << box;
        EXPECT_NE(box.find(c.number), std::string::npos) << box;
        EXPECT_EQ(box.find("DirectX"), std::string::npos) << box;
        EXPECT_EQ(box.find("DirectDraw"), std::string::npos) << box;
        EXPECT_NE(app_exit_code(), 0) << box;
    }
    ASSERT_TRUE(reg_open(true));
    reg_set_dword("Language", LANG_ENGLISH); // the store outlives the test
    reg_close();
}

TEST_F(Startup, OutOfMemoryInAStepShowsThatStepsError)
{
    hl_video_out_of_memory(768, 520); // the scene sheet
    EXPECT_FALSE(app_startup());
    ASSERT_EQ(hl_message_boxes().size(), 1u);
    EXPECT_NE(last_box().find("Error #007."), std::string::npos) << last_box();
    EXPECT_NE(app_exit_code(), 0);
    EXPECT_FALSE(win_exists());
}

TEST_F(Startup, SuccessfulStartLeavesTheWindowActiveAtHighPriority)
{
    ASSERT_TRUE(app_startup());
    EXPECT_TRUE(hl_message_boxes().empty());
    EXPECT_TRUE(win_exists());
    // The window counts as active once shown.  The menu's timers repeat, so
    // only what is waiting now is handled.
    hl_set_limit(hl_now());
    while (win_peek_message()) {
        WinMsg m;
        win_get_message(&m);
        win_dispatch_message(&m);
    }
    EXPECT_TRUE(app_active);
    EXPECT_TRUE(hl_priority_high());
    // Alt+F4 closes through WM_CLOSE and WM_DESTROY with exit code 0.
    win_post_message(WM_CLOSE, 0, 0);
    while (app_loop_once()) {
    }
    EXPECT_EQ(app_exit_code(), 0);
    app_shutdown();
    EXPECT_FALSE(hl_priority_high());
}

} // namespace
