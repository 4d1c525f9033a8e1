// The loading run over a folder of generated files: order, progress, atlases and
// fonts made at the end, and broken files skipped with a log line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "display/textures/TextureAtlas.h"
#include "display/utils/AssetManager.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/media/Sound.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "platform/runtime/net/URLLoader.h"
#include "tests/display/support/EngineFixture.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEnv.h"

using engine::utils::AssetManager;

namespace assetqueue {

std::string pngFile(int size) {
    runtime::BitmapData bitmap(size, size, true, 0xFF00FF00);
    auto bytes = runtime::ImageCodec::encodePng(bitmap);
    return std::string(bytes.begin(), bytes.end());
}

// One 16 x 16 level of opaque DXT1 blocks.
std::string atfFile() {
    std::vector<uint8_t> body = {3, 4, 4, 1};
    size_t length = 16 * 8;
    body.insert(body.end(), {uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)});
    for (int i = 0; i < 16; ++i) body.insert(body.end(), {0xE0, 0x07, 0xE0, 0x07, 0, 0, 0, 0});
    body.insert(body.end(), {0, 0, 0, 0, 0, 0});
    std::string file = {'A', 'T', 'F', char(body.size() >> 16), char(body.size() >> 8), char(body.size())};
    return file + std::string(body.begin(), body.end());
}

std::string readFixture(const std::string& relative) {
    std::ifstream in(testsupport::fixturePath(relative), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* kQueueAtlasXml =
    "<TextureAtlas imagePath='atlas.png'><SubTexture name='glyphs' x='0' y='0' width='16' height='16'/>"
    "</TextureAtlas>";
// Its page is a region of the atlas loaded in the same run.
const char* kQueueFontXml =
    "<font><info face='Tiny' size='8'/><common lineHeight='8' base='7'/>"
    "<pages><page id='0' file='glyphs.png'/></pages><chars count='1'>"
    "<char id='65' x='0' y='0' width='4' height='4' xoffset='0' yoffset='0' xadvance='4' page='0'/>"
    "</chars></font>";

class AssetQueueTest : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        mPreviousClock = runtime::setClock(clock);
        startEngine();
        manager.setVerbose(true);
    }
    void TearDown() override {
        engine::text::TextField::unregisterBitmapFont("glyphs");
        testdisplay::EngineFixture::TearDown();
        runtime::setClock(mPreviousClock);
    }

    void enqueue(const std::string& file) { manager.enqueue(runtime::Value("file://" + dir.path() + "/" + file)); }

    // Runs the queue to its end; the reported ratios in `progress`.
    void run() {
        manager.loadQueue([this](double ratio) { progress.push_back(ratio); });
        bool done = testsupport::runLoopUntil([this] {
            clock->advance(1);
            return !manager.isLoading();
        });
        ASSERT_TRUE(done) << "the queue stayed loading";
    }

    // The lines that stored something, in order.
    std::vector<std::string> added() const {
        std::vector<std::string> lines;
        for (const auto& line : traces)
            if (line.find("Adding") != std::string::npos) lines.push_back(line);
        return lines;
    }
    bool logged(const std::string& part) const {
        for (const auto& line : traces)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<runtime::ManualClock> clock = std::make_shared<runtime::ManualClock>();
    testsupport::TempDir dir;
    AssetManager manager;
    std::vector<double> progress;

private:
    std::shared_ptr<runtime::Clock> mPreviousClock;
};

}  // namespace assetqueue

using namespace assetqueue;

TEST_F(AssetQueueTest, LoadsEveryKindNewestFirstWithExactProgress) {
    dir.write("atlas.png", pngFile(16));
    dir.write("atlas.xml", kQueueAtlasXml);
    dir.write("font.xml", kQueueFontXml);
    dir.write("ground.atf", atfFile());
    dir.write("table.json", "\xEF\xBB\xBF\n {\"hp\": [1, 2]}");
    dir.write("tone.mp3", readFixture("sound/tone-200ms.mp3"));
    dir.write(".hidden.json", "[]");
    dir.write("sub/.also-hidden.json", "[]");
    // The folder is walked in name order: the newest entry, tone.mp3, comes first.
    manager.enqueue(runtime::Value(std::static_pointer_cast<runtime::Object>(std::make_shared<runtime::File>(dir.path()))));
    manager.enqueue(runtime::Value(
        std::static_pointer_cast<runtime::Object>(std::make_shared<runtime::File>(dir.path() + "/none.png"))));
    EXPECT_TRUE(logged("File or directory not found: '"));
    ASSERT_EQ(manager.numQueuedAssets(), 6u);
    run();

    EXPECT_EQ(added(), (std::vector<std::string>{
                           "[AssetManager] Adding sound 'tone'", "[AssetManager] Adding object 'table'",
                           "[AssetManager] Adding texture 'ground'", "[AssetManager] Adding texture 'atlas'",
                           "[AssetManager] Adding texture atlas 'atlas'", "[AssetManager] Adding bitmap font 'glyphs'"}));
    EXPECT_TRUE(manager.getSound("tone"));
    EXPECT_EQ(manager.getObject("table").getMap()->at("hp").getArray()->size(), 2u);
    EXPECT_TRUE(manager.getTexture("ground"));
    ASSERT_TRUE(manager.getTextureAtlas("atlas"));
    EXPECT_EQ(manager.getTextureNames(), (std::vector<std::string>{"glyphs", "ground"}));  // atlas.png lives in its atlas
    EXPECT_TRUE(engine::text::TextField::getBitmapFont("glyphs"));
    EXPECT_TRUE(manager.getXmlNames().empty());

    // The report after each entry is exact; downloads stay within their entry's share.
    std::vector<double> steps;
    for (double p : progress) {
        ASSERT_GE(p, 0.0);
        ASSERT_LE(p, 1.0);
        if (steps.empty() || p != steps.back()) {
            double k = p * 6;
            if (std::abs(k - std::round(k)) < 1e-12) steps.push_back(p);
        }
    }
    // 1 - remaining / entries, as the run computes it.
    EXPECT_EQ(steps, (std::vector<double>{0, 1 - 5.0 / 6, 1 - 4.0 / 6, 1 - 3.0 / 6, 1 - 2.0 / 6, 1 - 1.0 / 6, 1}));
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_EQ(progress.back(), 1.0);
}

TEST_F(AssetQueueTest, BrokenFilesAreLoggedAndTheRestLoads) {
    dir.write("good.png", pngFile(4));
    dir.write("good.json", "[1]");
    dir.write("bad.png", "not an image");
    dir.write("bad.json", "{\"open\": ");
    dir.write("bad.xml", "<TextureAtlas imagePath='x.png'>");
    dir.write("orphan.xml", "<TextureAtlas imagePath='missing.png'/>");
    dir.write("badfont.xml", "<font><pages><page id='0' file='nowhere.png'/></pages></font>");
    dir.write("bad.atf", std::string("ATF\0\0\x10\x03\x04", 8));
    dir.write("bad.mp3", "not a sound");
    manager.enqueue(runtime::Value(std::static_pointer_cast<runtime::Object>(std::make_shared<runtime::File>(dir.path()))));
    enqueue("absent.png");
    run();

    EXPECT_TRUE(manager.getTexture("good"));
    EXPECT_FALSE(manager.getTexture("bad"));
    EXPECT_TRUE(manager.getObject("good").isArray());
    EXPECT_TRUE(manager.getObject("bad").isNull());
    EXPECT_TRUE(logged("Cannot decode image 'bad'"));
    EXPECT_TRUE(logged("Malformed JSON in 'bad'"));
    EXPECT_TRUE(logged("Cannot load 'bad'"));  // the XML parser's error
    EXPECT_TRUE(logged("Cannot create atlas: texture 'missing' is missing."));
    EXPECT_TRUE(logged("Cannot create bitmap font: texture 'nowhere' is missing."));
    EXPECT_TRUE(logged("Cannot load 'bad': Error #2030"));  // the truncated compressed texture
    EXPECT_TRUE(logged("Cannot load 'bad': Sound:"));
    EXPECT_TRUE(logged("IO error: "));
    EXPECT_FALSE(manager.getTexture("bad"));
    EXPECT_EQ(progress.back(), 1.0);

    // Entries enqueued while running never push the ratio below 0.
    progress.clear();
    enqueue("good.json");
    manager.loadQueue([this](double ratio) {
        progress.push_back(ratio);
        if (progress.size() == 1)
            for (int i = 0; i < 3; ++i) enqueue("good.json");
    });
    ASSERT_TRUE(testsupport::runLoopUntil([this] {
        clock->advance(1);
        return !manager.isLoading();
    }));
    for (double p : progress) EXPECT_GE(p, 0.0);
    enqueue("good.json");
    manager.loadQueue(nullptr);
    EXPECT_THROW(manager.loadQueue(nullptr), runtime::Error);
    ASSERT_TRUE(testsupport::runLoopUntil([this] {
        clock->advance(1);
        return !manager.isLoading();
    }));
}

TEST_F(AssetQueueTest, TexturesComeBackAfterAContextLossAndFailuresAreNotRestored) {
    testdisplay::EngineFixture::TearDown();
    startEngine(true, 320, 480, "baseline", true);
    manager.setVerbose(true);
    dir.write("a.png", pngFile(4));
    dir.write("b.png", pngFile(4));
    enqueue("a.png");
    enqueue("b.png");
    run();
    int restoredEvents = 0;
    manager.addEventListener(engine::events::Event::TEXTURES_RESTORED,
                             engine::events::EventListener([&](engine::events::Event*) { ++restoredEvents; }));

    auto loseAndWait = [&](const std::function<bool()>& done) {
        stage3D->simulateContextLoss();
        ASSERT_TRUE(testsupport::runLoopUntil(
            [&] { return done() && !runtime::URLLoader::transfersRunning(); }));
        runtime::EventLoop::instance().runUntilIdle();
    };
    loseAndWait([&] { return restoredEvents == 1; });
    EXPECT_EQ(restoredEvents, 1);

    dir.write("b.png", "broken now");
    loseAndWait([&] { return logged("Texture restoration failed"); });
    EXPECT_EQ(restoredEvents, 1);  // one texture did not come back

    dir.write("b.png", pngFile(4));
    loseAndWait([&] { return restoredEvents == 2; });
    EXPECT_EQ(restoredEvents, 2);
}
