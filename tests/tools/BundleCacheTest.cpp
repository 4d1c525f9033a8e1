// The sample bundle kept between runs: the stamp follows every change of the
// inputs, and kept files come back whole under their stamp only.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/samplebundle/BundleCache.h"

namespace {

namespace fs = std::filesystem;
using samplebundle::inputStamp;

TEST(BundleCacheTest, TheStampFollowsEveryChangeOfTheInputs) {
    testsupport::TempDir dir;
    const fs::path root = dir.path();
    dir.write("data/a.xml", "<a/>");
    dir.write("data/sub/b.tsv", "1\tb");
    dir.write("tool", "program");
    const std::vector<fs::path> inputs = {root / "tool", root / "data"};
    std::string identity = "build a";
    const std::string first = inputStamp(inputs, identity);
    EXPECT_EQ(inputStamp(inputs, identity), first);
    // A folder given twice (the features, one of the client's folders too) is read once.
    EXPECT_EQ(inputStamp({root / "tool", root / "data", root / "tool/../data"}, identity), first);

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"content of another size", [&] { dir.write("data/a.xml", "<a></a>"); }},
        {"same size, later change",
         [&] {
             dir.write("data/sub/b.tsv", "1\tc");
             fs::last_write_time(root / "data/sub/b.tsv",
                                 fs::last_write_time(root / "data/sub/b.tsv") + std::chrono::seconds(5));
         }},
        {"same size, same time of change, other content",
         [&] {
             const auto before = fs::last_write_time(root / "data/a.xml");
             dir.write("data/a.xml", "<b></b>");
             fs::last_write_time(root / "data/a.xml", before);
         }},
        {"a file added", [&] { dir.write("data/sub/c.json", "{}"); }},
        {"a file removed", [&] { fs::remove(root / "data/sub/c.json"); }},
        {"the program rebuilt", [&] { dir.write("tool", "program 2"); }},
        {"another build id", [&] { identity = "build b"; }},
    };
    std::string last = first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const std::string now = inputStamp(inputs, identity);
        EXPECT_NE(now, last);
        last = now;
    }
    EXPECT_NE(inputStamp({root / "tool", root / "missing"}), inputStamp({root / "tool"}));

    // Touched or copied anew with the same bytes (a fresh clone, a checkout back and forth):
    // the kept bundle is still the right one.
    dir.write("data/a.xml", "<b></b>");
    fs::last_write_time(root / "tool", fs::last_write_time(root / "tool") + std::chrono::seconds(60));
    EXPECT_EQ(inputStamp(inputs, identity), last);
}

// The writer names itself by the build id the linker gave it (this test program has one too).
TEST(BundleCacheTest, TheProgramIsKnownByItsBuildId) {
    const std::string id = samplebundle::programBuildId();
    EXPECT_GE(id.size(), 16u) << id;
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(samplebundle::programBuildId(), id);
}

TEST(BundleCacheTest, KeptFilesComeBackUnderTheirStampOnly) {
    testsupport::TempDir dir;
    const fs::path cache = fs::path(dir.path()) / "cache";
    const samplebundle::Files files = {{"Assets/a.png", std::string("\x89PNG\0\1", 6)}, {"main.ver", "v"}};
    EXPECT_FALSE(samplebundle::restoreFromCache(cache, "s1", fs::path(dir.path()) / "none"));

    samplebundle::storeInCache(cache, "s1", files);
    const fs::path bundle = fs::path(dir.path()) / "bundle";
    ASSERT_TRUE(samplebundle::restoreFromCache(cache, "s1", bundle));
    for (const auto& [path, bytes] : files) EXPECT_EQ(dir.read("bundle/" + path), bytes) << path;
    // A run writes into its bundle (its configuration): the kept files stay as they were.
    samplebundle::writeFile(bundle / "main.ver", "run's own");
    EXPECT_EQ(dir.read("bundle/main.ver"), "run's own");
    ASSERT_TRUE(samplebundle::restoreFromCache(cache, "s1", fs::path(dir.path()) / "again"));
    EXPECT_EQ(dir.read("again/main.ver"), "v");

    // A newer stamp takes the place of the older one.
    samplebundle::storeInCache(cache, "s2", {{"main.ver", "w"}});
    EXPECT_FALSE(samplebundle::restoreFromCache(cache, "s1", fs::path(dir.path()) / "other"));
    ASSERT_TRUE(samplebundle::restoreFromCache(cache, "s2", fs::path(dir.path()) / "other"));
    EXPECT_EQ(dir.read("other/main.ver"), "w");
    EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "other/Assets/a.png"));
}

}  // namespace
