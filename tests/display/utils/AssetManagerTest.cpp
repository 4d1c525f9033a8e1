/*
 * Checks the AssetManager as a store of named textures, atlases, sounds, XML, objects and byte
 * arrays, and as a queue that derives names from file paths. A texture lookup tries the
 * stand-alone textures first and then the regions of the atlases. Replacing, removing, purging and
 * disposing differ in what they release and what they forget, which the tests read from dispose
 * counters and later lookups. Messages are compared word for word through a trace handler that is
 * swapped in for each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/textures/TextureAtlas.h"
#include "display/utils/AssetManager.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/media/Sound.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "tests/support/FakeTexture.h"

namespace {

using engine::textures::Texture;
using engine::textures::TextureAtlas;
using engine::utils::AssetManager;
using testdisplay::FakeTexture;

// Collects trace lines for the life of the fixture.
class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures this fixture, so TearDown must put the former one back before the
        // fixture is destroyed; a later trace would otherwise call into a dead object.
        previous = runtime::setTraceHandler([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { runtime::setTraceHandler(previous); }

    // Builds an atlas whose regions share one small rectangle, since these tests look at names and
    // not at areas.
    std::shared_ptr<TextureAtlas> atlasWith(std::initializer_list<const char*> names) {
        auto atlas = std::make_shared<TextureAtlas>(std::make_shared<FakeTexture>(64, 64));
        for (const char* name : names) atlas->addRegion(name, {0, 0, 4, 4});
        return atlas;
    }

    AssetManager assets;
    std::vector<std::string> lines;
    runtime::TraceHandler previous;
};

TEST_F(AssetManagerTest, AnAddUnderANameInUseReplacesWithoutDisposingAndWarnsWhenVerbose) {
    assets.setVerbose(true);
    auto first = std::make_shared<FakeTexture>(4, 4);
    auto second = std::make_shared<FakeTexture>(8, 8);
    assets.addTexture("hero", first);
    assets.addTexture("hero", second);

    EXPECT_EQ(assets.getTexture("hero"), second);
    // The replaced texture is left alive because the caller may still hold it; releasing it stays
    // the caller's task.
    EXPECT_EQ(first->disposeCount, 0);
    // The warning follows the line of the add that caused it, so the first add stands alone.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[AssetManager] Adding texture 'hero'",
                         "[AssetManager] Adding texture 'hero'",
                         "[AssetManager] Warning: name was already in use; the previous texture will be replaced."}));
}

TEST_F(AssetManagerTest, EachKindHasItsOwnNamesAndWarnings) {
    assets.setVerbose(true);
    // The same name goes into six separate stores, so none of these adds may report a clash.
    assets.addTexture("x", std::make_shared<FakeTexture>(1, 1));
    assets.addTextureAtlas("x", atlasWith({}));
    assets.addSound("x", std::make_shared<runtime::Sound>());
    assets.addXml("x", runtime::XML::parse("<a/>"));
    assets.addObject("x", runtime::Value::object({{"k", 1}}));
    assets.addByteArray("x", std::make_shared<runtime::ByteArray>());
    for (const auto& line : lines) EXPECT_EQ(line.find("Warning"), std::string::npos) << line;

    // From here each kind except textures, covered by the test above, is added a second time and
    // has to warn for itself.
    lines.clear();
    assets.addTextureAtlas("x", atlasWith({}));
    assets.addSound("x", std::make_shared<runtime::Sound>());
    assets.addXml("x", runtime::XML::parse("<b/>"));
    assets.addObject("x", runtime::Value(2));
    assets.addByteArray("x", std::make_shared<runtime::ByteArray>());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[AssetManager] Adding texture atlas 'x'",
                         "[AssetManager] Warning: name was already in use; the previous atlas will be replaced.",
                         "[AssetManager] Adding sound 'x'",
                         "[AssetManager] Warning: name was already in use; the previous sound will be replaced.",
                         "[AssetManager] Adding XML 'x'",
                         "[AssetManager] Warning: name was already in use; the previous XML will be replaced.",
                         "[AssetManager] Adding object 'x'",
                         "[AssetManager] Warning: name was already in use; the previous object will be replaced.",
                         "[AssetManager] Adding byte array 'x'",
                         "[AssetManager] Warning: name was already in use; the previous byte array will be replaced.",
                     }));
    // The later value wins: 2 has replaced the object with the key k.
    EXPECT_EQ(assets.getObject("x").toInt(), 2);
    EXPECT_EQ(assets.getXml("x")->localName(), "b");
}

TEST_F(AssetManagerTest, LookupsOfAbsentNamesGiveNull) {
    EXPECT_EQ(assets.getTexture("none"), nullptr);
    EXPECT_EQ(assets.getTextureAtlas("none"), nullptr);
    EXPECT_EQ(assets.getSound("none"), nullptr);
    EXPECT_EQ(assets.getXml("none"), nullptr);
    // Objects are returned as values, so an unknown name gives a null value where the other kinds
    // give a null pointer.
    EXPECT_TRUE(assets.getObject("none").isNull());
    EXPECT_EQ(assets.getByteArray("none"), nullptr);
    // An unknown sound gives no channel, so callers must test the result before they stop or
    // adjust it.
    EXPECT_EQ(assets.playSound("none"), nullptr);
}

TEST_F(AssetManagerTest, AStandAloneTextureHidesAnAtlasRegionOfTheSameName) {
    auto standAlone = std::make_shared<FakeTexture>(4, 4);
    assets.addTexture("coin", standAlone);
    assets.addTextureAtlas("ui", atlasWith({"coin", "gem"}));

    // The stored object itself comes back, although an atlas has a region of the same name.
    EXPECT_EQ(assets.getTexture("coin"), standAlone);
    auto gem1 = assets.getTexture("gem");
    auto gem2 = assets.getTexture("gem");
    ASSERT_NE(gem1, nullptr);
    // A region gets a new texture at each lookup, so two results for one name must not be compared
    // by pointer.
    EXPECT_NE(gem1, gem2);
    EXPECT_EQ(assets.getTexture("ruby"), nullptr);
}

TEST_F(AssetManagerTest, TextureNamesListStandAloneAndAtlasNamesInOneOrderWithDuplicates) {
    assets.addTexture("coin", std::make_shared<FakeTexture>(1, 1));
    assets.addTexture("Banner", std::make_shared<FakeTexture>(1, 1));
    assets.addTextureAtlas("ui", atlasWith({"coin", "arrow", "Dice"}));
    assets.addTextureAtlas("fx", atlasWith({"coin_spin", "burst"}));

    // Both sources are merged and sorted as one list without regard to case, which puts Banner
    // between arrow and burst. coin appears twice, once as a texture and once as a region.
    EXPECT_EQ(assets.getTextureNames(), (std::vector<std::string>{"arrow", "Banner", "burst", "coin", "coin",
                                                                  "coin_spin", "Dice"}));
    EXPECT_EQ(assets.getTextureNames("coin"), (std::vector<std::string>{"coin", "coin", "coin_spin"}));
    // One texture per listed name, so the doubled coin counts twice: two for coin and one for
    // coin_spin.
    EXPECT_EQ(assets.getTextures("coin").size(), 3u);
    EXPECT_EQ(assets.getTextures("coin").size(), 3u);  // the scratch list was emptied
}

TEST_F(AssetManagerTest, OtherKindsListTheirNamesByTheSameRule) {
    for (const char* name : {"bgm_town", "Bgm_battle", "sfx_hit"}) assets.addSound(name, std::make_shared<runtime::Sound>());
    assets.addXml("config", runtime::XML::parse("<c/>"));
    assets.addObject("level_2", runtime::Value(2));
    assets.addObject("Level_1", runtime::Value(1));
    assets.addByteArray("blob", std::make_shared<runtime::ByteArray>());

    EXPECT_EQ(assets.getSoundNames(), (std::vector<std::string>{"Bgm_battle", "bgm_town", "sfx_hit"}));
    // The prefix is compared with case, so Bgm_battle is left out although the sort order ignores
    // case.
    EXPECT_EQ(assets.getSoundNames("bgm"), (std::vector<std::string>{"bgm_town"}));
    std::vector<std::string> result{"zzz", "aaa"};
    assets.getXmlNames("", result);
    // An empty prefix matches each name; the caller's own entries stay and are sorted in with the
    // rest.
    EXPECT_EQ(result, (std::vector<std::string>{"aaa", "config", "zzz"}));
    EXPECT_EQ(assets.getObjectNames(), (std::vector<std::string>{"Level_1", "level_2"}));
    EXPECT_EQ(assets.getByteArrayNames("b"), (std::vector<std::string>{"blob"}));
}

// Joins the trace fixture with a bool parameter, so that one test body runs both with and without
// disposal.
class AssetManagerRemoveTest : public AssetManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AssetManagerRemoveTest, RemovalReleasesOnlyWhenAskedTo) {
    const bool dispose = GetParam();
    assets.setVerbose(true);
    // The test keeps its own pointers to these assets, so it can still inspect them after the
    // manager has let go.
    auto texture = std::make_shared<FakeTexture>(4, 4);
    auto atlasTexture = std::make_shared<FakeTexture>(64, 64);
    auto xml = runtime::XML::parse("<a/>");
    auto bytes = std::make_shared<runtime::ByteArray>(std::vector<uint8_t>{1, 2, 3});
    assets.addTexture("t", texture);
    assets.addTextureAtlas("a", std::make_shared<TextureAtlas>(atlasTexture));
    assets.addXml("x", xml);
    assets.addByteArray("b", bytes);
    assets.addSound("s", std::make_shared<runtime::Sound>());
    assets.addObject("o", runtime::Value(1));
    // Drops the lines of the adds, so the comparison at the end sees removals alone.
    lines.clear();

    assets.removeTexture("t", dispose);
    assets.removeTextureAtlas("a", dispose);
    assets.removeXml("x", dispose);
    assets.removeByteArray("b", dispose);
    // Sounds and objects take no dispose flag; removal just forgets them.
    assets.removeSound("s");
    assets.removeObject("o");
    // An unknown name is traced like any other and then has no effect.
    assets.removeTexture("never", dispose);

    EXPECT_EQ(texture->disposeCount, dispose ? 1 : 0);
    EXPECT_EQ(atlasTexture->disposeCount, dispose ? 1 : 0);
    EXPECT_EQ(xml->disposed(), dispose);
    // Disposing a byte array empties it: the length falls from 3 to 0 for every holder of the
    // array.
    EXPECT_EQ(bytes->length(), dispose ? 0u : 3u);
    EXPECT_EQ(assets.getTexture("t"), nullptr);
    EXPECT_EQ(assets.getTextureAtlas("a"), nullptr);
    EXPECT_EQ(assets.getXml("x"), nullptr);
    EXPECT_EQ(assets.getByteArray("b"), nullptr);
    EXPECT_EQ(assets.getSound("s"), nullptr);
    EXPECT_TRUE(assets.getObject("o").isNull());
    // The lines are the same for both parameter values, so the trace does not tell whether an
    // asset was released.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[AssetManager] Removing texture 't'", "[AssetManager] Removing texture atlas 'a'",
                         "[AssetManager] Removing xml 'x'", "[AssetManager] Removing byte array 'b'",
                         "[AssetManager] Removing sound 's'", "[AssetManager] Removing object 'o'",
                         "[AssetManager] Removing texture 'never'"}));
}

INSTANTIATE_TEST_SUITE_P(DisposeOrNot, AssetManagerRemoveTest, ::testing::Bool());

TEST_F(AssetManagerTest, PurgeStopsTheQueueDisposesGpuAssetsAndEmptiesEverything) {
    // The event loop is one shared instance; timers left by other tests would spoil the count of
    // pending ones below.
    runtime::EventLoop::instance().reset();
    // A local subclass can reach the protected queue, flag and timer id, and so imitates a load in
    // progress without reading any file.
    struct Loading : AssetManager {
        void startLoading() {
            queue().push_back({"later", runtime::Value("assets/later.png")});
            mIsLoading = true;
            // The id has to be stored in mTimeoutID, because that is how purge finds the timer it
            // must cancel.
            mTimeoutID = runtime::setTimeout([this] { fired = true; }, 1);
        }
        bool fired = false;
    } manager;
    auto texture = std::make_shared<FakeTexture>(4, 4);
    auto atlasTexture = std::make_shared<FakeTexture>(64, 64);
    manager.addTexture("t", texture);
    manager.addTextureAtlas("a", std::make_shared<TextureAtlas>(atlasTexture));
    manager.addSound("s", std::make_shared<runtime::Sound>());
    manager.addObject("o", runtime::Value(1));
    manager.startLoading();

    manager.purge();

    EXPECT_FALSE(manager.isLoading());
    EXPECT_EQ(manager.numQueuedAssets(), 0u);
    // A timer left running would fire into a manager that has already dropped its queue.
    EXPECT_EQ(runtime::EventLoop::instance().pendingTimers(), 0u);
    EXPECT_EQ(texture->disposeCount, 1);
    EXPECT_EQ(atlasTexture->disposeCount, 1);
    EXPECT_TRUE(manager.getTextureNames().empty());
    EXPECT_TRUE(manager.getSoundNames().empty());
    EXPECT_TRUE(manager.getObjectNames().empty());
    EXPECT_EQ(manager.getTextureAtlas("a"), nullptr);
    // Usable again afterwards.
    manager.addTexture("t", texture);
    EXPECT_EQ(manager.getTexture("t"), texture);
    // Verbose was never switched on, so neither the adds nor the purge may trace a line.
    EXPECT_TRUE(lines.empty());  // not verbose
}

TEST_F(AssetManagerTest, DisposeReleasesGpuAssetsButKeepsTheStore) {
    auto texture = std::make_shared<FakeTexture>(4, 4);
    auto atlasTexture = std::make_shared<FakeTexture>(64, 64);
    assets.addTexture("t", texture);
    assets.addTextureAtlas("a", std::make_shared<TextureAtlas>(atlasTexture));
    assets.dispose();
    EXPECT_EQ(texture->disposeCount, 1);
    EXPECT_EQ(atlasTexture->disposeCount, 1);
    // Unlike purge, dispose keeps the names, so a lookup still returns the texture that has just
    // been disposed.
    EXPECT_EQ(assets.getTexture("t"), texture);
}

TEST_F(AssetManagerTest, PlaySoundPlaysTheStoredSound) {
    auto sound = std::make_shared<runtime::Sound>();
    // Zero samples: the sound is silent but long enough to be still playing when it is checked.
    sound->loadPcm(std::vector<float>(2 * 4410, 0.0f));
    assets.addSound("click", sound);
    auto channel = assets.playSound("click");
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->playing());
    // Ends playback here so that it does not run on into later tests.
    channel->stop();
}

TEST_F(AssetManagerTest, AScaleFactorNotAboveZeroTakesTheEnginesFactor) {
    // NaN is in the list because it fails every comparison: a test for "above zero" catches it, a
    // test for "zero or less" would not. The fallback is 1 here, as this fixture starts no engine.
    for (double factor : {0.0, -1.0, std::nan("")}) EXPECT_EQ(AssetManager(factor).scaleFactor(), 1.0);
    EXPECT_EQ(AssetManager(2).scaleFactor(), 2.0);
    AssetManager later(2);
    later.setScaleFactor(0);
    // Only the constructor replaces such a value; the setter stores 0 as given.
    EXPECT_EQ(later.scaleFactor(), 0.0);
}

}  // namespace

TEST(AssetManagerNames, FileNamesWithoutFoldersAndExtension) {
    AssetManager manager;
    // Folders, a query string and the last extension are cut off, and %20 becomes a blank. Just
    // one extension goes, so archive.tar.gz keeps its .tar. In a.b/c the only dot is in the
    // folder, which makes a the name. Paths without a dot, or with nothing in front of it, are
    // refused.
    struct Case {
        const char* raw;
        const char* name;  // nullptr: rejected
    } cases[] = {
        {"a/b/atlas.png", "atlas"},       {"img/hero.jpeg?v=3", "hero"}, {"C:\\dir\\my%20file.xml", "my file"},
        {"archive.tar.gz", "archive.tar"}, {"file.backup", "file"},       {"a.b/c", "a"},
        {"", nullptr},                     {"a/b/readme", nullptr},       {".png", nullptr},
    };
    for (const Case& c : cases) {
        if (c.name) {
            EXPECT_EQ(manager.getName(runtime::Value(c.raw)), c.name) << c.raw;
        } else {
            try {
                manager.getName(runtime::Value(c.raw));
                ADD_FAILURE() << c.raw << " gave a name";
            } catch (const runtime::ArgumentError& e) {
                EXPECT_EQ(std::string(e.what()), std::string("Could not extract name from String '") + c.raw + "'");
            }
        }
    }
    // A number carries no path to take a name from.
    EXPECT_THROW(manager.getName(runtime::Value(3)), runtime::ArgumentError);

    // Nested arrays are walked through and the number 7 is passed over, which leaves two entries
    // in the queue.
    manager.enqueue(runtime::Value::array({runtime::Value("x/a.png"), runtime::Value::array({runtime::Value("b.json")}),
                                           runtime::Value(7)}));
    ASSERT_EQ(manager.numQueuedAssets(), 2u);
    // A name given by the caller is used as it is; c is not derived from the path.
    EXPECT_EQ(manager.enqueueWithName(runtime::Value("c.png"), "own"), "own");
}

TEST(AssetManagerNames, ContentTestSkipsMarksAndBlanks) {
    // Fills the array through data(), so no write moves its position first.
    auto bytes = [](std::initializer_list<uint8_t> b) {
        runtime::ByteArray array;
        array.data().assign(b);
        return array;
    };
    // The three-byte UTF-8 mark, the line feed and the blank are skipped, and < is the first byte
    // compared.
    EXPECT_TRUE(AssetManager::byteArrayStartsWith(bytes({0xEF, 0xBB, 0xBF, '\n', ' ', '<'}), '<'));
    EXPECT_FALSE(AssetManager::byteArrayStartsWith(bytes({'\t', '<'}), '<'));  // tabs are not skipped
    EXPECT_TRUE(AssetManager::byteArrayStartsWith(bytes({0xFF, 0xFE, '{', 0}), '{'));  // UTF-16
    // A big-endian UTF-32 mark, after which the character sits in the last of four bytes; the zero
    // bytes in front of it must be skipped.
    EXPECT_TRUE(AssetManager::byteArrayStartsWith(bytes({0, 0, 0xFE, 0xFF, 0, 0, 0, '['}), '['));
    // Nothing is left after the skipped bytes, so the search must end with false and not read past
    // the array; the empty array below takes the same way out.
    EXPECT_FALSE(AssetManager::byteArrayStartsWith(bytes({' ', '\r', 0}), '<'));
    EXPECT_FALSE(AssetManager::byteArrayStartsWith(bytes({}), '<'));
}
