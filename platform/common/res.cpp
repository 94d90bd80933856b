// Resource lookup over the table that the build generates from assets/.
#include <cstring>
#include "../plat_res.h"

struct ResEntryGen {
    const char *type;
    int number;
    const uint8_t *start;
    const uint8_t *end;
};
extern const ResEntryGen res_table_gen[];
extern const int res_table_gen_count;

// The headless backend may hide a resource to test the failure paths.
bool be_resource_hidden(const char *type, int number);

bool res_find(const char *type, int number, const uint8_t **data, uint32_t *size)
{
    if (!type || be_resource_hidden(type, number))
        return false;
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
