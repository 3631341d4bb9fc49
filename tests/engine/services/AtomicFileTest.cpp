// Crash-safe replacement: what is on disk after each step, the backup rules, and files left by a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/services/AtomicFile.h"
#include "tests/engine/services/TestDataDir.h"

using namespace Engine;
using JbTest::ReadText;
using JbTest::WriteText;

namespace {

// Runs AtomicFile against real files and looks at the folder after each call, including the names
// used for temporary files. The fixture is built anew for each test, so a test starts with neither
// the record nor its backup. The members must stay in this order, because path is built from dir
// and backup from path. Tests use WriteText to plant a file behind AtomicFile's back, and Replace
// for the writes being tested.
class AtomicFileTest : public ::testing::Test {
protected:
    JbTest::TestDataDir dir;
    std::string path = dir.File("record.json");
    std::string backup = AtomicFile::BackupPath(path);
};

TEST_F(AtomicFileTest, ReadTellsMissingFromUnreadableAndBoundsTheSize) {
    EXPECT_EQ(AtomicFile::Read(path).status, FileReadStatus::Missing);
    // A missing parent folder counts as Missing too, not as a failure.
    EXPECT_EQ(AtomicFile::Read(dir.File("no/such/folder/x")).status, FileReadStatus::Missing);

    const FileReadResult folder = AtomicFile::Read(dir.Path());
    EXPECT_EQ(folder.status, FileReadStatus::Failed);
    EXPECT_FALSE(folder.error.empty());

    WriteText(path, std::string(100, 'x'));
    // The limit is inclusive: 100 bytes fail with a limit of 99 and are read whole with 100, never
    // cut short.
    EXPECT_EQ(AtomicFile::Read(path, 99).status, FileReadStatus::Failed);
    const FileReadResult ok = AtomicFile::Read(path, 100);
    ASSERT_EQ(ok.status, FileReadStatus::Ok);
    EXPECT_EQ(ok.text, std::string(100, 'x'));

    // An empty file exists, so it reads as Ok with empty text and stays distinct from Missing.
    WriteText(path, "");
    const FileReadResult empty = AtomicFile::Read(path);
    EXPECT_EQ(empty.status, FileReadStatus::Ok);
    EXPECT_TRUE(empty.text.empty());
}

TEST_F(AtomicFileTest, EachReplaceKeepsThePreviousFileAsBackupAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(AtomicFile::Replace(path, "one"));
    EXPECT_EQ(ReadText(path), "one");
    EXPECT_FALSE(std::filesystem::exists(backup)) << "a first write has nothing to back up";

    ASSERT_TRUE(AtomicFile::Replace(path, "two"));
    // Only one generation is kept: after "one", "two" and "three" the backup holds "two", and
    // "one" is gone.
    ASSERT_TRUE(AtomicFile::Replace(path, "three"));
    EXPECT_EQ(ReadText(path), "three");
    EXPECT_EQ(ReadText(backup), "two");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(path)));
    EXPECT_FALSE(std::filesystem::exists(backup + ".tmp"));

    // The backup must be its own file, not a name for the new data.
    struct stat a {
    }, b{};
    // Two hard links to one file share an inode number, so differing numbers prove that the backup
    // has its own data.
    ASSERT_EQ(::stat(path.c_str(), &a), 0);
    ASSERT_EQ(::stat(backup.c_str(), &b), 0);
    EXPECT_NE(a.st_ino, b.st_ino);
}

TEST_F(AtomicFileTest, AFileFailingTheCheckNeverReplacesTheGoodBackup) {
    AtomicWriteDef def;
    // A prefix test: "good 1" passes, while "damaged" and the empty text do not. It decides
    // whether the file about to be replaced may become the backup.
    def.backupCheck = [](std::string_view text) { return text.rfind("good", 0) == 0; };
    ASSERT_TRUE(AtomicFile::Replace(path, "good 1", def));
    ASSERT_TRUE(AtomicFile::Replace(path, "good 2", def));
    EXPECT_EQ(ReadText(backup), "good 1");

    WriteText(path, "damaged");
    ASSERT_TRUE(AtomicFile::Replace(path, "good 3", def));
    EXPECT_EQ(ReadText(path), "good 3");
    EXPECT_EQ(ReadText(backup), "good 1") << "the damaged file must not become the backup";

    // An empty file holds nothing worth keeping either.
    WriteText(path, "");
    ASSERT_TRUE(AtomicFile::Replace(path, "good 4", def));
    EXPECT_EQ(ReadText(backup), "good 1");

    // The file on disk passes the check again, so the backup moves on from "good 1" to "good 4".
    ASSERT_TRUE(AtomicFile::Replace(path, "good 5", def));
    EXPECT_EQ(ReadText(backup), "good 4");

    AtomicWriteDef noBackup;
    noBackup.keepBackup = false;
    // Without a backup step the text being replaced is simply lost: "good 5" is now in neither
    // file.
    ASSERT_TRUE(AtomicFile::Replace(path, "good 6", noBackup));
    EXPECT_EQ(ReadText(backup), "good 4");
}

TEST_F(AtomicFileTest, LeftoversOfAnInterruptedWriteDoNotLeakIntoTheFiles) {
    ASSERT_TRUE(AtomicFile::Replace(path, "old"));
    ASSERT_TRUE(AtomicFile::Replace(path, "current"));
    // A crash can leave the temporary name behind; even one sharing data with the backup must not be written
    // into.
    ASSERT_EQ(::link(backup.c_str(), AtomicFile::TempPath(path).c_str()), 0);
    WriteText(backup + ".tmp", "half a backup");

    AtomicWriteDef noBackup;
    noBackup.keepBackup = false;
    // The temporary name is a second link to the backup's data, so writing through it would change
    // "old" as well. Backups are off here so that a regular backup step can't hide such damage.
    ASSERT_TRUE(AtomicFile::Replace(path, "next", noBackup));
    EXPECT_EQ(ReadText(path), "next");
    EXPECT_EQ(ReadText(backup), "old");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(path)));

    // With backups on again, the stale "half a backup" must give way to a full copy of "next".
    ASSERT_TRUE(AtomicFile::Replace(path, "last"));
    EXPECT_EQ(ReadText(backup), "next");
    EXPECT_FALSE(std::filesystem::exists(backup + ".tmp"));
}

TEST_F(AtomicFileTest, AFailedWriteReportsWhyAndTouchesNothing) {
    std::string error;
    EXPECT_FALSE(AtomicFile::Replace(dir.File("missing-folder/record.json"), "x", {}, &error));
    EXPECT_NE(error.find("missing-folder"), std::string::npos) << error;

    // A folder standing where the file should go cannot be renamed over.
    std::filesystem::create_directory(path);
    // The failure must also clean up: the folder stays and no temporary file is left beside it.
    EXPECT_FALSE(AtomicFile::Replace(path, "x", {}, &error));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(path)));
}

}  // namespace
