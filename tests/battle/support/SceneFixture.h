#pragma once
// A current engine on a recording context (the main juggler, stepped by hand),
// an empty asset store and empty tween-group and object pools.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/scene/tween/TweenGroup.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/geom/Rectangle.h"
#include "services/common/ObjectPool/ObjectPool.h"
#include "tests/display/support/EngineFixture.h"
#include "tests/support/FakeTexture.h"

namespace scenetest {

class SceneFixture : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        scene::tween::TweenGroup::resetStatics();
        startEngine(true, 640, 960);
        ASSERT_NE(engine::core::Engine::juggler(), nullptr);
    }
    void TearDown() override {
        scene::tween::TweenGroup::resetStatics();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        EngineFixture::TearDown();
    }

    static engine::animation::Juggler& juggler() { return *engine::core::Engine::juggler(); }
    // Advances the main juggler in frames of at most `frame` seconds.
    static void step(double seconds, double frame = 1.0 / 30) {
        while (seconds > 1e-9) {
            double dt = seconds < frame ? seconds : frame;
            juggler().advanceTime(dt);
            seconds -= dt;
        }
    }
    static GameBase::AssetsMgr::GAssetsMgr& store() { return *GameBase::AssetsMgr::GAssetsMgr::getInstance(); }

    // An atlas of fake regions, all of one size unless given, held by the store under `name`.
    static std::shared_ptr<engine::textures::TextureAtlas> addAtlas(
        const std::string& name, const std::vector<std::tuple<std::string, double, double>>& regions) {
        auto atlas =
            std::make_shared<engine::textures::TextureAtlas>(std::make_shared<testdisplay::FakeTexture>(512, 512));
        double x = 0;
        for (const auto& [region, w, h] : regions) {
            atlas->addRegion(region, runtime::Rectangle(x, 0, w, h));
            x += w;
        }
        store().addTextureAtlas(name, atlas);
        return atlas;
    }
};

}  // namespace scenetest
