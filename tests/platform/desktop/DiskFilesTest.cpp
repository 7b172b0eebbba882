/*
 * Exercises the file store on a real temporary folder: replacing and removing files, a write that
 * breaks off, and the lock that admits one user. Also checks where the data folder goes by
 * default.
 */
#include "platform/desktop/files/DiskFiles.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>

#include "platform/desktop/files/Folders.h"
#include "support/TemporaryFolder.h"

namespace scrapline {
namespace {

// Makes writes fail part of the way through, as they do on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The signal's default action would end the process; when it is ignored, the write returns
        // an error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Keeps the hard limit, because an unprivileged process could not raise it again
        // afterwards.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class DiskFilesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    // Optional so that a test can let go of the folder early.
    std::optional<DiskFiles> files{std::in_place, folder.Path(), folder.Path()};
    const std::string path = folder.PathOf("save");
};

TEST_F(DiskFilesTest, ReplacesAFileWithAnyBytes) {
    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string large = std::string("a\0b", 3) + std::string(200'000, '\xFF');
    files->Write(path, large);
    EXPECT_EQ(files->Read(path), large);
    files->Write(path, "short");
    EXPECT_EQ(files->Read(path), "short");

    files->Remove(path);
    // Removing a file that is already gone is not an error.
    files->Remove(path);
    EXPECT_FALSE(files->Exists(path));
    EXPECT_THROW((void)files->Read(path), std::system_error);
    EXPECT_THROW((void)files->Read(folder.Path()), std::system_error);
}

TEST_F(DiskFilesTest, AFailedWriteLeavesTheOldFileWhole) {
    files->Write(path, "old");
    {
        const FileSizeLimit limit(100);
        EXPECT_THROW(files->Write(path, std::string(1000, 'x')), std::system_error);
    }
    EXPECT_EQ(folder.Read("save"), "old");
    EXPECT_FALSE(folder.Has("save.tmp"));
}

TEST_F(DiskFilesTest, AFolderHasOneUserAtATime) {
    // The fixture already holds this folder; spelling it differently must not get around the lock.
    EXPECT_THROW(DiskFiles(folder.Path() + "/.", ""), std::runtime_error);
    files.reset();
    EXPECT_NO_THROW(DiskFiles(folder.Path(), ""));
}

TEST(FoldersTest, TheDataFolderFollowsTheDesktopsConvention) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultDataFolder("game"), "/data/game");
    for (const char* invalid : {"", "relative"}) {
        setenv("XDG_DATA_HOME", invalid, 1);
        EXPECT_EQ(DefaultDataFolder("game"), "/home/ada/.local/share/game");
    }
}

}  // namespace
}  // namespace scrapline
