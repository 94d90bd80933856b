// Reading the header of a packed bitmap: the platform's own reading, which
// checks every field against the size, so a damaged resource is refused
// rather than read past.
#include "dib.h"
#include "../platform/plat_vid.h"

bool dib_read_info(const uint8_t *d, uint32_t size, DibInfo *out)
{
    VidDibInfo v;
    if (!vid_dib_info(d, size, &v))
        return false;
    out->width = v.width;
    out->height = v.height;
    out->bits = v.bits;
    out->colours = v.colours;
    out->table = v.table;
    return true;
}
