/*
 * Runs the first-start extraction against real zip files written into a temporary bundle. A helper
 * builds the archive with libzip, and another starts the manager and ticks it until progress
 * reaches 1. The tests then look at the files in the user store, the refused names and the log.
 * The version number matters throughout: it decides whether extraction is needed, and it is stored
 * last, by a separate call.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <vector>

#include "core/GameBase/FirstRunMgr/FirstRunEvent.h"
#include "core/GameBase/FirstRunMgr/UnzipMgr.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/core/CoreEnv.h"

namespace {

using GameBase::FirstRunMgr::FirstRunEvent;
using GameBase::FirstRunMgr::UnzipMgr;

// The four bytes ByteArray writes for an unsigned integer, which is the content of a version file.
std::string number(uint32_t v) {
    runtime::ByteArray b;
    b.writeUnsignedInt(v);
    return b.toString();
}

class UnzipMgrTest : public CoreEnv {
protected:
    void TearDown() override {
        UnzipMgr::resetInstance();
        CoreEnv::TearDown();
    }
    // An archive in the bundle with the entries in this order; a name ending in "/" is a folder.
    void archive(const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string path = bundle.path() + "/" + UnzipMgr::ZipFileName;
        int error = 0;
        // Truncating discards whatever stood at this path, including the "not a zip" text one test
        // leaves there.
        zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(z, nullptr);
        // Safe to empty only here, since the previous archive has already been closed and written.
        mKeep.clear();
        for (const auto& [name, content] : entries) {
            if (!name.empty() && name.back() == '/') {
                zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8);
                continue;
            }
            mKeep.push_back(content);
            // The last argument 0 leaves ownership with the caller. libzip does not copy the bytes
            // and reads them at zip_close, so they must stay in place until then.
            zip_source_t* src = zip_source_buffer(z, mKeep.back().data(), mKeep.back().size(), 0);
            ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0);
        }
        ASSERT_EQ(zip_close(z), 0);
    }
    std::vector<double> extract(UnzipMgr& mgr) {
        std::vector<double> progress;
        mgr.addEventListener(FirstRunEvent::UNZIP_PROGRESS,
                             runtime::Listener([&](FirstRunEvent* e) { progress.push_back(e->Param.toNumber()); }));
        // Started after the listener is attached, so no progress event can be missed.
        EXPECT_TRUE(mgr.Start());
        // The limit of 100 ticks keeps a stalled extraction from hanging the test; callers check
        // that the last value is 1.
        for (int i = 0; i < 100 && (progress.empty() || progress.back() < 1); ++i) mgr.onTick();
        return progress;
    }
    // A deque, because push_back leaves its existing elements where they are. A vector would move
    // the strings as it grew and break the pointers given to libzip.
    std::deque<std::string> mKeep;
};

}  // namespace

TEST_F(UnzipMgrTest, FirstRunTestComparesTheBundlesNumberWithTheStores) {
    auto& mgr = UnzipMgr::GetInstance();
    EXPECT_FALSE(mgr.IsNeedUnzipAssets());  // no bundle number
    bundle.write("main_.ver", number(7));
    EXPECT_TRUE(mgr.IsNeedUnzipAssets());  // no local number
    // Against the bundle's 7, only the lower local number 6 asks for extraction; an equal or newer
    // store is left alone.
    const std::pair<uint32_t, bool> cases[] = {{7, false}, {6, true}, {8, false}};
    for (const auto& [local, need] : cases) {
        user.write(userRel("main_.ver"), number(local));
        EXPECT_EQ(mgr.IsNeedUnzipAssets(), need) << local;
    }
    // One byte is too short for the four-byte number.
    user.write(userRel("main_.ver"), "\x01");
    EXPECT_TRUE(mgr.IsNeedUnzipAssets());  // unreadable counts as none
}

TEST_F(UnzipMgrTest, ExtractsLastFirstHoldsTheNumberAndRefusesEscapingNames) {
    // The third file begins with "Assets/" but climbs out: its two ".." steps lead one level above
    // the store, so checking the prefix alone would let it through.
    archive({{"Assets/", ""},
             {"Assets/a.txt", "a"},
             {"Assets/Ui/b.txt", "b"},
             {"Assets/../../evil.txt", "x"},
             {"Other/c.txt", "c"},
             {"Assets/Sub/main_.ver", "inner"},
             {"main_.ver", number(9)}});
    std::vector<std::string> lines;
    auto& mgr = UnzipMgr::GetInstance();
    mgr.setLogFunc([&](const std::string& l) { lines.push_back(l); });
    std::vector<double> progress = extract(mgr);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1);
    // Counts every entry, including the folder and the two that are refused.
    EXPECT_EQ(mgr.totalEntryLength(), 7);

    EXPECT_EQ(user.read(userRel("Assets/a.txt")), "a");
    EXPECT_EQ(user.read(userRel("Assets/Ui/b.txt")), "b");
    // Only the number at the archive's root is held back; a file of the same name in a subfolder
    // is copied normally.
    EXPECT_EQ(user.read(userRel("Assets/Sub/main_.ver")), "inner");
    EXPECT_FALSE(runtime::File(user.path() + "/evil.txt").exists());
    EXPECT_FALSE(runtime::File(storePath("Other/c.txt")).exists());
    // Listed in the order of extraction, which is the reverse of the archive's.
    EXPECT_EQ(mgr.refused(), (std::vector<std::string>{"Other/c.txt", "Assets/../../evil.txt"}));
    // The number reaches the store only through saveMaxVerFile, after everything else.
    EXPECT_FALSE(runtime::File(storePath("main_.ver")).exists());
    // Last entry first.
    EXPECT_EQ(lines.at(0), "UnzipMgr:main_.ver");
    mgr.saveMaxVerFile();
    EXPECT_EQ(user.read(userRel("main_.ver")), number(9));
}

// Extracted first (last in the archive), "Assets/." would be written as a file
// named Assets and block every entry under the folder.
TEST_F(UnzipMgrTest, NamesOfTheAssetsFolderItselfAreRefused) {
    archive({{"Assets/a.txt", "a"}, {"Assets/./", "x"}, {"Assets/.", "x"}});
    std::vector<std::string> lines;
    auto& mgr = UnzipMgr::GetInstance();
    mgr.setLogFunc([&](const std::string& l) { lines.push_back(l); });
    ASSERT_EQ(extract(mgr).back(), 1);
    EXPECT_EQ(mgr.refused(), (std::vector<std::string>{"Assets/."}));  // "Assets/./" counts as a folder
    EXPECT_NE(std::find(lines.begin(), lines.end(), "UnzipMgr:entry refused: Assets/."), lines.end());
    EXPECT_EQ(user.read(userRel("Assets/a.txt")), "a");
}

TEST_F(UnzipMgrTest, AnEmptyOrMissingArchiveEndsCleanly) {
    auto& mgr = UnzipMgr::GetInstance();
    EXPECT_FALSE(mgr.Start());
    bundle.write(UnzipMgr::ZipFileName, "not a zip");
    EXPECT_FALSE(mgr.Start());
    // Only a folder: nothing to copy.
    archive({{"Assets/", ""}});
    // Progress has to reach 1 even with nothing to copy, or whoever waits for the end would wait
    // forever.
    EXPECT_EQ(extract(mgr).back(), 1);
    std::vector<std::string> lines;
    mgr.setLogFunc([&](const std::string& l) { lines.push_back(l); });
    // The archive held no number, so there is nothing to store and the call reports this in the
    // log.
    mgr.saveMaxVerFile();
    EXPECT_EQ(lines.back(), "UnzipMgr:saveMaxVerFile->2");
}
