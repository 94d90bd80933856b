// The SDL backend's single-instance check: lock file, socket and folder
// safety.  Plain POSIX, compiled in here; the second copy is a forked child.
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include "platform/sdl/sdl_instance.cpp"

namespace {

// Claims real folders under /tmp and checks what ends up on disk and what a second process is
// told. The source under test is compiled in, so the tests share its file-level inst, and TearDown
// releases it before deleting the folder. A second copy is a fork that resets its own inst, claims
// the same folder and hands the result back as its exit status. Its request to come forward is
// then picked up in the parent through inst_poll. The last test checks just the choice of folder
// name.
class SdlInstanceTest : public ::testing::Test {
protected:
    std::string base;
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the Xs, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/sandmere-inst-test.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        base = tmpl;
    }
    void TearDown() override
    {
        // Also runs after tests whose claim was refused or that made none, so a release has to
        // work without a claim.
        inst_release();
        std::string cmd = "rm -rf '" + base + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    std::string path(const char *name) const { return base + "/" + name; }
    static mode_t mode_of(const std::string &p)
    {
        // lstat reports a symlink itself, not its target. The 0 for a failed call is what the
        // tests read as no such file, since an existing file has type bits set.
        struct stat st;
        return lstat(p.c_str(), &st) == 0 ? st.st_mode : 0;
    }
    // What a second copy started now would be told.
    static InstResult claim_in_child(const std::string &folder)
    {
        pid_t pid = fork();
        if (pid == 0) {
            inst = InstState{}; // a new program knows nothing of the parent's lock
            // _exit skips the exit handlers and buffered output copied from the test runner. The
            // result travels as the exit status, which keeps 8 bits.
            _exit(inst_claim(folder.c_str()));
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? InstResult(WEXITSTATUS(status)) : INST_UNCHECKED;
    }
    static bool raise_request_arrives()
    {
        // 100 tries with 10 ms between them end after about a second, so a lost request fails the
        // test rather than hanging it.
        for (int i = 0; i < 100; ++i) {
            if (inst_poll())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(SdlInstanceTest, SecondCopyAsksTheFirstToComeForward)
{
    std::string folder = path("sandmere");
    ASSERT_EQ(inst_claim(folder.c_str()), INST_FIRST);
    EXPECT_EQ(mode_of(folder) & 0777, 0700u);
    EXPECT_TRUE(S_ISSOCK(mode_of(folder + "/socket")));
    EXPECT_EQ(mode_of(folder + "/lock") & 0777, 0600u);
    EXPECT_FALSE(inst_poll()) << "nobody asked yet";

    EXPECT_EQ(claim_in_child(folder), INST_RUNNING);
    EXPECT_TRUE(raise_request_arrives());
    EXPECT_FALSE(inst_poll()) << "one request, one answer";

    // After the first copy ends, the next start is the first again.
    inst_release();
    EXPECT_EQ(mode_of(folder + "/socket"), 0u) << "the socket file is removed";
    EXPECT_EQ(claim_in_child(folder), INST_FIRST);
}

TEST_F(SdlInstanceTest, SocketLeftByACrashIsReplaced)
{
    std::string folder = path("sandmere");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // A plain file stands in for the dead socket: the name is taken, but nobody listens behind it.
    FILE *stale = std::fopen((folder + "/socket").c_str(), "w");
    ASSERT_NE(stale, nullptr);
    std::fclose(stale);
    ASSERT_EQ(inst_claim(folder.c_str()), INST_FIRST);
    EXPECT_TRUE(S_ISSOCK(mode_of(folder + "/socket")));
}

TEST_F(SdlInstanceTest, SymlinkedFolderIsNotFollowed)
{
    std::string target = path("elsewhere"), link = path("sandmere");
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    EXPECT_EQ(inst_claim(link.c_str()), INST_UNCHECKED);
    EXPECT_EQ(mode_of(target + "/lock"), 0u) << "nothing made through the link";
    EXPECT_EQ(mode_of(target + "/socket"), 0u);
}

TEST_F(SdlInstanceTest, SymlinkedLockIsNotFollowed)
{
    std::string folder = path("sandmere"), victim = path("victim");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // The target does not exist, so an open that creates files and follows links would make it.
    ASSERT_EQ(symlink(victim.c_str(), (folder + "/lock").c_str()), 0);
    EXPECT_EQ(inst_claim(folder.c_str()), INST_UNCHECKED);
    EXPECT_EQ(mode_of(victim), 0u) << "no file made at the link's target";
}

TEST_F(SdlInstanceTest, LooseFolderOfOursIsTightened)
{
    std::string folder = path("sandmere");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // mkdir's mode is cut by the umask, for example 0777 to 0755 under 022; chmod sets the loose
    // mode exactly.
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    ASSERT_EQ(inst_claim(folder.c_str()), INST_FIRST);
    EXPECT_EQ(mode_of(folder) & 0777, 0700u);
}

TEST_F(SdlInstanceTest, RuntimeFolderChoice)
{
    std::string good = path("run"), open_dir = path("open"), link = path("link");
    ASSERT_EQ(mkdir(good.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(open_dir.c_str(), 0700), 0);
    ASSERT_EQ(chmod(open_dir.c_str(), 0777), 0);
    ASSERT_EQ(symlink(good.c_str(), link.c_str()), 0);
    std::string fallback = "/tmp/sandmere-" + std::to_string(getuid());
    struct Case {
        const char *what;
        const char *xdg;
        std::string expect;
    } cases[] = {
        {"a private runtime folder", good.c_str(), good + "/sandmere"},
        {"unset", nullptr, fallback},
        {"empty", "", fallback},
        {"relative", "run", fallback},
        {"missing", "/nonexistent/sandmere-test", fallback},
        {"writable by others", open_dir.c_str(), fallback},
        {"a symlink", link.c_str(), fallback},
    };
    for (const Case &c : cases) {
        char out[512];
        ASSERT_TRUE(inst_folder_for(c.xdg, unsigned(getuid()), out, sizeof out)) << c.what;
        EXPECT_EQ(std::string(out), c.expect) << c.what;
    }
    // Eight bytes hold seven characters and the terminator, fewer than either the private folder's
    // name or the fallback needs.
    char tiny[8];
    EXPECT_FALSE(inst_folder_for(good.c_str(), unsigned(getuid()), tiny, sizeof tiny)) << "a name that does not fit";
}

} // namespace
