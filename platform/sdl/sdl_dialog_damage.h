// Where two frames of the dialog layer differ.  A frame is what ImGui hands
// the renderer: triangles in draw commands, each command clipped to a
// rectangle and drawn with one texture.  The part of the window that must be
// drawn again is where the triangles of the two frames differ; a frame
// equal to the one on screen needs nothing drawn at all.  No SDL or ImGui
// here, so the tests compile it alone.
#pragma once
#include <cstdint>
#include <vector>

// One vertex as ImGui has it: position, texture coordinate, colour.
struct DamageVertex {
    float x, y, u, v;
    uint32_t colour;
};

// One draw command: `count` indices from `first` (three per triangle), drawn
// with `texture` inside the clip rectangle x0, y0, x1, y1 (window pixels).
struct DamageCommand {
    float clip[4];
    uintptr_t texture;
    uint32_t first, count;
};

struct DamageFrame {
    std::vector<DamageVertex> vertices;
    std::vector<uint32_t> indices; // into vertices
    std::vector<DamageCommand> commands;
};

// A rectangle of whole window pixels, x1 and y1 exclusive.
struct DamageBox {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

constexpr DamageBox DAMAGE_NONE = {0, 0, 0, 0};

DamageBox damage_unite(const DamageBox &a, const DamageBox &b);
DamageBox damage_intersect(const DamageBox &a, const DamageBox &b);

// Every pixel the frame may draw on: its triangles inside their clips,
// with a pixel more around them for the rasterizer's rounding.
DamageBox damage_extent(const DamageFrame &f);

// The pixels that may differ between the two frames: where a triangle of
// one is not the same triangle in the other.  When the frames are built
// differently (other commands, other triangles) that is everything either
// draws on.
DamageBox damage_between(const DamageFrame &before, const DamageFrame &after);
