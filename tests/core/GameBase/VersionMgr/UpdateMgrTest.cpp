// The resource update on its own, against a loopback web root.
#include <gtest/gtest.h>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/LoadMgr/FileLoaderChannelAsks.h"
#include "tests/core/GameBase/StartGame/BootFlowFixture.h"

namespace {

using GameBase::VersionMgr::UpdateMgr;
using runtime::Value;

// The tests publish files on the fixture's loopback server, start an update and then judge it by
// three records: the events sent, the paths requested and the files left in the store.
class UpdateMgrTest : public BootFlowFixture {
protected:
    void SetUp() override {
        BootFlowFixture::SetUp();
        // The root needs the fixture's server, so the base SetUp has to run first. Requested paths
        // therefore start with "/res/", the five characters that fetched() cuts off.
        Config::ConfigManager::WebServRoot = server.url("/res/");
        // Event types outside this list are not recorded, so the exact comparisons of events below
        // speak for these four only.
        for (const char* type : {UpdateMgr::START_UPDATE, UpdateMgr::UPDATE_COMPLETE, UpdateMgr::UPDATE_LOAD_PEND,
                                 UpdateMgr::UPDATE_NETWORD_ERROR})
            updater().addEventListener(type,
                                       runtime::Listener([this](runtime::Event* e) { events.push_back(e->type()); }));
        updater().setLog([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // A channel answer provided by a test would otherwise stay in place for the tests after
        // it.
        common::Seams::Seam<GameBase::LoadMgr::FileLoaderChannelAsks>::withdraw();
        BootFlowFixture::TearDown();
    }
    UpdateMgr& updater() { return UpdateMgr::getInstance(); }
    // Puts a version into the store as an earlier update would have left it: the number in one
    // file, the map of paths to versions in the other.
    void storeVersion(uint32_t number, const std::map<std::string, Value>& map) {
        user.write(userRel("main_.ver"), BootFlowFixture::number(number));
        user.write(userRel("main.ver"), versionMap(map));
    }
    // Ends on success and on a network error alike, so a true result says only that the update
    // came to an end; the test still has to look at the events. Earlier events are not cleared
    // here.
    bool run() {
        updater().startUpdate();
        return runUntil([this] {
            return std::find_if(events.begin(), events.end(), [](const std::string& e) {
                       return e == UpdateMgr::UPDATE_COMPLETE || e == UpdateMgr::UPDATE_NETWORD_ERROR;
                   }) != events.end();
        });
    }
    // Version files are left out and the rest is sorted, so expectations do not depend on download
    // order: "/res/Assets/a.txt" becomes "Assets/a.txt".
    std::vector<std::string> fetched() const {
        std::vector<std::string> out;
        for (const std::string& p : paths())
            if (p.find(".ver") == std::string::npos) out.push_back(p.substr(5));
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> events;
    std::vector<std::string> lines;
};

}  // namespace

TEST(UpdateMgrRules, StorePathsStayUnderAssets) {
    // An empty result means the path is refused: it climbs with "..", is absolute, uses a
    // backslash or names no file at its end. A platform path loses everything before its inner
    // "Assets/".
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/a.png", "Assets/a.png"},
        {"OSAssets/IOS/common/Assets/b.png", "Assets/b.png"},
        {"OSAssets/IOS/X/Assets/Ui/c.xml", "Assets/Ui/c.xml"},
        {"Assets/../x", ""},
        {"OSAssets/IOS/common/Assets/../../x", ""},
        {"/Assets/a", ""},
        {"Assets\\a", ""},
        {"C:/Assets/a", ""},
        {"Other/a", ""},
        {"Assets/", ""},
        {"Assets/.", ""},
        {"Assets//", ""},
        {"Assets/./", ""},
        {"OSAssets/IOS/common/Assets/.", ""},
        {"Assets/Ui/", ""},
        {"", ""},
    };
    for (const auto& [published, stored] : cases) EXPECT_EQ(UpdateMgr::storePathFor(published), stored) << published;
}

TEST(UpdateMgrRules, VersionValuesCompareLoosely) {
    // A number equals its text, but two texts must match exactly, so "3" and "03" differ. Null is
    // not taken for 0.
    EXPECT_TRUE(UpdateMgr::sameVersion(3, "3"));
    EXPECT_TRUE(UpdateMgr::sameVersion(3.0, 3));
    EXPECT_TRUE(UpdateMgr::sameVersion("a", "a"));
    EXPECT_FALSE(UpdateMgr::sameVersion("3", "03"));
    EXPECT_FALSE(UpdateMgr::sameVersion(3, 4));
    EXPECT_FALSE(UpdateMgr::sameVersion(Value::null(), 0));
}

TEST(UpdateMgrRules, OverallFractionCountsTheFileInTransferBelowAHundredFiles) {
    // One file done and half of the next out of four is (1 + 0.5) / 4 = 0.375, and 0.37 is
    // expected: the fraction is cut to hundredths, not rounded up. No files at all gives 0 instead
    // of a division by zero.
    EXPECT_DOUBLE_EQ(UpdateMgr::overallFraction(4, 1, 0.5), 0.37);
    EXPECT_DOUBLE_EQ(UpdateMgr::overallFraction(100, 50, 0.9), 0.5);
    EXPECT_DOUBLE_EQ(UpdateMgr::overallFraction(0, 0, 0.5), 0);
}

TEST_F(UpdateMgrTest, EqualNumbersEndWithoutFetchingTheMap) {
    // The stored map is empty and the published one is not, yet equal numbers settle it: main_.ver
    // is the sole request.
    storeVersion(4, {});
    serve(4, {{"Assets/a.txt", 1}});
    ASSERT_TRUE(run());
    EXPECT_EQ(events, std::vector<std::string>{UpdateMgr::UPDATE_COMPLETE});
    EXPECT_EQ(paths(), std::vector<std::string>{"/res/main_.ver"});
}

TEST_F(UpdateMgrTest, EqualMapsUnderANewNumberKeepTheOldNumber) {
    storeVersion(4, {{"Assets/a.txt", 1}});
    // The published number is lower than the stored one and still leads to comparing the maps, so
    // a difference counts, not the order. 1 and "1" are the same version, which leaves nothing to
    // fetch.
    serve(3, {{"Assets/a.txt", "1"}});
    ASSERT_TRUE(run());
    EXPECT_EQ(events, std::vector<std::string>{UpdateMgr::UPDATE_COMPLETE});
    EXPECT_EQ(store("main_.ver"), number(4));
    EXPECT_TRUE(fetched().empty());
}

TEST_F(UpdateMgrTest, ADamagedLocalMapCountsAsEmpty) {
    user.write(userRel("main_.ver"), "\x00\x01");
    user.write(userRel("main.ver"), "not zlib");
    // Against an empty local map the published entry is new, so the file is fetched and number 2
    // is stored.
    serve(2, {{"Assets/a.txt", 1}});
    server.route("/res/Assets/a.txt", "A");
    ASSERT_TRUE(run());
    EXPECT_EQ(fetched(), std::vector<std::string>{"Assets/a.txt"});
    EXPECT_EQ(store("main_.ver"), number(2));
}

TEST_F(UpdateMgrTest, TwoFailuresGiveOneNetworkErrorAndTheRetryFinishes) {
    serve(2, {{"Assets/a.txt", 1}, {"Assets/b.txt", 1}, {"Assets/c.txt", 1}});
    // Only b.txt has a route, so a.txt and c.txt fail.
    server.route("/res/Assets/b.txt", "B");
    updater().startUpdate();
    ASSERT_TRUE(runUntil([this] { return updater().pendingUrls().size() == 2; }));
    // Runs what is still queued once both failures are known, so a late or repeated error event
    // would be counted too.
    runtime::EventLoop::instance().runUntilIdle();
    int errors = 0, pends = 0;
    for (const std::string& e : events) {
        errors += e == UpdateMgr::UPDATE_NETWORD_ERROR;
        pends += e == UpdateMgr::UPDATE_LOAD_PEND;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(pends, 2);
    // The new number must not be stored while files are pending, or the next start would find
    // equal numbers and skip them.
    EXPECT_FALSE(storeHas("main_.ver"));
    // One file of three has arrived.
    EXPECT_NEAR(updater().progress().pro, 1.0 / 3, 1e-9);

    server.route("/res/Assets/a.txt", "A");
    server.route("/res/Assets/c.txt", "C");
    // Without this the events of the first attempt would mix with those of the retry.
    events.clear();
    updater().loadPendingUrls();
    ASSERT_TRUE(runUntil([this] { return !events.empty() && events.back() == UpdateMgr::UPDATE_COMPLETE; }));
    EXPECT_EQ(store("Assets/c.txt"), "C");
    EXPECT_EQ(store("main_.ver"), number(2));
}

TEST_F(UpdateMgrTest, AShortPublishedNumberIsAFailedDownload) {
    // The request itself succeeds; the one-byte body is what makes it a failure. The pending list
    // names the file relative to the web root.
    server.route("/res/main_.ver", "\x01");
    ASSERT_TRUE(run());
    EXPECT_EQ(events, (std::vector<std::string>{UpdateMgr::UPDATE_LOAD_PEND, UpdateMgr::UPDATE_NETWORD_ERROR}));
    EXPECT_EQ(updater().pendingUrls(), std::vector<std::string>{"main_.ver"});
}

TEST_F(UpdateMgrTest, TheEditionsChannelVariantsReplaceSharedAndGeneralFiles) {
    struct ChannelX : GameBase::LoadMgr::FileLoaderChannelAsks {
        std::string osAssetsFilePath(const std::string& path, bool defaultChannel) override {
            return "OSAssets/IOS/" + std::string(defaultChannel ? "common" : "X") + "/" + path;
        }
    };
    common::Seams::Seam<GameBase::LoadMgr::FileLoaderChannelAsks>::provide(std::make_shared<ChannelX>());
    Config::ConfigManager::OSType = Config::ConfigManager::OS_IOS;
    // For a.png the channel's variant beats the general file, b.png has just the common variant,
    // c.png has both and the channel's wins, and d.png belongs to another system and is skipped.
    serve(2, {{"Assets/a.png", 1},
              {"OSAssets/IOS/X/Assets/a.png", 1},
              {"OSAssets/IOS/common/Assets/b.png", 1},
              {"OSAssets/IOS/common/Assets/c.png", 1},
              {"OSAssets/IOS/X/Assets/c.png", 1},
              {"OSAssets/ANDROID/common/Assets/d.png", 1}});
    for (const char* p : {"/res/OSAssets/IOS/X/Assets/a.png", "/res/OSAssets/IOS/common/Assets/b.png",
                          "/res/OSAssets/IOS/X/Assets/c.png"})
        server.route(p, p);
    ASSERT_TRUE(run());
    EXPECT_EQ(fetched(), (std::vector<std::string>{"OSAssets/IOS/X/Assets/a.png", "OSAssets/IOS/X/Assets/c.png",
                                                   "OSAssets/IOS/common/Assets/b.png"}));
    EXPECT_EQ(store("Assets/a.png"), "/res/OSAssets/IOS/X/Assets/a.png");
    EXPECT_EQ(store("Assets/c.png"), "/res/OSAssets/IOS/X/Assets/c.png");
}
