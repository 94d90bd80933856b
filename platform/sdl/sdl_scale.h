// Scaling the 800 x 600 picture into the window ourselves: where it sits
// (letter-boxed), a nearest-neighbour table from window pixels to picture
// pixels, and the rectangles of a frame that changed.  No SDL here, so the
// tests compile it alone.
#pragma once
#include <cstdint>
#include <vector>

constexpr int SCALE_PIC_W = 800, SCALE_PIC_H = 600;

struct ScaleRect {
    int x, y, w, h;
};

// The picture's place in a window of w x h pixels: as large as fits with
// the picture's shape kept, centred; bars on two sides at most.
ScaleRect scale_fit(int window_w, int window_h);

// The nearest-neighbour table for one placement: the picture pixel each
// window column and row shows, and the first window column and row that
// shows each picture column and row (one entry past the end as well).
struct ScaleMap {
    ScaleRect place;
    std::vector<uint16_t> src_x, src_y; // per window column / row of `place`
    std::vector<int> first_x, first_y;  // per picture column / row, +1
};

void scale_build(ScaleMap *m, int window_w, int window_h);

// Window pixel to picture pixel; false outside the picture (the bars),
// where *x, *y still get the nearest picture pixel.
bool scale_to_picture(const ScaleMap &m, int wx, int wy, int *x, int *y);
// A window pixel that shows picture pixel (x, y).
void scale_to_window(const ScaleMap &m, int x, int y, int *wx, int *wy);

// The window rectangle that shows picture rectangle r.
ScaleRect scale_window_rect(const ScaleMap &m, const ScaleRect &r);

// The palette as window pixels: one pixel per palette index and, for
// converting large parts of the picture, every pair of neighbouring
// indices as their two pixels at once (index a | b << 8 gives a's pixel in
// the low half, b's in the high one).  The pairs take 512 KiB, so they are
// made only while whole frames come and dropped when they stop.
struct ScaleLut {
    uint32_t one[256];
    // None, or 65536 pairs made from `one`, mapped apart from the heap so
    // that dropping them gives the memory back to the system at once.
    uint64_t *two = nullptr;
    ScaleLut() = default;
    ScaleLut(const ScaleLut &) = delete; // one owner of the pairs
    ScaleLut &operator=(const ScaleLut &) = delete;
};

// n picture pixels through the palette into 32-bit pixels.
void scale_convert_span(uint32_t *out, const uint8_t *pixels, int n, const ScaleLut &lut);

// Makes the pairs from `one` (again after `one` changed); false when the
// memory cannot be had, and the conversions then go without.  Dropping
// them is the owner's part before the record goes.
bool scale_lut_pairs(ScaleLut *lut);
void scale_lut_drop_pairs(ScaleLut *lut);

// Converts picture rectangle r of the 8-bit frame through lut (one 32-bit
// pixel per palette index) into the window's pixels (`out` is the window's
// first pixel, `out_pitch` its bytes per row, `bpp` 2, 3 or 4 bytes per
// pixel).  Only the window pixels that show r are written.  The same with
// a ScaleLut uses its pairs where it has them.
void scale_convert(const ScaleMap &m, const uint8_t *frame, const uint32_t lut[256], const ScaleRect &r, uint8_t *out,
                   int out_pitch, int bpp);
void scale_convert(const ScaleMap &m, const uint8_t *frame, const ScaleLut &lut, const ScaleRect &r, uint8_t *out,
                   int out_pitch, int bpp);

// The parts of the picture that differ between two frames, as at most
// `max` rectangles (max >= 1) that together cover every changed pixel;
// 0 when nothing changed.  A change of most of the frame comes back as the
// whole frame.
int scale_changed(const uint8_t *before, const uint8_t *after, ScaleRect *out, int max);
