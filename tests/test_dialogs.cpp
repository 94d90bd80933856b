// The dialog layer on the headless backend: a dialog driven by keys and
// clicks as a player drives it, message boxes, nesting, and the open and
// save file choosers over real folders.
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "../platform/common/dlg_core.h"
#include "../platform/common/dlg_files.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_dlg.h"
#include "../platform/plat_keys.h"

namespace {

enum {
    RED = 10,
    GREEN = 11,
    BLUE = 12,
    SHUFFLE = 20,
    TITLE_LABEL = 30,
    TITLE = 31,
    CURSES = 40,
    SPIN = 41,
    APPLY = 50,
    ASK = 51
};

const DlgControl test_controls[] = {
    {RED, DLG_RADIO, 10, 10, 40, 10, DLG_S_GROUP, 0, "&Red"},
    {GREEN, DLG_RADIO, 60, 10, 40, 10, 0, 0, "&Green"},
    {BLUE, DLG_RADIO, 110, 10, 40, 10, 0, 0, "Bl&ue"},
    {SHUFFLE, DLG_CHECK, 10, 30, 60, 10, 0, 0, "S&huffle"},
    {TITLE_LABEL, DLG_LABEL, 10, 50, 30, 10, 0, 0, "&Title"},
    {TITLE, DLG_EDIT, 40, 50, 80, 12, DLG_S_UPPER, 5, ""},
    {CURSES, DLG_NUMBER, 40, 70, 20, 12, DLG_S_RIGHT, 1, "3"},
    {SPIN, DLG_SPIN, 60, 70, 10, 12, 0, 0, ""},
    {APPLY, DLG_BUTTON, 10, 90, 40, 14, 0, 0, "&Apply"},
    {ASK, DLG_BUTTON, 60, 90, 40, 14, 0, 0, "As&k"},
    {DLG_ID_OK, DLG_DEFBUTTON, 10, 110, 40, 14, 0, 0, "&OK"},
    {DLG_ID_CANCEL, DLG_BUTTON, 60, 110, 40, 14, 0, 0, "&Cancel"},
};
const DlgTemplate test_dialog = {"test", "Test",        160,
                                 130,    test_controls, int32_t(sizeof test_controls / sizeof *test_controls)};

// Each call of test_proc adds one "event:id" entry. SetUp empties the log, but the table test does
// not do so between its cases, so entries pile up there.
std::vector<std::string> events;
std::string at_end; // the controls' state when the dialog closed
int box_answer;

std::string state()
{
    char t[16];
    dlg_get_text(TITLE, t, sizeof t);
    char c[8];
    dlg_get_text(CURSES, c, sizeof c);
    std::string radio = dlg_get_check(RED)     ? "red"
                        : dlg_get_check(GREEN) ? "green"
                        : dlg_get_check(BLUE)  ? "blue"
                                               : "none";
    return radio + " " + (dlg_get_check(SHUFFLE) ? "shuffle" : "-") + " [" + t + "] " + c;
}

void test_proc(int event, int id)
{
    // Logged before any handling, so an entry keeps its place even when the handler goes on to
    // open a message box.
    events.push_back(std::to_string(event) + ":" + std::to_string(id));
    if (event == DLG_EV_INIT) {
        dlg_set_check(RED, true);
        // APPLY is disabled from the start so that a case can try it by click and by letter and
        // find that neither does anything.
        dlg_enable(APPLY, false);
        return;
    }
    if (event == DLG_EV_CHANGE && id == CURSES) {
        // The number field keeps 0..6, as the editor's curses field does.
        char c[8];
        dlg_get_text(CURSES, c, sizeof c);
        // Only the upper end needs a check: the field takes digits only, so no minus sign gets in,
        // and an empty field reads as 0. A typed 9 becomes 6, and 6 itself passes unchanged.
        if (std::atoi(c) > 6)
            dlg_set_text(CURSES, "6");
        return;
    }
    if (event == DLG_EV_COMMAND && id == ASK) {
        // The box runs nested: this call returns only once the box is answered, while the test
        // dialog stays open beneath it.
        box_answer = dlg_message_box("Sure?", "Test", DLG_YESNO | DLG_ICON_QUESTION);
        dlg_set_text(TITLE, "ASKED"); // acts on this dialog again
        return;
    }
    if (event == DLG_EV_COMMAND && (id == DLG_ID_OK || id == DLG_ID_CANCEL)) {
        // The snapshot comes before dlg_end because without an open dialog the getters return
        // empty text and false.
        at_end = state();
        dlg_end(id);
    }
}

HlDlgAction key(DlgKey k, char ch = 0, bool shift = false, bool alt = false)
{
    return {HLD_KEY, 0, "", false, k, ch, shift, alt};
}
HlDlgAction press(int id) { return {HLD_PRESS, id, "", false, 0, 0, false, false}; }
HlDlgAction set(int id, const char *t) { return {HLD_SET, id, t, false, 0, 0, false, false}; }
HlDlgAction type(const char *t) { return {HLD_TYPE, 0, t, false, 0, 0, false, false}; }
HlDlgAction file(const std::string &p) { return {HLD_FILE, 0, p, false, 0, 0, false, false}; }
HlDlgAction file_cancel() { return {HLD_FILE_CANCEL, 0, "", false, 0, 0, false, false}; }

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        hl_reset();
        dlg_set_language(0);
        events.clear();
        at_end.clear();
        // -1 means that no box has been answered yet, so a test cannot pass on the answer of an
        // earlier one.
        box_answer = -1;
    }
};

// A result of -1 marks the one case that ends through the Ask box; the loop handles it separately
// and does not use its null at_end.
struct DialogCase {
    const char *what;
    std::vector<HlDlgAction> actions;
    int result;
    const char *at_end;
};

TEST_F(Dialogs, KeysAndClicksDriveTheDialog)
{
    // clang-format off
    const DialogCase cases[] = {
        {"Enter presses the default button", {key(DLGK_ENTER)}, DLG_ID_OK, "red - [] 3"},
        {"Escape is Cancel", {key(DLGK_ESCAPE)}, DLG_ID_CANCEL, "red - [] 3"},
        {"Alt+letter chooses a radio button", {key(DLGK_CHAR, 'g', false, true), key(DLGK_ENTER)}, DLG_ID_OK, "green - [] 3"},
        {"a letter alone is a mnemonic outside an edit field", {key(DLGK_CHAR, 'U'), key(DLGK_ENTER)}, DLG_ID_OK, "blue - [] 3"},
        {"Alt+letter ticks a check box", {key(DLGK_CHAR, 'h', false, true), key(DLGK_CHAR, 'o', false, true)}, DLG_ID_OK, "red shuffle [] 3"},
        {"a label's mnemonic focuses its field, typing fills it in capitals up to the limit",
         {key(DLGK_CHAR, 't', false, true), type("abcdefgh"), key(DLGK_ENTER)}, DLG_ID_OK, "red - [ABCDE] 3"},
        {"Tab order: OK, Cancel, the radio group once, the check box; Space ticks it",
         {key(DLGK_TAB), key(DLGK_TAB), key(DLGK_TAB), key(DLGK_SPACE), key(DLGK_ESCAPE)}, DLG_ID_CANCEL, "red shuffle [] 3"},
        {"Shift+Tab goes back from OK to the Ask button", {key(DLGK_TAB, 0, true), key(DLGK_ENTER)}, -1, nullptr},
        {"Enter on a focused Cancel presses Cancel", {key(DLGK_TAB), key(DLGK_ENTER)}, DLG_ID_CANCEL, "red - [] 3"},
        {"arrows move within the radio group and choose", {key(DLGK_CHAR, 'r', false, true), key(DLGK_DOWN), key(DLGK_DOWN), key(DLGK_ENTER)}, DLG_ID_OK, "blue - [] 3"},
        {"the number field takes digits only and is clamped", {set(CURSES, "x9"), key(DLGK_ENTER)}, DLG_ID_OK, "red - [] 6"},
        {"the spin arrows count the number field", {set(CURSES, "2"), key(DLGK_TAB), key(DLGK_TAB), key(DLGK_TAB), key(DLGK_TAB), key(DLGK_TAB), key(DLGK_UP), key(DLGK_UP), key(DLGK_ENTER)}, DLG_ID_OK, "red - [] 4"},
        {"a disabled button cannot be pressed, by click or letter", {press(APPLY), key(DLGK_CHAR, 'a', false, true), key(DLGK_ENTER)}, DLG_ID_OK, "red - [] 3"},
        {"a field set directly is limited too", {set(TITLE, "sandmere"), press(DLG_ID_OK)}, DLG_ID_OK, "red - [SANDM] 3"},
    };
    // clang-format on
    for (const DialogCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Drops whatever an earlier case left queued or recorded, so that each script starts from
        // nothing.
        hl_reset();
        at_end.clear();
        for (const HlDlgAction &a : c.actions)
            hl_dialog_queue(a);
        if (c.result == -1) {
            // Shift+Tab from OK lands on Ask: Enter presses it, which asks
            // (Yes) and leaves the dialog open; then Escape.
            hl_dialog_queue(press(DLG_ID_YES));
            // The box has used up the Yes, so this Escape reaches the test dialog and closes it as
            // Cancel.
            hl_dialog_queue(key(DLGK_ESCAPE));
            EXPECT_EQ(dlg_run(&test_dialog, test_proc), DLG_ID_CANCEL);
            EXPECT_EQ(box_answer, DLG_ID_YES);
            continue;
        }
        EXPECT_EQ(dlg_run(&test_dialog, test_proc), c.result);
        EXPECT_EQ(at_end, c.at_end);
        // A dialog whose script runs dry is also closed with Cancel, so the result alone cannot
        // tell it from a real Escape. An empty list shows that the script itself closed the
        // dialog.
        EXPECT_TRUE(hl_dialog_unanswered().empty());
        EXPECT_EQ(dlgc_depth(), 0);
    }
}

TEST_F(Dialogs, ProcedureHearsInitThenEachCommandInOrder)
{
    hl_dialog_queue(press(GREEN));
    hl_dialog_queue(set(TITLE, "a"));
    hl_dialog_queue(press(DLG_ID_OK));
    EXPECT_EQ(dlg_run(&test_dialog, test_proc), DLG_ID_OK);
    // Event 0 is the init, 1 a command and 2 a change. The ticking of RED and the disabling of
    // APPLY inside the init add no entries of their own.
    std::vector<std::string> want = {"0:0", "1:11", "2:31", "1:1"};
    EXPECT_EQ(events, want);
}

TEST_F(Dialogs, UnansweredDialogIsCancelledAndNamedNeverWaits)
{
    EXPECT_EQ(dlg_run(&test_dialog, test_proc), DLG_ID_CANCEL);
    // ASSERT rather than EXPECT, since the next line reads element 0 and must not run on an empty
    // list.
    ASSERT_EQ(hl_dialog_unanswered().size(), 1u);
    EXPECT_EQ(hl_dialog_unanswered()[0], "dialog 'test'");
    EXPECT_EQ(dlgc_depth(), 0);
}

TEST_F(Dialogs, MessageBoxInsideADialogAnswersAndControlsActOnTheDialogAgain)
{
    // One queue serves both levels: the first action goes to the dialog, the second to the box it
    // opens, and the third to the dialog again once the box is gone.
    hl_dialog_queue(press(ASK));
    hl_dialog_queue(press(DLG_ID_NO)); // answers the box
    hl_dialog_queue(press(DLG_ID_OK));
    EXPECT_EQ(dlg_run(&test_dialog, test_proc), DLG_ID_OK);
    EXPECT_EQ(box_answer, DLG_ID_NO);
    // "ASKED" has exactly five letters and so just fits the title's limit. Finding it here shows
    // that control calls made after the box closed reached the outer dialog.
    EXPECT_EQ(at_end, "red - [ASKED] 3");
}

TEST_F(Dialogs, MessageBoxButtonsEscapeAndLanguage)
{
    const struct {
        uint32_t flags;
        // The answers of the two keys. Escape takes Cancel where there is one, No in a Yes/No box,
        // and OK when that is the only button; Enter takes the first button.
        int escape, enter;
        const char *second_button_de; // the German caption of the second button
    } cases[] = {
        {DLG_OK | DLG_ICON_ERROR, DLG_ID_OK, DLG_ID_OK, nullptr},
        {DLG_OKCANCEL | DLG_ICON_WARNING, DLG_ID_CANCEL, DLG_ID_OK, "Abbrechen"},
        {DLG_YESNO | DLG_ICON_QUESTION, DLG_ID_NO, DLG_ID_YES, "&Nein"},
        {DLG_YESNOCANCEL | DLG_ICON_WARNING, DLG_ID_CANCEL, DLG_ID_YES, "&Nein"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flags);
        // Also clears the record of shown boxes, which the count at the end of this test relies
        // on.
        hl_reset();
        hl_dialog_queue(key(DLGK_ESCAPE));
        EXPECT_EQ(dlg_message_box("text", "cap", c.flags), c.escape);
        hl_dialog_queue(key(DLGK_ENTER));
        EXPECT_EQ(dlg_message_box("text", "cap", c.flags), c.enter);
        DlgBoxButtons b = dlgc_box_buttons(c.flags);
        // Language 2 is German here. The captions are looked up at the time of the call, so the
        // button ids fetched before the switch remain usable.
        dlg_set_language(2);
        if (c.second_button_de) {
            EXPECT_STREQ(dlgc_button_text(b.ids[1]), c.second_button_de);
        }
        dlg_set_language(0);
    }
    // A Yes/No box answered by its mnemonic; "&" in the message is shown
    // as written and is no mnemonic.
    hl_dialog_queue(key(DLGK_CHAR, 'n', false, true));
    EXPECT_EQ(dlg_message_box("Salt & pepper", "cap", DLG_YESNO), DLG_ID_NO);
    // With nothing queued the box takes its default, as before.
    EXPECT_EQ(dlg_message_box("t", "c", DLG_YESNO), DLG_ID_YES);
    // The last pass of the loop leaves its two boxes after the reset, and the two Yes/No boxes
    // above bring the count to 4.
    EXPECT_EQ(hl_message_boxes().size(), 4u);
}

// A message box is as tall as its text: a line too long for the box wraps
// onto as many lines as its width needs (an overlong start-up message ran
// out of its box into the buttons' gap).
TEST_F(Dialogs, AMessageBoxGrowsForTheLinesItsTextWrapsOnto)
{
    static int text_h;
    hl_set_dialog_driver([](bool peek) {
        if (peek)
            return true;
        DlgOpenDialog *d = dlgc_top();
        text_h = dlgc_find(d, DLGC_ID_BOX_TEXT)->def->h;
        dlgc_press(d, DLG_ID_OK);
        return true;
    });
    const struct {
        std::string text;
        int lines;
    } cases[] = {
        {std::string(10, 'x'), 1},
        {std::string(100, 'x'), 2},
        {std::string(100, 'x') + "\n" + "y", 3},
        {std::string(200, 'x') + "\r\n", 4}, // and the empty line after it
    };
    for (const auto &c : cases) {
        text_h = 0;
        dlg_message_box(c.text.c_str(), "cap", DLG_OK);
        EXPECT_EQ(text_h, 10 * c.lines) << c.text.size() << " characters";
    }
    hl_set_dialog_driver(nullptr);
}

TEST(DialogText, MnemonicsAndPlainCaptions)
{
    // clang-format off
    const struct {
        const char *text;
        char mnemonic;
        const char *plain;
    } cases[] = {
        {"&OK", 'O', "OK"}, {"E&spañol", 's', "Español"}, {"Save &As...", 'A', "Save As..."},
        {"Salt && pepper", 0, "Salt & pepper"}, {"none", 0, "none"}, {"", 0, ""}, {"end&", 0, "end"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dlgc_mnemonic(c.text), c.mnemonic);
        EXPECT_EQ(dlgc_plain(c.text), c.plain);
    }
}

TEST(DialogText, ControlCallsWithoutAnOpenDialogAreHarmless)
{
    // This test does not use the Dialogs fixture, so it makes sure by itself that no dialog is
    // open.
    dlgc_reset();
    // Filled beforehand, so that the check for "" proves that dlg_get_text wrote an empty string
    // and did not just leave the buffer alone.
    char buf[4] = "xyz";
    dlg_set_text(5, "a");
    EXPECT_EQ(dlg_get_text(5, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    dlg_set_check(5, true);
    EXPECT_FALSE(dlg_get_check(5));
    dlg_enable(5, false);
    dlg_set_focus(5, true);
    dlg_end(3);
}

// --- file choosers ---------------------------------------------------------------------
const char LEVEL_FILTER[] = "Sandmere levels (*.lev)\0*.lev\0All files (*.*)\0*.*\0";

class FileChooser : public Dialogs {
protected:
    void SetUp() override
    {
        // The base SetUp has to be called by hand, because this override hides it.
        Dialogs::SetUp();
        // mkdtemp replaces the X's in place, so the template must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/sandmere-chooser-XXXXXX";
        dir = mkdtemp(tmpl);
        // Made before the files, because ofstream does not create the folder that sub/d.lev needs.
        mkdir((dir + "/sub").c_str(), 0700);
        // c.LEV checks that case does not matter, b.txt is there to be filtered out, and
        // .hidden.lev must not be listed under either filter.
        for (const char *f : {"a.lev", "b.txt", "c.LEV", "sub/d.lev", ".hidden.lev"})
            std::ofstream(dir + "/" + f) << "x";
    }
    // The "(void)!" uses the result of system() and throws it away, which keeps a compiler quiet
    // that warns about ignored results.
    void TearDown() override { (void)!std::system(("rm -rf " + dir).c_str()); }
    std::string dir;
};

TEST_F(FileChooser, FolderViewListsParentFoldersAndMatchingFiles)
{
    DlgChooser ch;
    std::string start = dir + "/Untitled";
    dlgf_begin(&ch, false, start.c_str(), LEVEL_FILTER, "lev", "Open");
    EXPECT_EQ(ch.folder, dir);
    EXPECT_EQ(ch.name, "Untitled");
    std::vector<std::string> names;
    for (const DlgFileEntry &e : ch.entries)
        names.push_back(e.name + (e.folder ? "/" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"../", "sub/", "a.lev", "c.LEV"}));
    // The filter index counts from 0 and takes effect only when the folder is listed again. The
    // five entries are then "../", "sub/", a.lev, b.txt and c.LEV.
    ch.filter_index = 1;
    dlgf_list(&ch);
    EXPECT_EQ(ch.entries.size(), 5u); // b.txt too
    EXPECT_EQ(ch.filter_desc[1], "All files (*.*)");
}

// The name field speaks UTF-8, as the file names it makes do: a starting
// name from the game's Latin-1 texts is converted (Spanish "Sin t\xEDtulo"
// showed as "Sin t?lo" and would have made a file name that is not UTF-8).
TEST_F(FileChooser, TheStartingNameIsShownAndSavedAsUtf8)
{
    const struct {
        const char *start, *name;
    } cases[] = {
        {"Sin t\xEDtulo", "Sin t\xC3\xADtulo"},
        {"Sin t\xC3\xADtulo", "Sin t\xC3\xADtulo"}, // a file name already in UTF-8
        {"Untitled", "Untitled"},
    };
    for (const auto &c : cases) {
        DlgChooser ch;
        dlgf_begin(&ch, true, (dir + "/" + c.start).c_str(), LEVEL_FILTER, "lev", "");
        EXPECT_EQ(ch.name, c.name);
        std::string path;
        EXPECT_EQ(dlgf_confirm(&ch, 260, &path), DLGF_CHOSEN);
        EXPECT_EQ(path, dir + "/" + c.name + ".lev");
    }
}

TEST_F(FileChooser, ChoicesLeadWhereAPlayerExpects)
{
    const struct {
        bool save;
        const char *typed;
        DlgfOutcome outcome;
        const char *path; // relative to dir
    } cases[] = {
        {false, "a.lev", DLGF_CHOSEN, "/a.lev"},
        {false, "a", DLGF_CHOSEN, "/a.lev"}, // the default extension
        {false, "missing", DLGF_NOT_FOUND, "/missing.lev"},
        {false, "sub", DLGF_FOLDER, nullptr},
        {false, "", DLGF_INVALID, nullptr},
        {true, "a", DLGF_OVERWRITE, "/a.lev"},
        {true, "new", DLGF_CHOSEN, "/new.lev"},
        {true, "sub/../e.lev", DLGF_CHOSEN, "/e.lev"},
        {true, "nofolder/x", DLGF_NOT_FOUND, "/nofolder/x.lev"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        DlgChooser ch;
        dlgf_begin(&ch, c.save, (dir + "/x").c_str(), LEVEL_FILTER, "lev", "");
        std::string path;
        EXPECT_EQ(dlgf_choose(&ch, c.typed, 260, &path), c.outcome);
        if (c.path) {
            EXPECT_EQ(path, dir + c.path);
        }
        if (c.outcome == DLGF_FOLDER) {
            EXPECT_EQ(ch.folder, dir + "/sub");
        }
    }
    DlgChooser ch;
    dlgf_begin(&ch, true, (dir + "/x").c_str(), LEVEL_FILTER, "lev", "");
    std::string path;
    EXPECT_EQ(dlgf_choose(&ch, "a", dir.size() + 4, &path), DLGF_INVALID) << "no room for the path";
}

// What a player does in the list: a click selects, a double click (or
// Enter on the selection) opens, and the name typed stays while folders
// are opened.  Each step is "click E", "double E", "type T" or "enter".
TEST_F(FileChooser, AClickSelectsADoubleClickOpensAndTheTypedNameStays)
{
    const struct {
        const char *what;
        bool save;
        std::vector<std::string> steps;
        DlgfOutcome last;   // the outcome of the last double click or Enter
        const char *folder; // relative to dir ("/.." its parent)
        const char *name, *selected, *path;
    } cases[] = {
        {"a click on a folder only selects it", true, {"click sub"}, DLGF_FOLDER, "", "Untitled", "sub", nullptr},
        {"a click on a file names it", false, {"click a.lev"}, DLGF_FOLDER, "", "a.lev", "a.lev", nullptr},
        {"a double click opens one folder", true, {"double sub"}, DLGF_FOLDER, "/sub", "Untitled", "", nullptr},
        {"a double click on the parent goes up once", true, {"double .."}, DLGF_FOLDER, "/..", "Untitled", "", nullptr},
        {"down and up again", true, {"double sub", "double .."}, DLGF_FOLDER, "", "Untitled", "", nullptr},
        {"Enter opens the folder selected", true, {"click sub", "enter"}, DLGF_FOLDER, "/sub", "Untitled", "", nullptr},
        {"then Enter saves the name kept",
         true,
         {"click sub", "enter", "enter"},
         DLGF_CHOSEN,
         "/sub",
         "Untitled",
         "",
         "/sub/Untitled.lev"},
        {"typing takes over from the selection",
         true,
         {"click sub", "type mine", "enter"},
         DLGF_CHOSEN,
         "",
         "mine",
         "",
         "/mine.lev"},
        {"a double click on a file chooses it", false, {"double a.lev"}, DLGF_CHOSEN, "", "a.lev", "", "/a.lev"},
        {"Enter on a file selected chooses it",
         false,
         {"click c.LEV", "enter"},
         DLGF_CHOSEN,
         "",
         "c.LEV",
         "c.LEV",
         "/c.LEV"},
        {"an entry not listed does nothing",
         true,
         {"click nothing", "double nothing"},
         DLGF_INVALID,
         "",
         "Untitled",
         "",
         nullptr},
    };
    std::string parent = dir.substr(0, dir.rfind('/'));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DlgChooser ch;
        dlgf_begin(&ch, c.save, (dir + "/Untitled").c_str(), LEVEL_FILTER, "lev", "");
        DlgfOutcome last = DLGF_FOLDER;
        std::string path;
        for (const std::string &step : c.steps) {
            std::string arg = step.substr(step.find(' ') + 1);
            if (step.rfind("click ", 0) == 0)
                dlgf_select(&ch, arg);
            else if (step.rfind("double ", 0) == 0)
                last = dlgf_open_entry(&ch, arg, 260, &path);
            else if (step.rfind("type ", 0) == 0)
                dlgf_type(&ch, arg);
            else
                last = dlgf_confirm(&ch, 260, &path);
        }
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(ch.folder, std::string(c.folder) == "/.." ? parent : dir + c.folder);
        EXPECT_EQ(ch.name, c.name);
        EXPECT_EQ(ch.selected, c.selected);
        if (c.path) {
            EXPECT_EQ(path, dir + c.path);
        }
    }
}

// The same through the backend, as the harness answers a chooser: the
// entries by name, Enter as the key.
TEST_F(FileChooser, SaveIntoAFolderOpenedByDoubleClickKeepsTheName)
{
    char path[260];
    std::snprintf(path, sizeof path, "%s/Untitled", dir.c_str());
    hl_dialog_queue({HLD_FILE_CLICK, 0, "a.lev", false, 0, 0, false, false});
    hl_dialog_queue({HLD_FILE_DOUBLE, 0, "sub", false, 0, 0, false, false});
    hl_dialog_queue(key(DLGK_ENTER));
    ASSERT_TRUE(dlg_file_save(path, sizeof path, LEVEL_FILTER, "lev", "Save"));
    // The click put a.lev into the name field, the double click kept it.
    EXPECT_EQ(std::string(path), dir + "/sub/a.lev");
    EXPECT_TRUE(hl_message_boxes().empty());
    std::string error;
    EXPECT_FALSE(hl_dialog_apply({HLD_FILE_CLICK, 0, "sub", false, 0, 0, false, false}, &error));
    EXPECT_EQ(error, "no dialog is open");
}

TEST_F(FileChooser, PatternsMatchLikeTheFilterSays)
{
    // clang-format off
    const struct {
        const char *pattern, *name;
        bool match;
    } cases[] = {
        {"*.lev", "a.lev", true}, {"*.lev", "A.LEV", true}, {"*.lev", "a.level", false}, {"*.lev", "lev", false},
        {"*.*", "README", true},  {"*.lev;*.txt", "b.txt", true}, {"a?.lev", "ab.lev", true}, {"a?.lev", "a.lev", false},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(dlgf_matches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

int shortcut_calls = 0;
void count_shortcut() { ++shortcut_calls; }

// The game's key that works in dialogs: a press acts once, a held key's
// repeats are kept from the controls without acting again, other keys are
// the dialog's, and without an action nothing is taken.
TEST(DialogShortcut, APressActsOnceAndOtherKeysStayTheDialogs)
{
    shortcut_calls = 0;
    dlg_set_shortcut(VK_F2, count_shortcut);
    const struct {
        int vk;
        bool repeat, taken;
        int calls;
    } cases[] = {
        {VK_F2, false, true, 1}, {VK_F2, true, true, 1}, {VK_F3, false, false, 1},
        {'S', false, false, 1},  {0, false, false, 1},   {VK_F2, false, true, 2},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dlg_shortcut(c.vk, c.repeat), c.taken) << c.vk << (c.repeat ? " repeated" : "");
        EXPECT_EQ(shortcut_calls, c.calls) << c.vk;
    }
    dlg_set_shortcut(VK_F2, nullptr);
    EXPECT_FALSE(dlg_shortcut(VK_F2, false));
    EXPECT_EQ(shortcut_calls, 2);
}

// A character a unit wide, as the chooser's line is measured in tests.
float chars(const std::string &text) { return float(text.size()); }

TEST(FileChooserLine, LongFoldersKeepTheirEndAndLoseTheirStart)
{
    const struct {
        const char *folder;
        float width;
        const char *shown;
    } cases[] = {
        {"/home/ana/levels", 30, "In: /home/ana/levels"}, // fits
        {"/home/ana/levels", 20, "In: /home/ana/levels"}, // just fits
        {"/home/ana/levels", 19, "In: .../ana/levels"},   // the first folder goes
        {"/home/ana/levels", 14, "In: .../levels"},       // as many as need to
        {"/home/ana/levels", 5, "In: .../levels"},        // the last name stays whole
        {"/", 2, "In: /"},                                // nothing to cut
        {"/home/ana/my levels/é", 16, "In: .../é"},       // cut at a slash, never in a name
    };
    for (const auto &c : cases)
        EXPECT_EQ(dlgf_folder_line("In: ", c.folder, c.width, chars), c.shown) << c.folder << " in " << c.width;
}

TEST_F(FileChooser, OpenAnswersFolderThenFileAndRemembersTheFolder)
{
    char path[260] = "";
    // Naming a folder only moves the chooser there and leaves it open, so the "d" after it is
    // looked up in sub and gets the default extension.
    hl_dialog_queue(file(dir + "/sub"));
    hl_dialog_queue(file("d"));
    ASSERT_TRUE(dlg_file_open(path, sizeof path, LEVEL_FILTER, "lev", "Open"));
    EXPECT_EQ(std::string(path), dir + "/sub/d.lev");
    // The next chooser without a folder in its name starts there.
    char second[260] = "";
    hl_dialog_queue(file("d.lev"));
    ASSERT_TRUE(dlg_file_open(second, sizeof second, LEVEL_FILTER, "lev", "Open"));
    EXPECT_EQ(std::string(second), dir + "/sub/d.lev");
}

TEST_F(FileChooser, MissingFileStaysOpenAndCancelKeepsThePath)
{
    char path[260] = "keep";
    // The "not found" box has no answer queued and takes its default, after which the chooser
    // reads the next action.
    hl_dialog_queue(file(dir + "/missing"));
    hl_dialog_queue(file_cancel());
    EXPECT_FALSE(dlg_file_open(path, sizeof path, LEVEL_FILTER, "lev", "Open"));
    EXPECT_STREQ(path, "keep");
    ASSERT_EQ(hl_message_boxes().size(), 1u); // "not found", and the chooser stayed
    EXPECT_TRUE(hl_dialog_unanswered().empty());
}

TEST_F(FileChooser, SaveAsksBeforeOverwriting)
{
    char path[260];
    std::snprintf(path, sizeof path, "%s/a.lev", dir.c_str());
    hl_dialog_queue(file("a.lev"));
    hl_queue_answer(DLG_ID_NO); // keep it: the chooser stays open
    hl_dialog_queue(file("a.lev"));
    hl_queue_answer(DLG_ID_YES);
    ASSERT_TRUE(dlg_file_save(path, sizeof path, LEVEL_FILTER, "lev", "Save"));
    EXPECT_EQ(std::string(path), dir + "/a.lev");
    ASSERT_EQ(hl_message_boxes().size(), 2u);
    EXPECT_NE(hl_message_boxes()[0].text.find("a.lev already exists."), std::string::npos);
    EXPECT_EQ(hl_message_boxes()[0].flags, uint32_t(DLG_YESNO | DLG_ICON_WARNING));
    EXPECT_TRUE(hl_dialog_unanswered().empty());
}

TEST_F(FileChooser, UnansweredChooserIsCancelledAndNamed)
{
    char path[260] = "x";
    EXPECT_FALSE(dlg_file_save(path, sizeof path, LEVEL_FILTER, "lev", "Save"));
    ASSERT_EQ(hl_dialog_unanswered().size(), 1u);
    EXPECT_EQ(hl_dialog_unanswered()[0], "file chooser 'file-save'");
}

TEST(DialogText, LatinOneBecomesUtf8AndUtf8StaysAsItIs)
{
    // clang-format off
    struct Case {
        const char *what, *in, *want;
    } cases[] = {
        {"plain ASCII", "Error #005.", "Error #005."},
        {"Spanish from the catalogue", "\xA1No se puede abrir la pantalla!", "\xC2\xA1No se puede abrir la pantalla!"},
        {"German from the catalogue", "ge\xF6" "ffnet", "ge\xC3\xB6" "ffnet"},
        {"already UTF-8 (a file name)", "Pir\xC3\xA1mide.lev", "Pir\xC3\xA1mide.lev"},
        {"a cut UTF-8 sequence is Latin-1", "ab\xC3", "ab\xC3\x83"},
        {"the highest Latin-1 letter", "\xFF", "\xC3\xBF"},
        {"empty", "", ""},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(dlgc_to_utf8(c.in), c.want) << c.what;
}

} // namespace
