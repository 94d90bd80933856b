// The folder the headless program keeps its settings in when given none:
// private to the user, made fresh rather than found, the same for the
// whole run.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "../platform/headless/hl.h"
#include "../platform/plat_fs.h"

namespace {

TEST(HeadlessConfig, PrivateFolderIsUserOnlyFreshAndKeptForTheRun)
{
    hl_reset();
    std::string config = fs_config_dir();
    std::string root = config.substr(0, config.rfind('/'));
    struct stat st;
    ASSERT_EQ(lstat(root.c_str(), &st), 0) << root;
    EXPECT_TRUE(S_ISDIR(st.st_mode)) << "not a real folder: " << root;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << root;
    EXPECT_EQ(st.st_uid, getuid());
    // A name from the process id alone could be taken, or planted, in advance.
    EXPECT_NE(root.substr(root.rfind('/') + 1), "sandmere-headless-" + std::to_string(getpid())) << root;
    hl_reset();
    EXPECT_EQ(std::string(fs_config_dir()), config) << "a second folder for the same run";
}

} // namespace
