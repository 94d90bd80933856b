// Resource lookup over the table that the build generates from assets/.
// The pictures are stored deflated (cmake/resources.cmake) and inflated the
// first time they are asked for; the inflated copy stays for the run, as
// the data of a resource does.
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include <zlib.h>
#include "../plat_res.h"
#include "backend.h"

struct ResEntryGen {
    const char *type;
    int number;
    const uint8_t *start;
    const uint8_t *end;
    int packed; // 1: a 4-byte little-endian unpacked size, then a zlib stream
};
extern const ResEntryGen res_table_gen[];
extern const int res_table_gen_count;

namespace {

// Resources put in place by tests, found before the program's own.
struct ResOverride {
    std::string type;
    int number;
    std::vector<uint8_t> bytes;
};
std::vector<ResOverride> overrides;

// The inflated pictures, by table index; made once, kept for the run.
struct ResUnpacked {
    std::mutex lock;
    std::vector<std::unique_ptr<std::vector<uint8_t>>> data;
};
ResUnpacked unpacked;

// A packed entry's bytes, inflated on the first call; false when the
// stored stream is damaged (the resource then counts as missing).
bool entry_bytes(int index, const uint8_t **data, uint32_t *size)
{
    const ResEntryGen &e = res_table_gen[index];
    size_t stored = size_t(e.end - e.start);
    if (!e.packed) {
        *data = e.start;
        *size = uint32_t(stored);
        return true;
    }
    std::lock_guard<std::mutex> g(unpacked.lock);
    if (unpacked.data.empty())
        unpacked.data.resize(size_t(res_table_gen_count));
    std::unique_ptr<std::vector<uint8_t>> &slot = unpacked.data[size_t(index)];
    if (!slot) {
        if (stored < 4)
            return false;
        uLongf want = uLongf(e.start[0]) | uLongf(e.start[1]) << 8 | uLongf(e.start[2]) << 16 |
                      uLongf(e.start[3]) << 24;
        auto out = std::make_unique<std::vector<uint8_t>>(want);
        uLongf got = want;
        if (uncompress(out->data(), &got, e.start + 4, uLong(stored - 4)) != Z_OK || got != want)
            return false;
        slot = std::move(out);
    }
    *data = slot->data();
    *size = uint32_t(slot->size());
    return true;
}

} // namespace

void res_internal_override(const char *type, int number, const uint8_t *data, uint32_t size)
{
    // Removing the old entry first keeps at most one per type and number; with null data the
    // removal is all that happens, and the table's own entry shows again.
    for (size_t i = 0; i < overrides.size(); ++i)
        if (overrides[i].type == type && overrides[i].number == number) {
            overrides.erase(overrides.begin() + long(i));
            break;
        }
    if (data)
        overrides.push_back({type, number, std::vector<uint8_t>(data, data + size)});
}

void res_internal_reset() { overrides.clear(); }

bool res_find(const char *type, int number, const uint8_t **data, uint32_t *size)
{
    if (!type || be_resource_hidden(type, number))
        return false;
    for (const ResOverride &o : overrides)
        if (o.number == number && o.type == type) {
            *data = o.bytes.data();
            *size = uint32_t(o.bytes.size());
            return true;
        }
    for (int i = 0; i < res_table_gen_count; ++i) {
        const ResEntryGen &e = res_table_gen[i];
        if (e.number == number && std::strcmp(e.type, type) == 0)
            return entry_bytes(i, data, size);
    }
    return false;
}

bool res_entry(int index, const char **type, int *number, const uint8_t **data, uint32_t *size)
{
    if (index < 0 || index >= res_table_gen_count)
        return false;
    const ResEntryGen &e = res_table_gen[index];
    *type = e.type;
    *number = e.number;
    return entry_bytes(index, data, size);
}
