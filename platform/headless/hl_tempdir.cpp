// The private folder the headless program keeps its settings in when it is
// given none: made fresh by mkdtemp (mode 0700, so nobody else can read it
// or plant anything in it, and a name nobody can guess or have taken), the
// same for the whole process, and removed with everything in it at exit.
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <unistd.h>
#include "hl_internal.h"

namespace {

struct HlTempDir {
    std::string root;   // the mkdtemp folder
    std::string config; // root + "/config"
    pid_t owner = 0;    // a forked child must not remove its parent's folder
};

HlTempDir temp;

int remove_entry(const char *path, const struct stat *, int, struct FTW *)
{
    std::remove(path); // a link is removed itself, never what it points to
    return 0;
}

void remove_folder()
{
    if (!temp.root.empty() && temp.owner == getpid())
        nftw(temp.root.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

} // namespace

const char *hl_private_config_dir()
{
    if (!temp.config.empty())
        return temp.config.c_str();
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/sandmere-headless-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return nullptr; // the caller falls back to the user's own folder
    temp.root = pattern;
    temp.config = pattern + "/config";
    temp.owner = getpid();
    std::atexit(remove_folder);
    return temp.config.c_str();
}
