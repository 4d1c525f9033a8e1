// The busy indicator: not counted, nothing before Init or before its atlas has
// loaded, and while shown it takes every touch.
#include <gtest/gtest.h>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Sprite.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/Loading.h"

using common::uiComponents::Loading;
using GameBase::LayerMgr::LayerMgr;

namespace {

// The indicator, the top layer and the stage pointer are static and outlive a test, so they are
// set afresh before each test and cleared after it.
class LoadingTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        Loading::resetInstance();
        StageManager::StageProxy::setGStage(&stage());
        LayerMgr::TopLayer = std::make_shared<engine::display::Sprite>();
        stage().addChild(LayerMgr::TopLayer);
        below = std::make_shared<engine::display::Sprite>();
        // Index 0 puts this sprite under the top layer, where the indicator must keep touches from
        // reaching it.
        stage().addChildAt(below, 0);
    }
    void TearDown() override {
        // The indicator goes first, while its layer and stage still exist; the base class tears
        // down last.
        Loading::resetInstance();
        LayerMgr::TopLayer.reset();
        StageManager::StageProxy::setGStage(nullptr);
        UiFixture::TearDown();
    }

    std::shared_ptr<engine::display::Sprite> below;
};

}  // namespace

TEST_F(LoadingTest, ShowIsNotCounted) {
    Loading::Show();
    Loading::Hide();
    EXPECT_FALSE(Loading::inited());

    // The atlas must be stored under its reflected name before Init, which then finds the spinner
    // loaded.
    store().addTextureAtlas(store().getReflectName(Loading::SPINNER_PATH), atlas);
    Loading::Init();
    Loading::Show();
    Loading::Show();
    EXPECT_TRUE(Loading::isPlaying());
    auto* hit = stage().hitTest(runtime::Point(5, 470), true);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(dynamic_cast<const engine::display::DisplayObject*>(hit)->parent(), below.get());
    bool insideLoading = false;
    // The hit object may be a child of the indicator, so the search climbs through the parents.
    for (auto* p = hit; p; p = p->parent()) insideLoading |= dynamic_cast<Loading*>(p) != nullptr;
    EXPECT_TRUE(insideLoading) << "the background takes touches anywhere";

    Loading::Hide();
    EXPECT_FALSE(Loading::isPlaying());
    Loading::Hide();
    EXPECT_FALSE(Loading::isPlaying());
}

TEST_F(LoadingTest, ShowBeforeTheSpinnerLoadedIsLost) {
    Loading::Init();  // the atlas is not in the store: still loading
    // Show has no effect while the atlas is still loading.
    Loading::Show();
    EXPECT_FALSE(Loading::isPlaying());
}
