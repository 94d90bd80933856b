// The resources compiled into the program are the files under assets/,
// byte for byte, as cmake/resources.cmake describes them: the pictures
// (stored deflated) inflate to the bitmap file after its 14-byte header,
// the texts are followed by a zero byte, the rest is the whole file.  And asking again
// gives the same bytes in the same place, as the data is kept for the run.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>
#include "../platform/plat_res.h"
#include "support.h"

namespace {

std::vector<uint8_t> read_file(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

struct Kind {
    const char *type;
    const char *folder, *extension;
    size_t skip;
    bool zero_after;
};

const Kind kinds[] = {
    {"BITMAP", "bitmaps", ".bmp", 14, false},
    {"ICON", "icons", ".bmp", 0, false},
    {"WAVE", "sounds", ".wav", 0, false},
    {"TXT", "text", ".txt", 0, true},
};

TEST(EmbeddedResources, AreTheAssetFilesByteForByte)
{
    const char *src = std::getenv("SANDMERE_SOURCE_DIR");
    ASSERT_NE(src, nullptr) << "run through CTest (SANDMERE_SOURCE_DIR)";
    test_reset(); // resources another test put in place go (all tests may share one process)
    int checked[4] = {};
    const char *type;
    int number;
    const uint8_t *data;
    uint32_t size;
    for (int i = 0; res_entry(i, &type, &number, &data, &size); ++i) {
        for (size_t k = 0; k < std::size(kinds); ++k) {
            const Kind &kind = kinds[k];
            if (std::strcmp(type, kind.type) != 0)
                continue;
            std::string path = std::string(src) + "/assets/" + kind.folder + "/" + std::to_string(number) +
                               kind.extension;
            std::vector<uint8_t> file = read_file(path);
            ASSERT_GT(file.size(), kind.skip) << path;
            std::vector<uint8_t> want(file.begin() + long(kind.skip), file.end());
            std::vector<uint8_t> got(data, data + size);
            if (kind.zero_after) {
                EXPECT_EQ(data[size], 0) << path << ": ends in a zero byte";
            }
            EXPECT_EQ(got.size(), want.size()) << path;
            EXPECT_TRUE(got == want) << path;
            const uint8_t *again;
            uint32_t again_size;
            ASSERT_TRUE(res_find(type, number, &again, &again_size));
            EXPECT_EQ(again, data) << path << ": found in one place for the run";
            EXPECT_EQ(again_size, size) << path;
            ++checked[k];
        }
    }
    for (size_t k = 0; k < std::size(kinds); ++k)
        EXPECT_GT(checked[k], 0) << "no " << kinds[k].type << " resource";
}

} // namespace
