// The headless run's closing of the entry notices: it searches the tips layer
// only after the layer's contents changed, and finds a notice panel however it
// arrives (shown, nested, shown again).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HeadlessNotices.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "login/GameBase/Login/view/EnterNoticePanel.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/system/EventLoop.h"

namespace {

using GameBase::Login::view::EnterNoticePanel;

// An engine on a recording context with a tips layer on its stage.
class NoticeStage {
public:
    NoticeStage() {
        stage3D->setContextFactory([](const std::string&, const std::string& profile) {
            return std::make_shared<runtime::RecordingContext3D>(profile);
        });
        engine = std::make_unique<engine::core::Engine>(
            engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
            runtime::Rectangle(0, 0, 640, 960), stage3D, "auto", "baseline");
        for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
        GameBase::LayerMgr::LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        engine->stage()->addChild(GameBase::LayerMgr::LayerMgr::TipsLayer);
    }
    ~NoticeStage() {
        GameBase::LayerMgr::LayerMgr::TipsLayer.reset();
        engine->dispose();
    }

    std::shared_ptr<runtime::Stage3D> stage3D = std::make_shared<runtime::Stage3D>();
    std::shared_ptr<runtime::Stage> nativeStage = std::make_shared<runtime::Stage>(640, 960);
    std::unique_ptr<engine::core::Engine> engine;
};

TEST(HeadlessNoticesTest, SearchesTheTipsLayerOnlyAfterItChanged) {
    NoticeStage world;
    engine::core::Engine& engine = *world.engine;
    const auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    app::HeadlessNotices notices;

    for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(notices.afterFrame(engine));
    EXPECT_EQ(notices.searches(), 1u);

    auto panel = std::make_shared<EnterNoticePanel>();
    layer->addChild(panel);
    for (int frame = 0; frame < 30; ++frame) EXPECT_TRUE(notices.afterFrame(engine));
    EXPECT_EQ(notices.searches(), 2u);

    panel->removeFromParent();
    EXPECT_FALSE(notices.afterFrame(engine));
    EXPECT_EQ(notices.searches(), 3u);

    // Shown again deeper down: the addition below the layer reaches it.
    auto holder = std::make_shared<engine::display::Sprite>();
    layer->addChild(holder);
    EXPECT_FALSE(notices.afterFrame(engine));
    holder->addChild(panel);
    EXPECT_TRUE(notices.afterFrame(engine));

    // Off the stage with its layer: not up, though nothing below the layer changed.
    layer->removeFromParent();
    EXPECT_FALSE(notices.afterFrame(engine));
    engine.stage()->addChild(layer);
    EXPECT_TRUE(notices.afterFrame(engine));
}

}  // namespace
