#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/media/Sound.h"
#include "platform/runtime/system/System.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/core/StoreWithEngine.h"
#include "tests/support/AtfBytes.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"

using GameBase::AssetsMgr::EnqueueNorm;
using GameBase::AssetsMgr::GAssetsMgr;

namespace {

using AssetQueue = StoreWithEngine;

constexpr const char* kRingXml =
    "<TextureAtlas imagePath='ring.png'><SubTexture name='ring_01' x='0' y='0' width='8' height='8'/>"
    "<SubTexture name='ring_02' x='8' y='0' width='8' height='8'/></TextureAtlas>";
constexpr const char* kFontXml =
    "<font><info face='TinyQueueFont' size='8'/><common lineHeight='8' base='6' scaleW='8' scaleH='8' pages='1'/>"
    "<pages><page id='0' file='tiny.png'/></pages><chars count='1'>"
    "<char id='65' x='0' y='0' width='4' height='6' xoffset='0' yoffset='0' xadvance='5' page='0'/></chars></font>";

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST_F(AssetQueue, PathsLoadOneAtATimeIntoTexturesAtlasesFontsAndSounds) {
    bundle.write("Assets/fx/ring.png", pngOf(16, 8));
    bundle.write("Assets/fx/ring.xml", kRingXml);
    bundle.write("Assets/font/tiny.fnt", kFontXml);
    bundle.write("Assets/font/tiny.png", pngOf(8, 8));
    bundle.write("Assets/music/tone.mp3", fileText(testsupport::fixturePath("sound/tone-200ms.mp3")));
    auto atf = testsupport::atfBytes(3, 3, 1);
    bundle.write("Assets/fx/box.atf", std::string(atf->data().begin(), atf->data().end()));
    bundle.write("Assets/ui/plain.jpg.png", pngOf(4, 4));

    std::vector<double> ratios;
    // The XML of each pair comes first: the atlas and the font wait for their image.
    track(store().enqueue(runtime::Value::array({"Assets/fx/ring.xml", "Assets/font/tiny.fnt"}), "Assets/fx/ring.png",
                          "Assets/font/tiny.png", "Assets/music/tone.mp3", "Assets/fx/box.atf",
                          "Assets/ui/plain.jpg.png"),
          ratios);
    store().loadQueue();
    int maxQueued = 0;
    ASSERT_TRUE(turnUntil([&] {
        maxQueued = std::max(maxQueued, GameBase::LoadMgr::FileLoader::getInstance()->loadQueueLength());
        return !ratios.empty() && ratios.back() == 1;
    })) << "reports: "
        << ratios.size();
    EXPECT_LE(maxQueued, 1);  // never a second file asked for while one is in flight
    EXPECT_EQ(ratios, (std::vector<double>{1 / 7.0, 2 / 7.0, 3 / 7.0, 4 / 7.0, 5 / 7.0, 6 / 7.0, 1}));
    EXPECT_FALSE(store().isQueueBusy());

    auto ring = store().getTextureAtlas("ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getNames().size(), 2u);
    EXPECT_FALSE(store().hasTexture("Assets/fx/ring.png"));  // the image lives in the atlas now
    EXPECT_NE(engine::text::TextField::getBitmapFont("TinyQueueFont"), nullptr);
    EXPECT_FALSE(store().hasTexture("tiny"));
    EXPECT_EQ(store().getRerenceCount("tiny"), 0);
    EXPECT_NE(store().getSound("tone"), nullptr);
    auto box = store().getTexture("Assets/fx/box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 8);
    EXPECT_NE(store().getTexture("plain"), nullptr);  // "a.b.png" gives the bare name "plain"
    EXPECT_EQ(GAssetsMgr::_currentTextureStore, (16 * 8 + 8 * 8 + 4 * 4) * 4);
    for (const char* path : {"Assets/fx/ring.png", "Assets/fx/ring.xml", "Assets/music/tone.mp3"})
        EXPECT_EQ(store().loadState(path), GAssetsMgr::LOADED) << path;
    engine::text::TextField::unregisterBitmapFont("TinyQueueFont");
}

TEST_F(AssetQueue, BatchesShareFilesAndReportTheirOwnShare) {
    bundle.write("Assets/fx/a.png", pngOf(2, 2));
    bundle.write("Assets/fx/b.png", pngOf(2, 2));
    bundle.write("Assets/fx/pair.xml", kRingXml);
    bundle.write("Assets/fx/pair.png", pngOf(16, 8));

    // Two enqueue calls before one loadQueue share the batch; a second function replaces the first.
    std::vector<double> first, replaced, second, pair;
    auto batch = store().enqueue("Assets/fx/a.png");
    EXPECT_EQ(store().enqueue("Assets/fx/b.png"), batch);
    track(batch, replaced);
    track(batch, first);
    store().loadQueue();
    // Queued for the first batch and not yet loaded: the second waits for it too, without a second load.
    track(store().enqueue("Assets/fx/b.png"), second);
    EXPECT_EQ(store().queuedFiles(), 2u);
    store().loadQueue();
    // The atlas exists when its batch reports 1, with the XML first.
    auto pairBatch = store().enqueue("Assets/fx/pair.xml", "Assets/fx/pair.png");
    pairBatch->setProgress([&](double r) {
        pair.push_back(r);
        if (r == 1) {
            EXPECT_TRUE(store().hasTextureAltas("pair"));
        }
    });
    store().loadQueue();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(first, (std::vector<double>{0.5, 1}));
    // Every batch hears every completion: its share stays until one of its files is done.
    EXPECT_EQ(second, (std::vector<double>{0, 1}));
    EXPECT_EQ(pair, (std::vector<double>{0, 0, 0.5, 1}));

    // Loaded already: nothing is queued and the function hears 1 at once.
    std::vector<double> again;
    track(store().enqueue("Assets/fx/a.png"), again);
    EXPECT_EQ(again, (std::vector<double>{1}));
    EXPECT_EQ(store().queuedFiles(), 0u);

    // An empty queue: 1 from the engine's queue and 1 from the queue itself.
    std::vector<double> chain;
    store().loadQueue([&](double r) { chain.push_back(r); });
    EXPECT_EQ(chain, (std::vector<double>{1, 1}));
    EXPECT_FALSE(store().isQueueBusy());
}

// The decoded files of an emptied queue are freed: one pass hands the heap's free
// pages back, not one a file.
TEST_F(AssetQueue, AnEmptiedQueueHandsFreedMemoryBackOnce) {
    for (const char* path : {"Assets/fx/a.png", "Assets/fx/b.png", "Assets/fx/c.png"}) bundle.write(path, pngOf(64, 64));
    ASSERT_TRUE(settle());
    const uint64_t before = runtime::System::freedMemoryPasses();
    store().enqueue("Assets/fx/a.png", "Assets/fx/b.png", "Assets/fx/c.png");
    store().loadQueue();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(store().hasTexture("Assets/fx/c"));
    ASSERT_TRUE(turnUntil([&] { return runtime::System::freedMemoryPasses() > before; }));
    for (int i = 0; i < 5; ++i) turnUntil([] { return true; });
    EXPECT_EQ(runtime::System::freedMemoryPasses(), before + 1);
}

TEST_F(AssetQueue, AFileInFlightForOneBatchCompletesTheBatchesThatAskForItLater) {
    bundle.write("Assets/fx/a.png", pngOf(2, 2));
    bundle.write("Assets/fx/b.png", pngOf(2, 2));
    bundle.write("Assets/fx/c.png", pngOf(2, 2));
    std::vector<double> first, second, chained;
    track(store().enqueue("Assets/fx/a.png"), first);
    store().loadQueue();
    ASSERT_TRUE(turnUntil([this] { return store().currentLoadPath() == "Assets/fx/a.png"; }));
    // Asked for again while it is being read: the second batch waits for that read.
    auto later = store().enqueue("Assets/fx/a.png", "Assets/fx/b.png");
    later->setProgress([&](double r) {
        second.push_back(r);
        if (r != 1) return;
        // The next batch, started from the completion (as the view queue does), still runs.
        track(store().enqueue("Assets/fx/a.png", "Assets/fx/c.png"), chained);
        store().loadQueue();
    });
    store().loadQueue();
    EXPECT_EQ(store().queuedFiles(), 1u);  // b only: a is not read twice
    ASSERT_TRUE(settle());
    EXPECT_EQ(first, std::vector<double>{1});
    EXPECT_EQ(second, (std::vector<double>{0.5, 1}));
    EXPECT_EQ(chained, std::vector<double>{1});
}

TEST_F(AssetQueue, ABatchThatEndedWithoutItsLoadQueueDoesNotSwallowTheNext) {
    bundle.write("Assets/fx/a.png", pngOf(2, 2));
    bundle.write("Assets/fx/b.png", pngOf(2, 2));
    bundle.write("Assets/fx/c.png", pngOf(2, 2));
    store().enqueue("Assets/fx/a.png");
    store().loadQueue();
    ASSERT_TRUE(settle());

    std::vector<double> other, held, next;
    track(store().enqueue("Assets/fx/b.png"), other);
    store().loadQueue();
    // Only a held file: done at once, so its caller never starts the queue; the
    // other batch's file then completes and the ended batch leaves the list.
    track(store().enqueue("Assets/fx/a.png"), held);
    EXPECT_EQ(held, std::vector<double>{1});
    ASSERT_TRUE(settle());
    EXPECT_EQ(other, std::vector<double>{1});

    track(store().enqueue("Assets/fx/c.png"), next);
    store().loadQueue();
    ASSERT_TRUE(settle());
    EXPECT_EQ(next, std::vector<double>{1});
}

TEST_F(AssetQueue, AFailedFileEndsItsBatchesAndTheQueueGoesOn) {
    bundle.write("Assets/fx/gone.xml", kRingXml);  // its image is missing
    bundle.write("Assets/fx/odd.xml", "<odd/>");
    bundle.write("Assets/fx/ok.png", pngOf(2, 2));
    bundle.write("Assets/fx/later.png", pngOf(4, 4));

    std::vector<double> failedRatios, laterRatios;
    std::vector<std::string> errors;
    auto failed = track(store().enqueue("Assets/fx/gone.png", "Assets/fx/gone.xml", "Assets/fx/ok.png"), failedRatios);
    failed->setOnError([&](const std::string& path) { errors.push_back(path); });
    store().loadQueue();
    auto odd = store().enqueue("Assets/fx/odd.xml");
    odd->setOnError([&](const std::string& path) { errors.push_back(path); });
    store().loadQueue();
    track(store().enqueue("Assets/fx/later.png"), laterRatios);
    store().loadQueue();
    ASSERT_TRUE(settle());

    EXPECT_EQ(errors, (std::vector<std::string>{"Assets/fx/gone.png", "Assets/fx/odd.xml"}));
    EXPECT_TRUE(failedRatios.empty());
    EXPECT_EQ(laterRatios, (std::vector<double>{0, 1}));
    EXPECT_NE(store().getTexture("ok"), nullptr);
    // Nothing left "loading": both files of the failed asset are asked for again next time.
    for (const char* path : {"Assets/fx/gone.png", "Assets/fx/gone.xml", "Assets/fx/odd.xml"})
        EXPECT_EQ(store().loadState(path), -1) << path;
    EXPECT_EQ(store().currentLoadPath(), "");
    bool logged = false;
    for (const std::string& line : logLines)
        logged |= line.find("XML contents not recognized: odd") != std::string::npos;
    EXPECT_TRUE(logged);

    // Asked for at every use, a failed file fails again without a read or a second log line.
    const size_t linesAfterFailure = logLines.size();
    const uint64_t readsAfterFailure = runtime::FileStream::readsTried();
    for (int use = 0; use < 3; ++use) {
        auto again = store().enqueue("Assets/fx/gone.png", "Assets/fx/gone.xml");
        again->setOnError([&](const std::string& path) { errors.push_back(path); });
        store().loadQueue();
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors.back(), "Assets/fx/gone.png");
    EXPECT_EQ(runtime::FileStream::readsTried(), readsAfterFailure);
    EXPECT_EQ(logLines.size(), linesAfterFailure);

    // Once new files may have come (an update), a later request loads the pair
    // once: no handler of the failed request is left to add it twice.
    bundle.write("Assets/fx/gone.png", pngOf(16, 8));
    store().forgetFailedLoads();
    std::vector<double> retry;
    track(store().enqueue("Assets/fx/gone.png", "Assets/fx/gone.xml"), retry);
    store().loadQueue();
    ASSERT_TRUE(settle());
    EXPECT_EQ(retry, (std::vector<double>{0.5, 1}));
    EXPECT_TRUE(store().hasTextureAltas("gone"));
    for (const std::string& line : logLines) EXPECT_EQ(line.find("name taken"), std::string::npos) << line;
}

TEST_F(AssetQueue, ACompressedFileWhosePictureTheStoreStillHoldsDoesNotStallTheQueue) {
    auto atf = testsupport::atfBytes(3, 3, 1);
    bundle.write("Assets/fx/box.atf", std::string(atf->data().begin(), atf->data().end()));
    bundle.write("Assets/fx/later.png", pngOf(4, 4));
    auto kept = engine::textures::Texture::fromColor(8, 8, 0xFF00FF00);
    store().addTexture("Assets/fx/box", kept);

    std::vector<double> boxRatios, laterRatios;
    track(store().enqueue("Assets/fx/box.atf"), boxRatios);
    store().loadQueue();
    track(store().enqueue("Assets/fx/later.png"), laterRatios);
    store().loadQueue();
    ASSERT_TRUE(settle());
    EXPECT_EQ(boxRatios, (std::vector<double>{1}));
    EXPECT_EQ(laterRatios, (std::vector<double>{0, 1}));
    EXPECT_EQ(store().getTexture("Assets/fx/box"), kept);
    EXPECT_FALSE(store().isQueueBusy());
}

namespace {
class AssetRestore : public StoreWithEngine {
protected:
    AssetRestore() { handleLostContext = true; }
};
}  // namespace

TEST_F(AssetRestore, AnImageIsReadAndUploadedAgainAfterAContextLoss) {
    bundle.write("Assets/ui/back.png", pngOf(4, 4));
    (void)store().enqueue("Assets/ui/back.png");
    store().loadQueue();
    ASSERT_TRUE(settle());
    auto texture = store().getTexture("back");
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(texture->root()->onRestore());
    auto* oldBase = texture->base().get();

    stage3D->simulateContextLoss();
    ASSERT_TRUE(turnUntil([&] { return texture->base().get() != oldBase && texture->root()->dataUploaded(); }));
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(store().getTexture("back"), texture);  // every holder keeps the same object
}
