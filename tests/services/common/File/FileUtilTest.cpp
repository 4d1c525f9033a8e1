/*
 * Exercises the file helpers against real temporary folders, so each result is checked on disk and
 * not through a mock. Saving is tested by reading the file back and counting what else lies in its
 * folder. Reading is tested with a file, an empty file, a folder, a missing path and a null
 * pointer, which get different answers. The path helpers work on text alone, while listing walks a
 * small tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/File/FileUtil.h"
#include "tests/support/TempDir.h"

using common::File::FileUtil;
using runtime::ByteArray;
using testsupport::TempDir;

TEST(FileUtil, QuietSaveCreatesFoldersAndReplacesWholly) {
    TempDir dir;
    std::string path = dir.path() + "/a/b/state.data";
    FileUtil::quietSaveString("a much longer first content", "utf-8", path);
    ByteArray shorter;
    // The later check for exactly "new" also shows that no length prefix is stored in front of the
    // text.
    shorter.writeUTFBytes("new");
    FileUtil::quietSave(shorter, path);
    // The first content has 27 bytes and this one 3. Overwriting in place without cutting the file
    // would leave 24 old bytes behind.
    EXPECT_EQ(dir.read("a/b/state.data"), "new");
    // Nothing but the file itself is left in the folder.
    size_t entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path() + "/a/b")) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1u);
}

TEST(FileUtil, QuietSaveNeverWritesThroughALinkPlantedWhereATemporaryCouldBe) {
    TempDir dir;
    // The link target lives in a second folder, so the count of entries at the end sees nothing
    // but what the save itself made.
    TempDir outside;
    outside.write("victim", "untouched");
    std::string path = dir.path() + "/state.data";
    FileUtil::quietSaveString("old", "utf-8", path);
    // Links under the names a guessable temporary would take.
    for (const std::string& guess :
         {path + ".tmp-" + std::to_string(::getpid()), path + ".tmp", path + "~", dir.path() + "/.state.data.tmp"})
        std::filesystem::create_symlink(outside.path() + "/victim", guess);
    // A plain open of one of these names for writing would follow the link and change "victim".
    // The save must still succeed although the names are taken.
    FileUtil::quietSaveString("new state", "utf-8", path);
    EXPECT_EQ(dir.read("state.data"), "new state");
    // is_symlink looks at the path itself without following it, so this fails if a link was moved
    // into the place of the state file.
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(outside.read("victim"), "untouched");
    size_t own = 0;  // besides the links only the state file: no temporary left behind
    for (auto& e : std::filesystem::directory_iterator(dir.path())) own += !e.is_symlink();
    EXPECT_EQ(own, 1u);
}

TEST(FileUtil, ReadsWholeFilesAndTellsFoldersAndMissingFiles) {
    TempDir dir;
    dir.write("empty.bin", "");
    // The é takes two bytes in UTF-8, so the file has 6 bytes for 5 characters.
    dir.write("text.txt", "héllo");
    runtime::File empty(dir.path() + "/empty.bin");
    EXPECT_EQ(FileUtil::readToByteArray(&empty)->length(), 0u);
    EXPECT_EQ(FileUtil::readToByteArray(nullptr)->length(), 0u);
    runtime::File text(dir.path() + "/text.txt");
    // The numbers are a start and an exclusive end, not a length: 1 to 3 gives the 2 bytes of é. A
    // length would have given 3 bytes.
    auto bytes = FileUtil::readToByteArray(&text, 1, 3);
    EXPECT_EQ(bytes->length(), 2u);
    EXPECT_EQ(bytes->position(), 0u);
    EXPECT_EQ(FileUtil::readToString(&text, "utf-8").value(), "héllo");
    runtime::File folder(dir.path());
    // A folder gives an empty optional, while a missing file throws, so callers have to handle
    // both outcomes.
    EXPECT_FALSE(FileUtil::readToString(&folder, "utf-8").has_value());
    runtime::File missing(dir.path() + "/missing");
    EXPECT_THROW(FileUtil::readToByteArray(&missing), std::exception);
    EXPECT_FALSE(FileUtil::exist("not a path"));
    EXPECT_FALSE(FileUtil::exist("app:/../escape"));
    EXPECT_TRUE(FileUtil::exist(dir.path() + "/text.txt"));
    FileUtil::delFile(dir.path() + "/text.txt");
    EXPECT_FALSE(FileUtil::exist(dir.path() + "/text.txt"));
}

TEST(FileUtil, PathFormsAndListing) {
    struct Case {
        std::string in;
        bool closing;
        std::string out;
    };
    // Closing adds a slash if there is none. Not closing takes off a single one, so "/data/a/b//"
    // keeps its other slash.
    const Case cases[] = {
        {"/data/a/b", true, "/data/a/b/"},   {"/data/a/b/", false, "/data/a/b"}, {"/data/a/b//", false, "/data/a/b/"},
        {"/data/a/b/", true, "/data/a/b/"},  {"\\data\\a", false, "/data/a"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileUtil::formatPath(c.in, c.closing), c.out) << c.in;
    EXPECT_EQ(FileUtil::parseFileType("/data/map.png"), "png");
    EXPECT_EQ(FileUtil::parseFileType("/data/map.tar.gz"), "gz");
    EXPECT_EQ(FileUtil::parseFileType("/data/README"), "");
    EXPECT_EQ(FileUtil::parseFileName("/data/map.png"), "map.png");
    EXPECT_EQ(FileUtil::splicePath({"a", "b", "c.txt"}), "a/b/c.txt");

    TempDir dir;
    dir.write("a.txt", "1");
    dir.write("s/b.txt", "2");
    dir.write("z.txt", "3");
    // A link back up is not walked (it would never end).
    std::filesystem::create_symlink(dir.path(), dir.path() + "/s/up");
    auto files = FileUtil::listFilePath(dir.path());
    // Files come in path order, with the content of "s" between its neighbours. The link "up" is
    // neither entered nor listed.
    EXPECT_EQ(files, (std::vector<std::string>{dir.path() + "/a.txt", dir.path() + "/s/b.txt", dir.path() + "/z.txt"}));
    // A path that doesn't exist comes back as the sole entry, so a non-empty list is no proof that
    // a file is there.
    EXPECT_EQ(FileUtil::listFilePath(dir.path() + "/nothing"), (std::vector<std::string>{dir.path() + "/nothing"}));
}
