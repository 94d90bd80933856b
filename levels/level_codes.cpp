// The fifty level codes and the furthest level they may open.  The table
// keeps each code in its stored form: the six letters in reverse order, each
// one character code lower; the shown form reverses them back and raises
// each letter by one.
#include "level_codes.h"
#include "../state/settings.h"
#include "level.h"

namespace {

// clang-format off
const char stored_codes[50][7] = {
    "RHATM@", "A@Q@BR", "RHQHRN", "J@MQ@J", "RDADGS",
    "WMHGOR", "SDKTL@", "QNGS@G", "TRMNGJ", "S@GRDR",
    "M@HATM", "DKOLDS", "RNQ@GO", "K@CM@R", "XONM@B",
    "SQDRDC", "DTPQ@A", "RMDMHK", "RQ@CDB", "RQ@SK@",
    "QDOR@I", "YSQ@TP", "DYMNQA", "QDUKHR", "QDOONB",
    "MDCKNF", "CDUQ@B", "DAHQBR", "QDHYHU", "SRDHQO",
    "CK@QDG", "QDGBQ@", "RMDBMH", "WHKDAN", "KOCDIC",
    "RS@ICT", "STMEDS", "SAGJDM", "SLGJDR", "RTSMNL",
    "RDRL@Q", "RNGSDR", "RTETGJ", "Q@JMDL", "OSNGLH",
    "QDLQ@M", "MSDGJ@", "SDIC@V", "RSDPDG", "SDSR@A",
};
// clang-format on

} // namespace

void level_code_shown(int k, char *field)
{
    if (k < 0)
        k = 0;
    if (k > 49)
        k = 49;
    for (int i = 0; i < 6; ++i)
        field[i] = char(stored_codes[k][5 - i] + 1);
}

int32_t level_code_match(const char *text)
{
    for (int k = 0; k < 50; ++k) {
        char shown[6];
        level_code_shown(k, shown);
        int i = 0;
        while (i < 6 && text[i] == shown[i])
            ++i;
        if (i == 6)
            return k;
    }
    return -1;
}

void raise_highest_level(int n)
{
    // The next level's index, so that "CONTINUE LAST GAME" goes on there.
    last_setup.level = n;
    if (n > highest_level)
        highest_level = n < CAMPAIGN_LEVELS - 1 ? n : CAMPAIGN_LEVELS - 1;
}
