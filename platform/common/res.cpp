// Resource lookup over the table that the build generates from assets/.
#include <cstring>
#include <string>
#include <vector>
#include "../plat_res.h"
#include "backend.h"

struct ResEntryGen {
    const char *type;
    int number;
    const uint8_t *start;
    const uint8_t *end;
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

} // namespace

void res_internal_override(const char *type, int number, const uint8_t *data, uint32_t size)
{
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
        if (e.number == number && std::strcmp(e.type, type) == 0) {
            *data = e.start;
            *size = uint32_t(e.end - e.start);
            return true;
        }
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
    *data = e.start;
    *size = uint32_t(e.end - e.start);
    return true;
}
