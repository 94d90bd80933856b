// Our own scaling of the picture into the window and the rectangles of a
// frame that changed (plain code, compiled in here since the test
// executable does not link the SDL backend).
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>
#include "platform/sdl/sdl_scale.cpp"

namespace {

constexpr int W = SCALE_PIC_W, H = SCALE_PIC_H;

struct Size {
    int w, h;
};

const Size sizes[] = {{800, 600}, {1024, 768}, {1920, 1080}, {1000, 500},
                      {500, 700}, {400, 300},  {401, 301},   {1366, 768}};

TEST(Scale, FitsTheLargestCentredPictureOfTheRightShape)
{
    // clang-format off
    struct Case {
        Size window;
        ScaleRect want;
    } cases[] = {
        {{800, 600}, {0, 0, 800, 600}},    {{1024, 768}, {0, 0, 1024, 768}}, {{1920, 1080}, {240, 0, 1440, 1080}},
        {{1000, 500}, {167, 0, 666, 500}}, {{500, 700}, {0, 162, 500, 375}}, {{400, 300}, {0, 0, 400, 300}},
        {{1, 1}, {0, 0, 1, 1}},            {{0, 0}, {0, 0, 0, 0}},
    };
    // clang-format on
    for (const Case &c : cases) {
        ScaleRect r = scale_fit(c.window.w, c.window.h);
        EXPECT_EQ(r.x, c.want.x) << c.window.w << "x" << c.window.h;
        EXPECT_EQ(r.y, c.want.y) << c.window.w << "x" << c.window.h;
        EXPECT_EQ(r.w, c.want.w) << c.window.w << "x" << c.window.h;
        EXPECT_EQ(r.h, c.want.h) << c.window.w << "x" << c.window.h;
    }
}

// The pointer's way: the window pixel the game warps the mouse to must read
// back as the same picture pixel, and the bars read as the nearest edge.
TEST(Scale, WindowAndPicturePixelsConvertBothWays)
{
    for (const Size &s : sizes) {
        ScaleMap m;
        scale_build(&m, s.w, s.h);
        bool shrunk = m.place.w < W || m.place.h < H;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int wx, wy, bx, by;
                scale_to_window(m, x, y, &wx, &wy);
                ASSERT_TRUE(scale_to_picture(m, wx, wy, &bx, &by)) << s.w << "x" << s.h;
                if (shrunk) {
                    ASSERT_LE(std::abs(bx - x), 1) << s.w << "x" << s.h << " at " << x;
                    ASSERT_LE(std::abs(by - y), 1) << s.w << "x" << s.h << " at " << y;
                } else {
                    ASSERT_EQ(bx, x) << s.w << "x" << s.h;
                    ASSERT_EQ(by, y) << s.w << "x" << s.h;
                }
            }
        // Outside: the picture pixel shown at the nearest edge (in a shrunk
        // picture the edge pixel may itself not be shown).
        int x, y, slack = shrunk ? 1 : 0;
        EXPECT_FALSE(scale_to_picture(m, -5, -5, &x, &y));
        EXPECT_LE(x, slack);
        EXPECT_LE(y, slack);
        EXPECT_FALSE(scale_to_picture(m, s.w + 5, s.h + 5, &x, &y));
        EXPECT_GE(x, W - 1 - slack);
        EXPECT_GE(y, H - 1 - slack);
    }
}

uint32_t lut_entry(int i) { return 0xFF000000u | uint32_t(i * 0x010203u); }

// Plain nearest-neighbour scaling, pixel by pixel, as the reference.
std::vector<uint8_t> reference(const uint8_t *frame, const ScaleMap &m, int ww, int wh, int bpp)
{
    std::vector<uint8_t> out(size_t(ww) * wh * bpp, 0);
    const ScaleRect &p = m.place;
    for (int j = 0; j < p.h; ++j)
        for (int i = 0; i < p.w; ++i) {
            int sx = int((2 * i + 1) * int64_t(W) / (2 * p.w)), sy = int((2 * j + 1) * int64_t(H) / (2 * p.h));
            uint32_t v = lut_entry(frame[sy * W + sx]);
            std::memcpy(&out[(size_t(p.y + j) * ww + p.x + i) * bpp], &v, size_t(bpp));
        }
    return out;
}

// Converting only the rectangles that changed onto the last picture gives
// exactly the picture converted whole, at every size and pixel width.
// Through the palette alone and through its pairs (the whole frames' way),
// at every size and depth, whole and rectangle by rectangle.
TEST(Scale, ChangedRectanglesGiveTheWholeConversion)
{
    uint32_t lut[256];
    for (int i = 0; i < 256; ++i)
        lut[i] = lut_entry(i);
    ScaleLut pairs;
    std::memcpy(pairs.one, lut, sizeof lut);
    ASSERT_TRUE(scale_lut_pairs(&pairs));
    EXPECT_EQ(pairs.two[0x1234], uint64_t(lut[0x34]) | uint64_t(lut[0x12]) << 32) << "the first pixel low";
    std::mt19937 rng(7);
    std::vector<uint8_t> before(W * H), after(W * H);
    for (auto &p : before)
        p = uint8_t(rng());
    for (const Size &s : sizes)
        for (int bpp : {4, 3, 2})
            for (bool with_pairs : {false, true}) {
                SCOPED_TRACE(with_pairs ? "pairs" : "palette");
                auto convert = [&](const uint8_t *frame, const ScaleMap &m, const ScaleRect &r, uint8_t *out,
                                   int pitch) {
                    if (with_pairs)
                        scale_convert(m, frame, pairs, r, out, pitch, bpp);
                    else
                        scale_convert(m, frame, lut, r, out, pitch, bpp);
                };
                ScaleMap m;
                scale_build(&m, s.w, s.h);
                std::vector<uint8_t> out(size_t(s.w) * s.h * bpp, 0);
                ScaleRect all = {0, 0, W, H};
                convert(before.data(), m, all, out.data(), s.w * bpp);
                ASSERT_EQ(out, reference(before.data(), m, s.w, s.h, bpp)) << s.w << "x" << s.h << " bpp " << bpp;
                // A pointer moved (two small boxes), a tile went, a corner pixel,
                // a box of an odd width at an odd place.
                after = before;
                const ScaleRect changes[] = {
                    {100, 100, 20, 30}, {600, 420, 20, 30}, {350, 201, 32, 40}, {799, 599, 1, 1}, {3, 5, 13, 7}};
                for (const ScaleRect &c : changes)
                    for (int y = c.y; y < c.y + c.h; ++y)
                        for (int x = c.x; x < c.x + c.w; ++x)
                            after[y * W + x] = uint8_t(after[y * W + x] + 1);
                ScaleRect rects[16];
                int n = scale_changed(before.data(), after.data(), rects, 16);
                ASSERT_GT(n, 0);
                for (int i = 0; i < n; ++i)
                    convert(after.data(), m, rects[i], out.data(), s.w * bpp);
                ASSERT_EQ(out, reference(after.data(), m, s.w, s.h, bpp)) << s.w << "x" << s.h << " bpp " << bpp;
            }
    scale_lut_drop_pairs(&pairs);
    EXPECT_EQ(pairs.two, nullptr);
}

bool covered(const ScaleRect *r, int n, int x, int y)
{
    for (int i = 0; i < n; ++i)
        if (x >= r[i].x && x < r[i].x + r[i].w && y >= r[i].y && y < r[i].y + r[i].h)
            return true;
    return false;
}

TEST(Scale, ChangedRectanglesCoverEveryChangeAndLittleElse)
{
    struct Case {
        const char *what;
        std::vector<ScaleRect> changes;
        int max;
        int want_count; // -1: any
        long max_area;  // the rectangles together at most
    } cases[] = {
        {"nothing", {}, 16, 0, 0},
        {"one pointer", {{300, 200, 20, 30}}, 16, 1, 40L * 32},
        {"a pointer's two places", {{100, 100, 20, 30}, {600, 400, 20, 30}}, 16, 2, 2L * 40 * 32},
        {"side by side in one band", {{10, 10, 5, 5}, {700, 10, 5, 5}}, 16, 1, 800L * 16},
        {"more than the rectangles allowed", {{0, 0, 2, 2}, {0, 100, 2, 2}, {0, 200, 2, 2}, {0, 300, 2, 2}}, 2, 2, -1},
        {"almost everything", {{0, 0, 800, 500}}, 16, 1, 800L * 600},
        {"the last pixel", {{799, 599, 1, 1}}, 16, 1, 8},
    };
    std::vector<uint8_t> before(W * H, 5), after;
    for (const Case &c : cases) {
        after = before;
        for (const ScaleRect &r : c.changes) {
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    after[y * W + x] = 9;
        }
        ScaleRect rects[16];
        int n = scale_changed(before.data(), after.data(), rects, c.max);
        if (c.want_count >= 0) {
            EXPECT_EQ(n, c.want_count) << c.what;
        }
        EXPECT_LE(n, c.max) << c.what;
        long area = 0;
        for (int i = 0; i < n; ++i) {
            area += long(rects[i].w) * rects[i].h;
            EXPECT_TRUE(rects[i].x >= 0 && rects[i].y >= 0 && rects[i].x + rects[i].w <= W &&
                        rects[i].y + rects[i].h <= H)
                << c.what;
        }
        if (c.max_area >= 0) {
            EXPECT_LE(area, c.max_area) << c.what;
        }
        for (const ScaleRect &r : c.changes) {
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    ASSERT_TRUE(covered(rects, n, x, y)) << c.what << " misses " << x << "," << y;
        }
    }
}

} // namespace
