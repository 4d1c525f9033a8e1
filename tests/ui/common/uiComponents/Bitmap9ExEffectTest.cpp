// The guide's blinking frame: invisible until its picture has loaded through the
// store, then one fade per interval; disposal ends the blink and gives the
// picture back.
#include <gtest/gtest.h>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/animation/Juggler.h"
#include "tests/core/StoreWithEngine.h"
#include "ui/common/uiComponents/Bitmap9ExEffect.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"

using common::uiComponents::Bitmap9ExEffect;
using GameBase::LayerMgr::LayerMgr;

namespace {

// Runs the effect against the real store and a stage, with the highlight picture written to the
// test's bundle so that it has to be loaded first.
class Bitmap9ExEffectTest : public StoreWithEngine {
protected:
    void SetUp() override {
        StoreWithEngine::SetUp();
        // The skip leaves this function before the stage is used; TearDown still runs afterwards.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context";
        StageManager::StageProxy::setGStage(engineInstance->stage().get());
        // Called for its side effect: the layers have to exist, since the effect goes onto the
        // guide layer as soon as it is created.
        LayerMgr::GetInstance();
        // At 27 by 27, the grid (9, 9, 9, 9) cuts the picture into nine equal squares.
        bundle.write(Bitmap9ExEffect::HIGHLIGHT_PATH, pngOf(27, 27));
    }
    void TearDown() override {
        LayerMgr::resetInstance();
        StageManager::StageProxy::reset();
        StoreWithEngine::TearDown();
    }

    std::shared_ptr<Bitmap9ExEffect> highlight() {
        return Bitmap9ExEffect::create(Bitmap9ExEffect::HIGHLIGHT_PATH, Bitmap9ExEffect::HIGHLIGHT_INTERVAL,
                                       runtime::Rectangle(9, 9, 9, 9));
    }
    void advance(double seconds) { engine::core::Engine::juggler()->advanceTime(seconds); }
};

}  // namespace

TEST_F(Bitmap9ExEffectTest, BlinksOnceLoadedUntilDisposed) {
    auto effect = highlight();
    // The effect is on its layer before the picture has arrived, but has nothing to draw or blink
    // yet.
    EXPECT_EQ(effect->parent(), LayerMgr::GuideLayer.get());
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(effect->image9(), nullptr);

    ASSERT_TRUE(settle());
    ASSERT_TRUE(effect->isPlaying());
    ASSERT_NE(effect->image9(), nullptr);
    EXPECT_EQ(effect->image9()->width(), 100);
    EXPECT_EQ(effect->texture9()->scale9Grid(), runtime::Rectangle(9, 9, 9, 9));
    EXPECT_EQ(effect->alpha(), 0);
    // The loaded picture is counted once for the effect, and disposal has to give exactly that one
    // back.
    EXPECT_EQ(store().getRerenceCount(Bitmap9ExEffect::HIGHLIGHT_PATH), 1);

    // Half a second fades in and the next half fades out: alpha is 0.5 at 0.25 s, 1 at 0.5 s and 0
    // again at 1 s.
    advance(0.25);
    EXPECT_NEAR(effect->alpha(), 0.5, 1e-6);
    advance(0.25);
    EXPECT_NEAR(effect->alpha(), 1, 1e-6);
    advance(0.5);
    EXPECT_NEAR(effect->alpha(), 0, 1e-6);
    advance(0.25);

    // Taken in the middle of a fade; disposal leaves the alpha at this value and does not reset
    // it.
    double alpha = effect->alpha();
    effect->dispose();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(store().getRerenceCount(Bitmap9ExEffect::HIGHLIGHT_PATH), 0);
    advance(1);
    EXPECT_EQ(effect->alpha(), alpha);
}

TEST_F(Bitmap9ExEffectTest, DisposedWhileLoadingStaysQuietAndLeavesOthersTheirPicture) {
    auto shown = highlight();
    ASSERT_TRUE(settle());
    // The second effect asks for the same picture and is disposed before its load is delivered.
    // The delivery must then neither build an image nor start a blink, and the first effect goes
    // on playing.
    auto early = highlight();
    early->dispose();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(shown->isPlaying());
    EXPECT_FALSE(early->isPlaying());
    EXPECT_EQ(early->image9(), nullptr);
    // The early one took no reference, so it gave none back.
    EXPECT_EQ(store().getRerenceCount(Bitmap9ExEffect::HIGHLIGHT_PATH), 1);
}
