// The check that every text of a dialog fits as the window draws it: a
// dialog made to break each of its rules once, and one that breaks none.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "../platform/common/dlg_core.h"
#include "../platform/headless/hl.h"
#include "../platform/plat_dlg.h"
#ifdef SANDMERE_DIALOG_PICTURES
#include "../platform/sdl/sdl_dlg_draw.h"
#endif

namespace {

#ifdef SANDMERE_DIALOG_PICTURES

std::vector<std::string> measured;
bool measured_ok;

// While the dialog is open: measure it, then close it.
bool measure_then_close(bool peek)
{
    if (peek)
        return true;
    measured_ok = dlgdraw_headless_misfits(&measured);
    dlg_end(0);
    return true;
}

std::vector<std::string> misfits_of(const DlgControl *controls, int count, int w, int h)
{
    measured.clear();
    measured_ok = false;
    DlgTemplate t = {"fit", "Fit", int16_t(w), int16_t(h), controls, count};
    hl_set_dialog_driver(measure_then_close);
    dlg_run(&t, nullptr);
    hl_set_dialog_driver(nullptr);
    EXPECT_TRUE(measured_ok);
    return measured;
}

// The faults naming control `id` (the text after its caption).
std::vector<std::string> about(const std::vector<std::string> &all, int id)
{
    std::vector<std::string> out;
    std::string head = "fit " + std::to_string(id) + " ";
    for (const std::string &m : all)
        if (m.rfind(head, 0) == 0)
            out.push_back(m.substr(m.find("\": ") + 3));
    return out;
}

bool has(const std::vector<std::string> &v, const std::string &part)
{
    for (const std::string &s : v)
        if (s.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(DialogFit, EachRuleCatchesItsFault)
{
    hl_reset();
    const DlgControl controls[] = {
        {10, DLG_GROUPBOX, 5, 5, 120, 44, 0, 0, "Group"},
        {11, DLG_BUTTON, 12, 18, 40, 14, 0, 0, "&Fits"},
        {12, DLG_BUTTON, 60, 18, 24, 14, 0, 0, "Far too long"},
        {13, DLG_LABEL, 12, 36, 100, 8, 0, 0, "one two three four five six seven eight nine ten"},
        {14, DLG_CHECK, 12, 60, 30, 10, 0, 0, "A long check box"},
        {15, DLG_LABEL, 130, 60, 90, 10, 0, 0, "past the edge"},
        {16, DLG_GROUPBOX, 5, 75, 40, 20, 0, 0, "A caption too long"},
    };
    std::vector<std::string> all = misfits_of(controls, int(sizeof controls / sizeof *controls), 160, 100);
    std::string listing;
    for (const std::string &m : all)
        listing += m + "\n";
    SCOPED_TRACE(listing);
    EXPECT_TRUE(about(all, 10).empty());
    EXPECT_TRUE(about(all, 11).empty());
    EXPECT_TRUE(has(about(all, 12), "wide"));
    // Wrapped onto a second line in a one-line label, which also crosses
    // the group's bottom frame line.
    EXPECT_TRUE(has(about(all, 13), "tall"));
    EXPECT_TRUE(has(about(all, 13), "runs onto the frame of 10"));
    EXPECT_TRUE(has(about(all, 14), "wide"));
    EXPECT_TRUE(has(about(all, 15), "runs out of the dialog"));
    EXPECT_TRUE(has(about(all, 16), "wide"));
}

TEST(DialogFit, TextWellInsideItsControlsIsNoFault)
{
    hl_reset();
    const DlgControl controls[] = {
        {10, DLG_GROUPBOX, 5, 5, 150, 60, 0, 0, "&Group"},
        {11, DLG_BUTTON, 12, 18, 50, 14, 0, 0, "&OK"},
        {12, DLG_LABEL, 12, 36, 130, 20, 0, 0, "Two short lines\r\nof text"},
        {13, DLG_RADIO, 70, 18, 60, 10, DLG_S_GROUP, 0, "&Radio"},
        {14, DLG_EDIT, 12, 70, 60, 12, 0, 0, "an edit field's text is typed, not measured"},
    };
    EXPECT_EQ(misfits_of(controls, int(sizeof controls / sizeof *controls), 160, 90), std::vector<std::string>{});
}

#else

TEST(DialogFit, NeedsTheDialogDrawing) { GTEST_SKIP() << "built without SANDMERE_SDL"; }

#endif

} // namespace
