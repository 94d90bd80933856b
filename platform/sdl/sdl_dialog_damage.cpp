// Where two frames of the dialog layer differ (see sdl_dialog_damage.h).
// Moving the mouse over a dialog mostly changes nothing it draws, and a
// button lit under the pointer changes only the colours of its own
// triangles: so a frame is compared triangle by triangle with the last one,
// and only the boxes of the triangles that changed are drawn again.
#include "sdl_dialog_damage.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A pixel more on every side: the rasterizer rounds the edges, and ImGui's
// smoothed edges reach a little beyond the shapes they belong to.
constexpr int MARGIN = 1;

// The same bits draw the same pixels; a float that compares equal with
// other bits (0 and -0) counts as a change, which only draws a little more.
bool same_vertex(const DamageVertex &a, const DamageVertex &b)
{
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bitwise identity is what is asked
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool same_clip(const DamageCommand &a, const DamageCommand &b)
{
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): as above
    return std::memcmp(a.clip, b.clip, sizeof a.clip) == 0;
}

DamageBox clip_box(const DamageCommand &c)
{
    return {int(std::floor(c.clip[0])), int(std::floor(c.clip[1])), int(std::ceil(c.clip[2])),
            int(std::ceil(c.clip[3]))};
}

// The pixels triangle t (its first index) of frame f may touch inside its clip.
DamageBox triangle_box(const DamageFrame &f, const DamageCommand &c, size_t t)
{
    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    for (size_t k = 0; k < 3; ++k) {
        size_t i = f.indices[t + k];
        if (i >= f.vertices.size())
            continue;
        const DamageVertex &v = f.vertices[i];
        if (x1 < x0) {
            x0 = x1 = v.x;
            y0 = y1 = v.y;
            continue;
        }
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    if (x1 < x0 || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return DAMAGE_NONE;
    // Far outside any window: kept in int range, the clip cuts it anyway.
    constexpr float LIMIT = 1 << 24;
    DamageBox b = {int(std::floor(std::clamp(x0, -LIMIT, LIMIT))) - MARGIN,
                   int(std::floor(std::clamp(y0, -LIMIT, LIMIT))) - MARGIN,
                   int(std::ceil(std::clamp(x1, -LIMIT, LIMIT))) + MARGIN,
                   int(std::ceil(std::clamp(y1, -LIMIT, LIMIT))) + MARGIN};
    return damage_intersect(b, clip_box(c));
}

// The triangles of command c that lie wholly inside the frame's indices.
size_t command_end(const DamageFrame &f, const DamageCommand &c)
{
    size_t first = c.first, end = first + c.count;
    end = std::min(end, f.indices.size());
    return first > end ? first : first + (end - first) / 3 * 3;
}

DamageBox command_extent(const DamageFrame &f, const DamageCommand &c)
{
    DamageBox box = DAMAGE_NONE;
    for (size_t t = c.first; t < command_end(f, c); t += 3)
        box = damage_unite(box, triangle_box(f, c, t));
    return box;
}

bool same_shape(const DamageFrame &a, const DamageFrame &b)
{
    if (a.vertices.size() != b.vertices.size() || a.indices != b.indices || a.commands.size() != b.commands.size())
        return false;
    for (size_t i = 0; i < a.commands.size(); ++i) {
        const DamageCommand &p = a.commands[i], &q = b.commands[i];
        if (p.texture != q.texture || p.first != q.first || p.count != q.count)
            return false;
    }
    return true;
}

} // namespace

DamageBox damage_unite(const DamageBox &a, const DamageBox &b)
{
    if (a.empty())
        return b.empty() ? DAMAGE_NONE : b;
    if (b.empty())
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

DamageBox damage_intersect(const DamageBox &a, const DamageBox &b)
{
    DamageBox r = {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return r.empty() ? DAMAGE_NONE : r;
}

DamageBox damage_extent(const DamageFrame &f)
{
    DamageBox box = DAMAGE_NONE;
    for (const DamageCommand &c : f.commands)
        box = damage_unite(box, command_extent(f, c));
    return box;
}

DamageBox damage_between(const DamageFrame &before, const DamageFrame &after)
{
    if (!same_shape(before, after))
        return damage_unite(damage_extent(before), damage_extent(after));
    DamageBox box = DAMAGE_NONE;
    for (size_t i = 0; i < after.commands.size(); ++i) {
        const DamageCommand &was = before.commands[i], &now = after.commands[i];
        if (!same_clip(was, now)) {
            // The same triangles clipped elsewhere: all of them, in both places.
            box = damage_unite(box, damage_unite(command_extent(before, was), command_extent(after, now)));
            continue;
        }
        for (size_t t = now.first; t < command_end(after, now); t += 3) {
            bool changed = false;
            for (size_t k = 0; k < 3 && !changed; ++k) {
                size_t v = after.indices[t + k];
                changed = v < after.vertices.size() && !same_vertex(before.vertices[v], after.vertices[v]);
            }
            if (changed)
                box = damage_unite(box, damage_unite(triangle_box(before, was, t), triangle_box(after, now, t)));
        }
    }
    return box;
}
