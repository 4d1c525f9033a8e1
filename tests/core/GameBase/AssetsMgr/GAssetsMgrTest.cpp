/*
 * Checks how the asset store resolves names, counts references, estimates texture memory and
 * delays disposal. The fixture rebuilds the store and the tables it depends on around each test,
 * because both are process-wide singletons, and replaces the clock with a manual one. Tests hand
 * fake textures straight to the store, usually after queuing a path so that its short name can be
 * resolved. They then read back the counts, the disposal stack, the byte estimate and the captured
 * log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigDictionary.h"
#include "core/Config/LanguageCfg.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/core/CoreEnv.h"
#include "tests/support/FakeTexture.h"

using engine::textures::TextureAtlas;
using GameBase::AssetsMgr::GAssetsMgr;
using runtime::Value;
using testdisplay::FakeTexture;

namespace {

// A path without its extension, which is the form the store files a loaded object under; tests
// append .atf, .png or .xml to get the queued paths.
constexpr const char* kKuang = "Assets/Effects/Battle/common/new/kuang";
// Two 8x8 regions side by side, which exactly fill the 16x8 textures the tests pair with this
// atlas.
constexpr const char* kAtlasXml =
    "<TextureAtlas><SubTexture name='k_01' x='0' y='0' width='8' height='8'/>"
    "<SubTexture name='k_02' x='8' y='0' width='8' height='8'/></TextureAtlas>";

// A texture whose disposal takes `costMs` on the manual clock.
class SlowTexture : public FakeTexture {
public:
    SlowTexture(double w, double h, runtime::ManualClock& clock, double costMs)
        : FakeTexture(w, h), mClock(clock), mCost(costMs) {}
    // The clock moves during the disposal itself, so code that compares the time before and after
    // sees the cost without any real waiting.
    void dispose() override {
        FakeTexture::dispose();
        mClock.advance(mCost);
    }

private:
    // Borrowed from the fixture, whose clock has to outlive the texture's disposal.
    runtime::ManualClock& mClock;
    double mCost;
};

// Fixture that gives a test a fresh store, a fresh system table, a known text table and manual
// time.
class AssetStore : public CoreEnv {
protected:
    void SetUp() override {
        CoreEnv::SetUp();
        common::Events::GameDispatcher::dispose();
        GameBase::GameMain::Model::EntryMgr::resetInstance();
        GAssetsMgr::resetInstance();
        // The store's complaints about taken names are prefixes from the text table, with the name
        // added behind. Putting ids 1162 and 1163 in directly gives the tests fixed wording to
        // compare.
        auto texts =
            std::make_shared<Config::ConfigDictionary>(Config::ConfigDictionary::classOf<Config::LanguageCfg>());
        texts->OriginalDict()->set(Value(1162), Value::object({{"id", 1162}, {"name", "texture name taken: "}}));
        texts->OriginalDict()->set(Value(1163), Value::object({{"id", 1163}, {"name", "atlas name taken: "}}));
        Config::LanguageConfig::_langCfgDic = texts;
    }
    void TearDown() override {
        GAssetsMgr::resetInstance();
        GameBase::GameMain::Model::EntryMgr::resetInstance();
        common::Events::GameDispatcher::dispose();
        CoreEnv::TearDown();
    }

    // Asks for the instance on every call, so after a resetInstance in mid-test the next use gets
    // the new store and not a stale reference.
    GAssetsMgr& store() { return *GAssetsMgr::getInstance(); }

    std::shared_ptr<TextureAtlas> atlasOf(std::shared_ptr<FakeTexture> texture) {
        auto xml = runtime::XML::parse(kAtlasXml);
        return std::make_shared<TextureAtlas>(std::move(texture), xml.get());
    }

    // A queued path whose object was added by the queue's way (under its direct name).
    void loadedTexture(const std::string& path, std::shared_ptr<FakeTexture> texture) {
        // Queuing has to happen too: it is what ties the short name to the full one.
        // "Assets/t/a.png" is stored as "Assets/t/a" and can then be fetched as "a".
        store().push2Queue(path, nullptr);
        store().addTexture(store().getDirectName(Value(path)), std::move(texture));
    }

    // Time stands still unless a test advances it, so the disposal budget does not depend on the
    // speed of the machine.
    runtime::ScopedManualClock clock;
};

}  // namespace

TEST_F(AssetStore, NamesOfAPath) {
    struct Case {
        const char* text;
        const char* bare;
    };
    // The bare name starts after the last slash of either kind, stops at the first dot ("a.b.png"
    // gives "a") and has its percent escapes decoded.
    const Case cases[] = {
        {"Assets/Effects/Battle/common/new/kuang.atf", "kuang"},
        {"kuang", "kuang"},
        {"a.b.png", "a"},
        {"dir\\sub\\win-name.png", "win-name"},
        {"Assets/ui/my%20icon.png", "my icon"},
        {"a/b/.png", "b"},  // nothing after the last slash: the folder before it
        {"../x.png", "x"},
        {"/#!/name_1.jpeg", "name_1"},
        {"Assets/\xe4\xb8\xad.png", "Assets"},  // a name of letters outside ASCII has no bare name after its slash
    };
    for (const Case& c : cases) EXPECT_EQ(store().getName(Value(c.text)), c.bare) << c.text;

    EXPECT_EQ(GAssetsMgr::getPreName("Assets/a/b.png"), "Assets/a/");
    // Only a forward slash counts as a folder here, unlike in getName, which also splits at
    // backslashes.
    EXPECT_EQ(GAssetsMgr::getPreName("a\\b.png"), "");
    // The direct name keeps the folders and drops the extension, and null becomes an empty string
    // instead of an error.
    EXPECT_EQ(store().getDirectName(Value(std::string(kKuang) + ".atf")), kKuang);
    EXPECT_EQ(store().getDirectName(Value::null()), "");

    // Text that leaves no usable name is an error that quotes the input; a value that is not text,
    // such as 3 below, is refused with the same error type.
    for (const char* bad : {"", "./.", "//"}) {
        try {
            (void)store().getName(Value(bad));
            ADD_FAILURE() << bad;
        } catch (const runtime::ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Could not extract name from String '") + bad + "'");
        }
    }
    EXPECT_THROW((void)store().getName(Value(3)), runtime::ArgumentError);
}

TEST_F(AssetStore, ThreeNamesReachOneAtlasAndItsCount) {
    std::string image = std::string(kKuang) + ".atf";
    store().enqueue(image, std::string(kKuang) + ".xml");
    store().addTextureAtlas(kKuang, atlasOf(std::make_shared<FakeTexture>(16, 8)));
    store().addTexture("QV_Font", std::make_shared<FakeTexture>(4, 4));

    auto atlas = store().getTextureAtlas(image);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(store().getTextureAtlas(kKuang), atlas);
    EXPECT_EQ(store().getTextureAtlas("kuang"), atlas);
    // Each of the three gets above added one to the same count, although each used a different
    // name.
    EXPECT_EQ(store().getRerenceCount("kuang"), 3);
    EXPECT_EQ(store().getRerenceCount(image), 3);
    // This texture was added without being queued, so its name stands for itself.
    EXPECT_EQ(store().getReflectName("QV_Font"), "QV_Font");
    EXPECT_NE(store().getTexture("QV_Font"), nullptr);
    // With the flag set, a beginning of the short name is enough to find the full one; without it,
    // an unmatched name comes back unchanged.
    EXPECT_EQ(store().getReflectName("kua", true), kKuang);
    EXPECT_EQ(store().getReflectName("kua", false), "kua");

    // A region of the atlas comes with the atlas's own count kept at one at least.
    GAssetsMgr::resetInstance();
    store().enqueue(image);
    store().addTextureAtlas(kKuang, atlasOf(std::make_shared<FakeTexture>(16, 8)));
    // Ten regions are fetched, yet the atlas count ends at 1 and not 10: region requests do not
    // add up the way getTextureAtlas calls do.
    for (int i = 0; i < 10; ++i) EXPECT_NE(store().getTextureFromAtlas("kuang", "k_02"), nullptr);
    EXPECT_EQ(store().getRerenceCount(kKuang), 1);
    EXPECT_EQ(store().getTextureFromAtlas("kuang", "k_09"), nullptr);
    EXPECT_EQ(store().getTexturesFromAtlas(kKuang, "k_").size(), 2u);
    EXPECT_EQ(store().getTexture("nothing"), nullptr);
    EXPECT_EQ(store().getRerenceCount("nothing"), 0);
    EXPECT_EQ(store().getTexture(""), nullptr);
}

TEST_F(AssetStore, SameBareNameInTwoFoldersResolvesToTheFirstQueued) {
    // The queue order is b then a, while the objects arrive as a then b. That separates the two
    // possible rules: the short name follows the queue, not the arrival.
    store().enqueue("Assets/b/icon.png", "Assets/a/icon.png");
    loadedTexture("Assets/a/icon.png", std::make_shared<FakeTexture>(2, 2));
    loadedTexture("Assets/b/icon.png", std::make_shared<FakeTexture>(4, 4));
    EXPECT_EQ(store().getReflectName("icon"), "Assets/b/icon");
    // Width 4 marks the texture from folder b, width 2 the one from folder a; the full path still
    // reaches the latter.
    EXPECT_EQ(store().getTexture("icon")->width(), 4);
    EXPECT_EQ(store().getTexture("Assets/a/icon.png")->width(), 2);
}

TEST_F(AssetStore, ANameTakenKeepsTheOldObjectAndLogsTheText) {
    store().addTextureAtlas("ui", atlasOf(std::make_shared<FakeTexture>(16, 8)));
    auto first = std::make_shared<FakeTexture>(2, 2);
    store().addTexture("solo", first);
    // Taken before the rejected adds: 16*8*4 = 512 for the atlas plus 2*2*4 = 16 for the single
    // texture, 528 in all. A refused object must not be added to it.
    int32_t estimate = GAssetsMgr::_currentTextureStore;

    store().addTexture("k_01", std::make_shared<FakeTexture>(8, 8));  // a region of "ui"
    store().addTexture("solo", std::make_shared<FakeTexture>(8, 8));
    store().addTextureAtlas("ui", atlasOf(std::make_shared<FakeTexture>(16, 8)));
    EXPECT_EQ(GAssetsMgr::_currentTextureStore, estimate);
    EXPECT_EQ(store().getTexture("solo"), first);
    std::vector<std::string> taken;  // the text table logs its own lines as it converts
    // Two conditions are needed because the table's own conversion lines can contain the same
    // words; those start with "name:" and are left out.
    for (const std::string& line : logLines)
        if (line.find("name taken: ") != std::string::npos && line.find("name:") != 0) taken.push_back(line);
    EXPECT_EQ(taken, (std::vector<std::string>{"texture name taken: k_01", "texture name taken: solo",
                                               "atlas name taken: ui"}));
    EXPECT_EQ(estimate, 16 * 8 * 4 + 2 * 2 * 4);
}

TEST_F(AssetStore, ATextureTheBundleLacksIsAWarningOncePerName) {
    store().addTextureAtlas("ui", atlasOf(std::make_shared<FakeTexture>(16, 8)));
    store().addTexture("solo", std::make_shared<FakeTexture>(2, 2));
    // Scans the log afresh on each call, so it can be used both before and after the misses.
    auto missing = [&] {
        std::vector<std::string> found;
        for (const std::string& line : logLines)
            if (line.find("Missing texture") != std::string::npos) found.push_back(line);
        return found;
    };

    // While a file is loading, a name not held yet may be one of its regions.
    store().push2Queue("Assets/ui/later.png", nullptr);
    EXPECT_EQ(store().getTexture("vip_icon_VIP"), nullptr);
    EXPECT_EQ(store().getTextureFromAtlas("ui", "vip_icon_VIP"), nullptr);
    // With nothing loading any more, a miss counts as real from here on.
    store().removeForLoadDic("Assets/ui/later.png");

    // Found, in the atlas or on its own, or only asked whether it is there: nothing to report.
    EXPECT_NE(store().getTextureFromAtlas("ui", "k_01"), nullptr);
    EXPECT_EQ(store().getTextureFromAtlas("ui", "solo"), nullptr);  // the caller looks for "solo" next
    EXPECT_NE(store().getTexture("solo"), nullptr);
    EXPECT_FALSE(store().hasTexture("none"));
    EXPECT_EQ(missing(), std::vector<std::string>{});

    // Nine failed lookups over two names must leave two lines. The guild icon is first missed
    // through the atlas, so its line names the atlas. The vip icon was already missed during
    // loading, and that silent miss must not use up its one warning.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store().getTextureFromAtlas("ui", "guild_icon_logo3"), nullptr);
        EXPECT_EQ(store().getTexture("guild_icon_logo3"), nullptr);
        EXPECT_EQ(store().getTexture("vip_icon_VIP"), nullptr);
    }
    // Stops the test here if the count is wrong, since the next lines index into the result.
    ASSERT_EQ(missing().size(), 2u);
    EXPECT_NE(missing()[0].find("[GAssetsMgr] Missing texture: guild_icon_logo3 (atlas ui)"), std::string::npos);
    EXPECT_NE(missing()[1].find("[GAssetsMgr] Missing texture: vip_icon_VIP"), std::string::npos);
}

TEST_F(AssetStore, ADoubleReleaseIsClampedNotCarriedBelowZero) {
    store().addTexture("a", std::make_shared<FakeTexture>(2, 2));
    ASSERT_NE(store().getTexture("a"), nullptr);
    // One get, one release: the count goes from 1 to 0, which is still in order. The next release
    // is the one too many.
    EXPECT_EQ(store().referenceOut("a"), 0);
    EXPECT_EQ(store().referenceOut("never"), 0);  // no count: nothing stored, nothing wrong
#ifdef VELMORA_DEBUG
    // In a debug build the extra release ends the process. The death check runs it in a child
    // process, so the test itself goes on.
    EXPECT_DEATH((void)store().referenceOut("a"), "");
#else
    EXPECT_EQ(store().referenceOut("a"), 0);
    EXPECT_EQ(store().getRerenceCount("a"), 0);
    // Exactly one line also shows that releasing the unknown name above logged nothing.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], std::string(GAssetsMgr::COUNT_BELOW_ZERO) + "a");
    // So the one get that follows holds the texture again.
    ASSERT_NE(store().getTexture("a"), nullptr);
    // Had the count gone to -1, this get would only have brought it back to 0 and the texture
    // would look unused while held.
    EXPECT_EQ(store().getRerenceCount("a"), 1);
#endif
}

TEST_F(AssetStore, ReleasedAssetsWaitOnTheStackUntilTheLevelIsPassed) {
    auto a = std::make_shared<FakeTexture>(10, 10);  // 400 bytes each
    auto b = std::make_shared<FakeTexture>(10, 10);
    loadedTexture("Assets/t/a.png", a);
    loadedTexture("Assets/t/b.png", b);
    (void)store().getTexture("a");
    (void)store().getTexture("b");
    // Equal to the 800 bytes now held. The level has to be exceeded before anything is disposed,
    // so the release below only queues.
    GAssetsMgr::DANGER_TEXTURE_LEVEL = 800;

    // Nested arrays are flattened, the repeated name is stacked once and the number is ignored.
    store().disposeTexture("a", Value::array({Value("never"), Value::array({Value("never")}), Value(5)}));
    EXPECT_EQ(store().stackForDispose(), (std::vector<std::string>{"a", "never"}));
    EXPECT_EQ(a->disposeCount, 0);

    // "a" is taken again before its turn: dropped from the stack, undisposed.
    (void)store().getTexture("a");
    store().addTexture("c", std::make_shared<FakeTexture>(1, 1));  // 804 > 800: the check runs
    EXPECT_EQ(a->disposeCount, 0);
    // The unknown name is gone as well: the check drops entries that have nothing to dispose.
    EXPECT_TRUE(store().stackForDispose().empty());

    store().disposeTexture("a");
    EXPECT_EQ(a->disposeCount, 1);  // still over the level: disposed at once
    EXPECT_TRUE(store().stackForDispose().empty());
    EXPECT_FALSE(store().hasTexture("a"));
    EXPECT_EQ(store().loadState("Assets/t/a.png"), -1);  // a later request loads it again
    // 804 bytes less the 400 of "a", which is back under the level, so "b" waits below.
    EXPECT_EQ(GAssetsMgr::_currentTextureStore, 404);

    // Clearing the stack ignores the level.
    store().disposeTexture("b");
    EXPECT_EQ(b->disposeCount, 0);
    store().clearStackTexture();
    EXPECT_EQ(b->disposeCount, 1);
    // What remains is the 1x1 texture "c" at 4 bytes.
    EXPECT_EQ(GAssetsMgr::_currentTextureStore, 4);
    EXPECT_TRUE(store().stackForDispose().empty());
}

TEST_F(AssetStore, DisposalStopsAfterItsTimeBudget) {
    // With a level of 0 any held texture is over it, so only the time budget can stop the
    // disposal.
    GAssetsMgr::DANGER_TEXTURE_LEVEL = 0;
    std::vector<std::shared_ptr<SlowTexture>> textures;
    for (const char* name : {"s1", "s2", "s3", "s4"}) {
        textures.push_back(std::make_shared<SlowTexture>(1, 1, *clock, 3));
        store().addTexture(name, textures.back());
    }
    store().disposeTexture("s1", "s2", "s3", "s4");
    // 3 ms, then 6 ms: past the 5 ms budget after the second.
    EXPECT_EQ(store().stackForDispose(), (std::vector<std::string>{"s3", "s4"}));
    // A new call gets a new budget: 3 ms after "s3" is still inside, so "s4" is disposed too and
    // the stack empties.
    store().clearOverLevelTexture();
    EXPECT_TRUE(store().stackForDispose().empty());
    for (const auto& t : textures) EXPECT_EQ(t->disposeCount, 1);
    EXPECT_EQ(GAssetsMgr::_currentTextureStore, 0);
}

TEST_F(AssetStore, RemovingOneFileOfAnAtlasForgetsBothLoadStates) {
    std::string image = std::string(kKuang) + ".png", xml = std::string(kKuang) + ".xml";
    store().enqueue(image, xml);
    EXPECT_EQ(store().loadState(image), GAssetsMgr::LOADING);
    store().addTextureAtlas(kKuang, atlasOf(std::make_shared<FakeTexture>(16, 8)));
    // Only the .xml is named, but both files share one direct name, so the image's load state has
    // to go with it; otherwise the image would still count as loading.
    store().removeTextureAtlas(xml, true);
    EXPECT_EQ(store().loadState(image), -1);
    EXPECT_EQ(store().loadState(xml), -1);
    EXPECT_FALSE(store().hasTextureAltas("kuang"));
    EXPECT_EQ(GAssetsMgr::_currentTextureStore, 0);
}

TEST_F(AssetStore, TheLevelComesFromSystemValue76WhateverTheStartOrder) {
    // All three tables must exist for the system table to initialise, but only sys.xml carries a
    // row here.
    for (const char* name : {"sys.xml", "sys_open.xml", "main_role_index.xml"})
        bundle.write(
            std::string("Assets/Config/LoadJIT/") + name,
            std::string("<root>") + (std::string(name) == "sys.xml" ? "<item id='76' value='150'/>" : "") + "</root>");
    // Tables first (as the shell reads them before the root object exists).
    (void)GameBase::GameMain::Model::EntryMgr::getInstance();
    EXPECT_EQ(GAssetsMgr::DANGER_TEXTURE_LEVEL, GAssetsMgr::DEFAULT_DANGER_TEXTURE_LEVEL);
    (void)store();
    // The value is in mebibytes: 150 << 20 is 157,286,400 bytes.
    EXPECT_EQ(GAssetsMgr::DANGER_TEXTURE_LEVEL, 150 << 20);

    // Store first.
    GAssetsMgr::resetInstance();
    GameBase::GameMain::Model::EntryMgr::resetInstance();
    (void)store();
    // Whichever of the two singletons comes first, the level stays at its default until the second
    // one exists.
    EXPECT_EQ(GAssetsMgr::DANGER_TEXTURE_LEVEL, GAssetsMgr::DEFAULT_DANGER_TEXTURE_LEVEL);
    (void)GameBase::GameMain::Model::EntryMgr::getInstance();
    EXPECT_EQ(GAssetsMgr::DANGER_TEXTURE_LEVEL, 150 << 20);
}

TEST_F(AssetStore, OneStoreOnly) {
    (void)store();
    try {
        // The constructor itself guards the singleton, so the instance made above has to exist for
        // this to throw.
        GAssetsMgr second;
        ADD_FAILURE();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "GameBase.AssetsMgr.GAssetsMgr Multi_construct!");
    }
    EXPECT_EQ(GAssetsMgr::getInstance(), GAssetsMgr::getInstance());
}

TEST_F(AssetStore, LoadingNeedsTheEngine) {
    (void)store().enqueue("Assets/x.png");
    try {
        store().loadQueue();
        ADD_FAILURE();
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "The Engine instance needs to be ready before textures can be loaded.");
    }
    // The failed start must not leave the queue marked as busy, or later loads could be held up.
    EXPECT_FALSE(store().isQueueBusy());
}
