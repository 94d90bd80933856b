// The dialog layer's frames in the window: which part of the window a
// frame must paint again (the triangles that changed since the frame on
// screen) and when a frame is drawn at all (inputs, settling, a blinking
// caret).  Plain code, compiled in here since the test executable does not
// link the SDL backend.
#include <gtest/gtest.h>
#include "platform/sdl/sdl_dialog_damage.cpp"
#include "platform/sdl/sdl_dialog_pace.cpp"

namespace {

// A frame of rectangles, each two triangles with one colour, all in one
// command clipped to the window (or to `clip`).
struct Quad {
    float x0, y0, x1, y1;
    uint32_t colour;
};

DamageFrame frame_of(std::initializer_list<Quad> quads, DamageBox clip = {0, 0, 1024, 768})
{
    DamageFrame f;
    for (const Quad &q : quads) {
        uint32_t base = uint32_t(f.vertices.size());
        f.vertices.push_back({q.x0, q.y0, 0, 0, q.colour});
        f.vertices.push_back({q.x1, q.y0, 1, 0, q.colour});
        f.vertices.push_back({q.x1, q.y1, 1, 1, q.colour});
        f.vertices.push_back({q.x0, q.y1, 0, 1, q.colour});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            f.indices.push_back(base + i);
    }
    f.commands.push_back(
        {{float(clip.x0), float(clip.y0), float(clip.x1), float(clip.y1)}, 1, 0, uint32_t(f.indices.size())});
    return f;
}

void expect_box(const DamageBox &got, const DamageBox &want, const char *what)
{
    EXPECT_EQ(got.x0, want.x0) << what;
    EXPECT_EQ(got.y0, want.y0) << what;
    EXPECT_EQ(got.x1, want.x1) << what;
    EXPECT_EQ(got.y1, want.y1) << what;
}

// A dialog: its window, two buttons, and a caption strip.
const Quad WINDOW = {100, 100, 400, 500, 0xFF66D8D8};
const Quad OK = {120.5f, 450, 200, 480, 0xFF55B5B5};
const Quad CANCEL = {250, 450, 330.25f, 480, 0xFF55B5B5};

TEST(DialogDamage, FindsWhatMustBePaintedAgain)
{
    const uint32_t LIT = 0xFF60CDCD;
    struct Case {
        const char *what;
        DamageFrame before, after;
        DamageBox want;
    } cases[] = {
        {"the same frame again needs nothing", frame_of({WINDOW, OK, CANCEL}), frame_of({WINDOW, OK, CANCEL}),
         DAMAGE_NONE},
        // The button's own box and a pixel around it, nothing of the rest.
        {"a button lit under the pointer",
         frame_of({WINDOW, OK, CANCEL}),
         frame_of({WINDOW, OK, {250, 450, 330.25f, 480, LIT}}),
         {249, 449, 332, 481}},
        {"two buttons changing",
         frame_of({WINDOW, {120.5f, 450, 200, 480, LIT}, CANCEL}),
         frame_of({WINDOW, OK, {250, 450, 330.25f, 480, LIT}}),
         {119, 449, 332, 481}},
        // Built otherwise (a text of another length): all both frames draw on.
        {"another shape", frame_of({WINDOW, OK}), frame_of({WINDOW, OK, CANCEL}), {99, 99, 401, 501}},
        {"a box that moved", frame_of({{10, 10, 20, 20, 1}}), frame_of({{50, 60, 70, 80, 1}}), {9, 9, 71, 81}},
        {"a dialog that opens over nothing", DamageFrame{}, frame_of({WINDOW}), {99, 99, 401, 501}},
        {"a dialog that closes", frame_of({WINDOW}), DamageFrame{}, {99, 99, 401, 501}},
        // What is drawn only inside a clip changes only there.
        {"a change clipped away",
         frame_of({{0, 0, 50, 50, 1}}, {0, 0, 20, 20}),
         frame_of({{0, 0, 50, 50, 2}}, {0, 0, 20, 20}),
         {0, 0, 20, 20}},
        {"the same triangles clipped elsewhere",
         frame_of({{0, 0, 50, 50, 1}}, {0, 0, 20, 20}),
         frame_of({{0, 0, 50, 50, 1}}, {30, 30, 40, 40}),
         {0, 0, 40, 40}},
    };
    for (const Case &c : cases)
        expect_box(damage_between(c.before, c.after), c.want, c.what);
}

TEST(DialogDamage, ToleratesBrokenFrames)
{
    // Indices past the vertices, a command past the indices, a vertex far
    // outside the window or not a number: no crash, and the box stays
    // inside what can be drawn.
    DamageFrame f = frame_of({WINDOW});
    f.indices[2] = 9999;
    f.commands.push_back({{0, 0, 1024, 768}, 1, 4, 600});
    DamageBox e = damage_extent(f);
    EXPECT_FALSE(e.empty());
    EXPECT_GE(e.x0, 0);
    EXPECT_LE(e.x1, 1024);

    DamageFrame far = frame_of({{-1e30f, -1e30f, 1e30f, 1e30f, 1}});
    expect_box(damage_extent(far), {0, 0, 1024, 768}, "a triangle larger than the window");
    DamageFrame nan = frame_of({{0, 0, 10, 10, 1}});
    nan.vertices[0].x = std::nanf("");
    nan.vertices[1].x = std::nanf("");
    nan.vertices[2].x = std::nanf("");
    nan.vertices[3].x = std::nanf("");
    EXPECT_TRUE(damage_extent(nan).empty()) << "a triangle that is not a number draws nothing";
}

TEST(DialogPace, DrawsOnlyWhenSomethingAsks)
{
    DlgPace p;
    dlgpace_start(&p, 1000, false);
    EXPECT_TRUE(dlgpace_due(p, 1000)) << "the first frame at once";
    EXPECT_FALSE(p.whole);
    // The opening frames settle, then nothing more is due: the loop sleeps
    // for as long as it is allowed to.
    uint64_t t = 1000;
    int frames = 0;
    while (dlgpace_due(p, t) && frames < 10) {
        dlgpace_drawn(&p, t, frames == 0, false);
        ++frames;
        t += DLGPACE_FRAME_MS;
    }
    EXPECT_EQ(frames, DLGPACE_SETTLE);
    EXPECT_FALSE(dlgpace_due(p, t + 60000));
    EXPECT_EQ(dlgpace_wait_ms(p, t, 250), 250u);

    // Inputs soon after a frame share the next refresh; after a pause the
    // frame comes at once.
    dlgpace_input(&p, t + 5000);
    EXPECT_TRUE(dlgpace_due(p, t + 5000));
    dlgpace_drawn(&p, t + 5000, true, false);
    dlgpace_input(&p, t + 5003);
    dlgpace_input(&p, t + 5007);
    EXPECT_FALSE(dlgpace_due(p, t + 5010));
    EXPECT_EQ(dlgpace_wait_ms(p, t + 5010, 250), DLGPACE_FRAME_MS - 10);
    EXPECT_TRUE(dlgpace_due(p, t + 5000 + DLGPACE_FRAME_MS));
}

TEST(DialogPace, KeepsDrawingWhileFramesChange)
{
    DlgPace p;
    dlgpace_start(&p, 0, false);
    uint64_t t = 0;
    // Five frames that still change, then the picture holds: one frame
    // more shows it, then the layer sleeps.
    int frames = 0;
    while (dlgpace_due(p, t) && frames < 20) {
        dlgpace_drawn(&p, t, frames < 5, false);
        ++frames;
        t += DLGPACE_FRAME_MS;
    }
    EXPECT_EQ(frames, 6);
}

TEST(DialogPace, BlinksACaretWithoutInput)
{
    DlgPace p;
    dlgpace_start(&p, 0, false);
    dlgpace_drawn(&p, 0, false, true);
    dlgpace_drawn(&p, DLGPACE_FRAME_MS, false, true);
    EXPECT_FALSE(dlgpace_due(p, DLGPACE_FRAME_MS + DLGPACE_BLINK_MS - 1));
    EXPECT_TRUE(dlgpace_due(p, DLGPACE_FRAME_MS + DLGPACE_BLINK_MS)) << "the caret's next look";
    dlgpace_drawn(&p, DLGPACE_FRAME_MS + DLGPACE_BLINK_MS, false, false);
    EXPECT_FALSE(dlgpace_due(p, 100000)) << "no field, no blinking";
}

TEST(DialogPace, PaintsTheWindowWholeAfterAnExposure)
{
    DlgPace p;
    dlgpace_start(&p, 0, true);
    EXPECT_TRUE(p.whole) << "a window that does not show the picture";
    dlgpace_drawn(&p, 0, true, false);
    EXPECT_FALSE(p.whole) << "painted once";
    dlgpace_drawn(&p, DLGPACE_FRAME_MS, false, false);
    dlgpace_expose(&p, 5000);
    EXPECT_TRUE(p.whole);
    EXPECT_TRUE(dlgpace_due(p, 5000));
}

} // namespace
