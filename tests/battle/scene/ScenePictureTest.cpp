// A demo of the scene's effects drawn by the headless GPU context: clouds on
// both layers and falling leaves from a seeded source, a volley of three bullets
// in flight and two damage numbers, against tests/fixtures/scene/demo.png
// (rewritten with VELMORA_UPDATE_GOLDEN=1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/bullet/Bullet.h"
#include "battle/scene/bullet/BulletTrack.h"
#include "battle/scene/effect/NumTxt.h"
#include "battle/scene/tween/TweenGroup.h"
#include "battle/scene/weather/Cloud.h"
#include "battle/scene/weather/Leaf.h"
#include "battle/scene/weather/MinorWeather.h"
#include "battle/scene/weather/WeatherRandom.h"
#include "battle/scene/weather/WeatherRandomAsks.h"
#include "display/animation/Juggler.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/ObjectPool/ObjectPool.h"
#include "tests/core/StoreWithEngine.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "tests/display/support/GoldenImage.h"
#include "tests/support/SeededWeather.h"

namespace {

using common::ObjectPool::ObjectPool;
using engine::textures::Texture;
using engine::textures::TextureAtlas;
using runtime::Rectangle;
using runtime::Value;

// Gives the pictures fixed input: a seeded random source, small generated images and two hand-made
// atlases. The pools, the tween statics and the random seam are shared by the process, so they are
// reset on both sides of a test. Leaves or bullets from an earlier test would otherwise turn up in
// this one.
class ScenePicture : public StoreWithEngine {
protected:
    void SetUp() override {
        StoreWithEngine::SetUp();
        scene::tween::TweenGroup::resetStatics();
        clearPools();
        ::common::Seams::Seam<scene::weather::WeatherRandomAsks>::provide(std::make_shared<testsupport::SeededWeather>(20260117));
        bundle.write(scene::weather::Cloud::PICTURE, pngOf(90, 36, 0xB0F0F4FF));
        bundle.write(std::string(scene::weather::Leaf::PICTURE_DIR) + scene::weather::Leaf::PICTURE_1,
                     pngOf(14, 8, 0xFF4FA83A));
        bundle.write(std::string(scene::weather::Leaf::PICTURE_DIR) + scene::weather::Leaf::PICTURE_2,
                     pngOf(8, 14, 0xFFC08A2A));
        addAtlases();
    }
    // The pools are emptied before the base teardown, so that pooled objects let go of their
    // pictures first.
    void TearDown() override {
        ::common::Seams::Seam<scene::weather::WeatherRandomAsks>::withdraw();
        scene::tween::TweenGroup::resetStatics();
        clearPools();
        StoreWithEngine::TearDown();
    }
    static void clearPools() {
        ObjectPool::getPool<scene::bullet::Bullet>().clear();
        ObjectPool::getPool<scene::weather::Cloud>().clear();
        ObjectPool::getPool<scene::weather::Leaf>().clear();
    }
    // Two bullet frames, and block glyphs for the damage numbers.
    void addAtlases() {
        // The sheet starts out transparent. Both 16 x 16 frames hold a block 8 wide, 4 in from the
        // left, but the second is only 12 high and of another colour, so the picture shows which
        // frame a bullet is on.
        auto bullets = std::make_shared<runtime::BitmapData>(32, 16, true, 0);
        bullets->fillRect(Rectangle(4, 0, 8, 16), 0xFFFF9020);
        bullets->fillRect(Rectangle(20, 2, 8, 12), 0xFFFFE040);
        auto bulletAtlas = std::make_shared<TextureAtlas>(Texture::fromBitmapData(bullets, false));
        bulletAtlas->addRegion("bullet_01", Rectangle(0, 0, 16, 16));
        bulletAtlas->addRegion("bullet_02", Rectangle(16, 0, 16, 16));
        // The atlas goes in under the name the store derives from effect path 1. That 1 has to
        // match the second argument of the BulletTrack in the test below.
        store().addTextureAtlas(store().getDirectName(Value(scene::bullet::Bullet::effectPath(1))), bulletAtlas);

        auto glyphs = std::make_shared<runtime::BitmapData>(256, 64, true, 0);
        glyphs->fillRect(Rectangle(0, 0, 10, 16), 0xFFF04040);   // loss digits
        glyphs->fillRect(Rectangle(16, 0, 10, 16), 0xFF40F060);  // gain digits
        glyphs->fillRect(Rectangle(32, 6, 10, 4), 0xFFF04040);   // minus
        glyphs->fillRect(Rectangle(48, 3, 10, 10), 0xFF40F060);  // plus
        glyphs->fillRect(Rectangle(64, 0, 70, 34), 0xFFE0A020);  // critical badge
        auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmapData(glyphs, false));
        // All ten digits share one block, so the picture shows the digit set, the number of digits
        // and their places, but not which digits they are. Regions are 12 wide and blocks 10,
        // which leaves a gap of 2 between neighbours.
        for (char d = '0'; d <= '9'; ++d) {
            atlas->addRegion(std::string("fight_icon_") + d, Rectangle(0, 0, 12, 16));
            atlas->addRegion(std::string("fight_icon_") + d + "g", Rectangle(16, 0, 12, 16));
        }
        atlas->addRegion("fight_icon_-", Rectangle(32, 0, 12, 16));
        atlas->addRegion("fight_icon_+", Rectangle(48, 0, 12, 16));
        atlas->addRegion("fight_icon_bj", Rectangle(64, 0, 70, 34));
        store().addTextureAtlas(scene::effect::NumTxt::ATLAS, atlas);
    }
    // Advances the engine's juggler in steps of 1/30 s instead of one long jump, so the animations
    // run frame by frame and do not depend on the clock.
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::core::Engine::juggler()->advanceTime(1.0 / 30);
    }
};

TEST_F(ScenePicture, CloudsLeavesAVolleyAndDamageNumbers) {
    auto& stage = *engineInstance->stage();
    stage.setColor(0x24384A);
    auto back = std::make_shared<engine::display::Sprite>();
    auto effects = std::make_shared<engine::display::Sprite>();
    auto front = std::make_shared<engine::display::Sprite>();
    // The order of adding is the drawing order: back lies under the effects, and front covers
    // both.
    stage.addChild(back);
    stage.addChild(effects);
    stage.addChild(front);

    scene::weather::MinorWeather weather;
    // The front layer is the first argument, the back layer the second.
    weather.setLayer(front, back);
    weather.startGenerator(6);
    frames(100);
    ASSERT_TRUE(settle());  // the pictures load through the store's queue
    frames(200);
    ASSERT_TRUE(settle());

    int arrivals = 0;
    // Nothing here holds the volley after start; it keeps itself while it runs.
    std::make_shared<scene::bullet::BulletTrack>(3, 1, 1.0, 0.15, runtime::Point(40, 420), runtime::Point(260, 140),
                                                 effects, runtime::Function([&arrivals] { ++arrivals; }))
        ->start();
    // 15 frames are 0.5 s, half of the first bullet's flight. The others set off 0.15 and 0.3 s
    // after it, so all three are in the air and none has arrived.
    frames(15);

    auto loss = std::make_shared<scene::effect::NumTxt>();
    loss->setNum(-120);
    loss->setX(40);
    loss->setY(60);
    auto critical = std::make_shared<scene::effect::NumTxt>();
    critical->setNum(350);
    // The badge is placed against the characters shown at this moment, so it has to come after
    // setNum.
    critical->setBg(scene::effect::NumTxt::STYLE_CRITICAL);
    critical->setX(200);
    critical->setY(250);
    effects->addChild(loss);
    effects->addChild(critical);

    EXPECT_EQ(arrivals, 0);
    // Three bullets and two damage numbers.
    EXPECT_EQ(effects->numChildren(), 5);
    EXPECT_GT(front->numChildren(), 0);
    EXPECT_GT(back->numChildren(), 0);
    testdisplay::expectMatchesGolden(*stage.drawToBitmapData(), "scene/demo.png", 2, 60);
    weather.stop();
    weather.clear();
}

// Leaves that fell leave their pictures with the generator: a later top-up's
// leaves show them at once, and only a leaf that finds none of its path asks
// the store.
TEST_F(ScenePicture, LaterLeavesShowThePicturesOfFallenOnesWithoutLoadingThemAgain) {
    // The leaves are looked at on the front layer only, the one that is on the stage.
    auto front = std::make_shared<engine::display::Sprite>();
    auto back = std::make_shared<engine::display::Sprite>();
    engineInstance->stage()->addChild(front);
    scene::weather::MinorWeather weather;
    weather.setLayer(front, back);
    // The test counts frames from here: 100 before the pictures settle, then seven times 50, which
    // makes 450 and stops short of the top-up.
    weather.startGenerator(4);
    frames(100);
    ASSERT_TRUE(settle());
    // Every picture shown until the first leaves have fallen (ten seconds).
    std::vector<const runtime::Object*> shown, before;
    for (int step = 0; step < 7; ++step) {
        for (int32_t i = 0; i < front->numChildren(); ++i)
            shown.push_back(dynamic_cast<engine::display::DisplayObjectContainer&>(*front->getChildAt(i)).getChildAt(0));
        frames(50);
    }
    // Without a fallen leaf in the pool there would be no picture to use again, and the rest would
    // prove nothing.
    ASSERT_FALSE(ObjectPool::getPool<scene::weather::Leaf>().empty());
    for (int32_t i = 0; i < front->numChildren(); ++i) before.push_back(front->getChildAt(i));
    // Taken right before the top-up, so the difference below counts only the loads that the new
    // leaves ask for.
    const uint64_t asked = store().enqueueCalls();
    frames(50);  // the top-up at frame 500
    uint64_t reused = 0, made = 0;
    for (int32_t i = 0; i < front->numChildren(); ++i) {
        auto* leaf = dynamic_cast<engine::display::DisplayObjectContainer*>(front->getChildAt(i));
        ASSERT_NE(leaf, nullptr);
        // Leaves that were already on the layer at frame 450 are skipped; what remains came with
        // the top-up.
        if (std::find(before.begin(), before.end(), leaf) != before.end()) continue;
        ASSERT_EQ(leaf->numChildren(), 1) << i;
        auto* picture = dynamic_cast<common::uiComponents::BitmapEx*>(leaf->getChildAt(0));
        ASSERT_NE(picture, nullptr) << i;
        EXPECT_NE(picture->texture(), nullptr) << i;
        (std::find(shown.begin(), shown.end(), picture) != shown.end() ? reused : made) += 1;
    }
    // Also fails if the loop met no new leaf, where the comparison below could pass as 0 == 0.
    EXPECT_GT(reused, 0u);
    // Each picture not seen before must account for exactly one call to the store, and a reused
    // one for none.
    EXPECT_EQ(store().enqueueCalls() - asked, made);
    weather.stop();
    weather.clear();
}

// The scene's going clears its weather: the pooled leaves and the generator keep
// no picture, so the store gets the textures back and a later engine's leaves
// draw nothing of the GPU context that went with the engine before.
TEST_F(ScenePicture, AClearedWeatherLeavesNoPictureForALaterEngine) {
    const std::string pictures[] = {std::string(scene::weather::Leaf::PICTURE_DIR) + scene::weather::Leaf::PICTURE_1,
                                    std::string(scene::weather::Leaf::PICTURE_DIR) + scene::weather::Leaf::PICTURE_2};
    // The weather comes from the caller and the front layer is handed back, so both outlive the
    // run and the leaves can still be examined.
    auto run = [this](scene::weather::MinorWeather& weather) {
        auto front = std::make_shared<engine::display::Sprite>();
        engineInstance->stage()->addChild(front);
        weather.setLayer(front, std::make_shared<engine::display::Sprite>());
        weather.startGenerator(4);
        for (int step = 0; step < 5; ++step) {  // top-ups at 100 to 500: the first leaves fall and come again
            frames(100);
            EXPECT_TRUE(settle());
            frames(1);
            engineInstance->stage()->drawToBitmapData();  // the pictures are flattened with this context
        }
        return front;
    };
    {
        scene::weather::MinorWeather weather;
        // The layer leaves the stage and, as nothing else here holds it, is let go with this
        // statement. The pool and the generator are then the places where a picture could linger.
        run(weather)->removeFromParent();
        ASSERT_FALSE(ObjectPool::getPool<scene::weather::Leaf>().empty());
        weather.stop();
        weather.clear();
    }
    // A single leaf or generator still holding one of the pictures would keep its count above 0.
    for (const std::string& picture : pictures) EXPECT_EQ(store().getRerenceCount(picture), 0) << picture;

    // The leaf pool is deliberately not emptied here: the second engine's run has to meet leaves
    // pooled under the first one.
    GameBase::AssetsMgr::GAssetsMgr::resetInstance();
    startEngine();
    std::vector<std::string> disposedUsed;
    // Collects the trace lines that mention something disposed while the second run draws.
    auto previous = runtime::setTraceHandler([&disposedUsed](const std::string& line) {
        if (line.find("disposed") != std::string::npos) disposedUsed.push_back(line);
    });
    scene::weather::MinorWeather weather;
    auto front = run(weather);
    // The handler writes to a local vector, so the previous one is put back at once, before an
    // assertion can leave the test early.
    runtime::setTraceHandler(previous);
    EXPECT_TRUE(disposedUsed.empty()) << disposedUsed.front();
    // The loop below would pass without checking anything on an empty layer.
    ASSERT_GT(front->numChildren(), 0);
    for (int32_t i = 0; i < front->numChildren(); ++i) {
        auto& leaf = dynamic_cast<engine::display::DisplayObjectContainer&>(*front->getChildAt(i));
        ASSERT_EQ(leaf.numChildren(), 1) << i;
        EXPECT_NE(dynamic_cast<common::uiComponents::BitmapEx&>(*leaf.getChildAt(0)).texture(), nullptr) << i;
    }
    weather.stop();
    weather.clear();
}

}  // namespace
