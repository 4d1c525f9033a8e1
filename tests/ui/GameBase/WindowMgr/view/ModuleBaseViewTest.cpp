// Module view textures: what a view counts up it gives back once per load, it
// reloads what it released (with its nested views), and a failed reload still
// ends with its events.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/core/Engine.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "platform/runtime/display3D/textures/TextureBase.h"
#include "services/common/Events/TextureEventDefine.h"
#include "tests/ui/GameBase/WindowMgr/view/support/ModuleViewFixture.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/common/uiComponents/BitmapEx.h"

using GameBase::WindowMgr::view::ModuleBaseView;

namespace {

// A module view that notes the events it hears.
class NotingView : public ModuleBaseView {
public:
    NotingView() {
        for (const char* type : {TEXTUREALTAS_RELOADED, ALL_TEXTUREALTAS_RELOADED, TEXTURE_LOAD_FAILED,
                                 common::Events::TextureEventDefine::TEXTURE_REFILL})
            mSubs += addEventListener(type, runtime::Delegate<engine::events::Event*>(
                                                [this](engine::events::Event* e) { heard.push_back(e->type()); }));
    }
    using ModuleBaseView::addBuildTexturesLoad;
    using ModuleBaseView::releaseCacheDic;
    std::vector<std::string> heard;

private:
    runtime::Subscriptions mSubs;
};

class ModuleBaseViewTest : public testui::ModuleViewFixture {
protected:
    std::shared_ptr<NotingView> loadedView() {
        auto view = std::make_shared<NotingView>();
        view->loadTextureAltas({kAtlasPng, kAtlasFile});
        view->loadTextures({kIcon});
        EXPECT_TRUE(idle());
        return view;
    }
    // What images would do on refill: take a reference to the single texture.
    void fetch(const std::string& path) { store().getTexture(path); }
};

}  // namespace

TEST_F(ModuleBaseViewTest, AReleaseGivesBackWhatTheViewHoldsOnceUntilItReloads) {
    auto other = loadedView();
    auto view = loadedView();
    fetch(kIcon);
    fetch(kIcon);
    EXPECT_EQ(count(kAtlas), 2);
    EXPECT_EQ(count(kIcon), 2);

    view->releaseTextures();
    EXPECT_TRUE(view->needReLoad());
    EXPECT_EQ(count(kAtlas), 1);
    EXPECT_EQ(count(kIcon), 1);
    // A second close and the disposal leave the other view's references alone.
    view->releaseTextures();
    view->dispose();
    EXPECT_EQ(count(kAtlas), 1);
    EXPECT_EQ(count(kIcon), 1);

    // Reloaded, the view holds its atlas again and gives it back once more.
    auto again = loadedView();
    again->releaseTextures();
    EXPECT_FALSE(again->reloadTextures());  // all still held: done inside the call
    EXPECT_EQ(again->heard, (std::vector<std::string>{ModuleBaseView::TEXTUREALTAS_RELOADED,
                                                      common::Events::TextureEventDefine::TEXTURE_REFILL,
                                                      ModuleBaseView::ALL_TEXTUREALTAS_RELOADED}));
    EXPECT_EQ(count(kAtlas), 2);
    again->releaseTextures();
    EXPECT_EQ(count(kAtlas), 1);
}

TEST_F(ModuleBaseViewTest, ReloadReachesNestedViewsAndWaitsForWhatTheStoreLost) {
    auto owner = std::make_shared<NotingView>();
    auto first = std::make_shared<NotingView>();
    auto second = std::make_shared<NotingView>();
    auto inner = std::make_shared<NotingView>();  // below a module view: reached through it only
    owner->addChild(first);
    owner->addChild(second);
    first->addChild(inner);
    first->loadTextureAltas({kAtlasPng, kAtlasFile});
    second->loadTextures({kIcon});
    ASSERT_TRUE(idle());
    fetch(kIcon);

    EXPECT_FALSE(owner->reloadTextures());  // never released
    EXPECT_TRUE(owner->heard.empty());

    owner->releaseTextures();
    EXPECT_EQ(count(kAtlas), 0);
    EXPECT_EQ(count(kIcon), 0);
    EXPECT_TRUE(first->needReLoad() && second->needReLoad());
    EXPECT_FALSE(inner->needReLoad());
    store().clearStackTexture();
    ASSERT_FALSE(store().hasTextureAltas(kAtlas));

    EXPECT_TRUE(owner->reloadTextures());
    EXPECT_EQ(owner->heard, (std::vector<std::string>{common::Events::TextureEventDefine::TEXTURE_REFILL,
                                                      ModuleBaseView::ALL_TEXTUREALTAS_RELOADED}));
    EXPECT_EQ(first->heard, std::vector<std::string>{common::Events::TextureEventDefine::TEXTURE_REFILL});
    ASSERT_TRUE(idle());
    EXPECT_EQ(first->heard.back(), ModuleBaseView::ALL_TEXTUREALTAS_RELOADED);
    EXPECT_EQ(count(kAtlas), 1);
    EXPECT_TRUE(store().hasTexture(kIcon));
}

TEST_F(ModuleBaseViewTest, AtlasesStayWhenTheViewKeepsThemWhileOtherTexturesGo) {
    auto view = loadedView();
    view->loadOnceTextures({kHead});
    ASSERT_TRUE(idle());
    fetch(kIcon);
    fetch(kHead);
    EXPECT_EQ(view->tempTextureLength(), 1u);

    view->canAltasBeRelease = false;
    view->releaseTextures();
    EXPECT_EQ(count(kAtlas), 1);
    EXPECT_EQ(count(kIcon), 0);
    EXPECT_EQ(count(kHead), 0);
    EXPECT_EQ(view->tempTextureLength(), 0u);
    // Nothing recorded for the atlas: the reload loads nothing and counts nothing.
    EXPECT_FALSE(view->reloadTextures());
    EXPECT_EQ(count(kAtlas), 1);
}

TEST_F(ModuleBaseViewTest, AFillPutsTheTextureInAndAlignsIt) {
    struct Case {
        ModuleBaseView::Align align;
        double x, y;
    };
    const std::vector<Case> cases = {
        {{640, std::nullopt, std::nullopt}, 270, 0},
        {{std::nullopt, std::nullopt, 500}, 0, 460},
        {{std::nullopt, 101, 500}, 0, 460},  // the bottom line wins over the centring
    };
    for (const auto& c : cases) {
        auto view = std::make_shared<NotingView>();
        auto picture = std::make_shared<common::uiComponents::BitmapEx>();
        picture->setTextureName("old");
        picture->setAutoSize(true);  // its own size once it shows the texture
        int called = 0;
        view->loadSingleAndFill(picture, kHead, {c.align, ModuleBaseView::Callback([&] { ++called; })});
        ASSERT_TRUE(idle());
        EXPECT_EQ(called, 1);
        EXPECT_NE(picture->image(), nullptr);
        EXPECT_EQ(picture->textureName(), "");
        EXPECT_EQ(picture->x(), c.x);
        EXPECT_EQ(picture->y(), c.y);
        EXPECT_EQ(count(kHead), 1);  // taken by the fill
        view->releaseSingleFillTextures();
        view->releaseSingleFillTextures();
        EXPECT_EQ(count(kHead), 0);
    }
}

// A page the player left gives its fill pictures back, and a store over its bound
// disposes them at once: its targets let go of them. Shown again, the page fills
// them again before it reports itself whole, but for a target its code filled
// with another picture meanwhile.
TEST_F(ModuleBaseViewTest, APageShownAgainFillsWhatItGaveBackAndNeverShowsADisposedTexture) {
    GameBase::AssetsMgr::GAssetsMgr::DANGER_TEXTURE_LEVEL = 0;
    using common::uiComponents::BitmapEx;
    // What a target draws: the texture of its image while the image is on it.
    auto drawn = [](const BitmapEx& target) -> const engine::textures::Texture* {
        const auto& image = target.image();
        return image && image->parent() == &target ? image->texture().get() : nullptr;
    };
    auto live = [&](const BitmapEx& target) {
        const auto* texture = drawn(target);
        return texture && texture->base() && !texture->base()->isDisposed();
    };
    auto owner = std::make_shared<NotingView>();
    auto page = std::make_shared<NotingView>();  // nested: released and reloaded with its owner
    owner->addChild(page);
    auto byObject = std::make_shared<BitmapEx>();
    auto byName = std::make_shared<BitmapEx>();
    auto changed = std::make_shared<BitmapEx>();
    byName->setName("_head");
    page->addChild(byName);
    page->loadSingleAndFill(byObject, kHead);
    page->loadSingleAndFill("_head", kIcon);
    page->loadSingleAndFill(changed, kHead);
    ASSERT_TRUE(idle());
    ASSERT_TRUE(live(*byObject) && live(*byName) && live(*changed));

    owner->releaseTextures();
    EXPECT_FALSE(store().hasTexture(kHead));
    EXPECT_FALSE(store().hasTexture(kIcon));
    for (const auto* target : {byObject.get(), byName.get(), changed.get()})
        EXPECT_EQ(drawn(*target), nullptr) << "a released target still draws its picture";

    page->loadSingleAndFill(changed, kIcon);
    bool wholeWhenReported = false;
    runtime::Subscription reported =
        page->addEventListener(ModuleBaseView::ALL_TEXTUREALTAS_RELOADED,
                               runtime::Delegate<engine::events::Event*>([&](engine::events::Event*) {
                                   wholeWhenReported = live(*byObject) && live(*byName) && live(*changed);
                               }));
    EXPECT_TRUE(owner->reloadTextures());  // the files are read again
    ASSERT_TRUE(idle());
    EXPECT_TRUE(wholeWhenReported);
    EXPECT_EQ(drawn(*changed), drawn(*byName));  // the icon, not the head again
    EXPECT_EQ(count(kHead), 1);
    EXPECT_EQ(count(kIcon), 2);
    EXPECT_EQ(page->tempTextureLength(), 3u);

    // Disposed, the page gives everything back and fills nothing again.
    page->dispose();
    EXPECT_EQ(count(kHead), 0);
    EXPECT_EQ(count(kIcon), 0);
    EXPECT_FALSE(page->reloadTextures());
    ASSERT_TRUE(idle());
    EXPECT_EQ(count(kHead), 0);
}

// A view off screen (kept to be shown again) holds no GPU buffers, its nested views'
// included; shown again, it makes them anew.
TEST_F(ModuleBaseViewTest, AReleasedViewGivesItsBuffersBackUntilItIsDrawnAgain) {
    auto owner = std::make_shared<NotingView>();
    auto page = std::make_shared<NotingView>();
    owner->addChild(page);
    for (auto* view : {static_cast<ModuleBaseView*>(owner.get()), static_cast<ModuleBaseView*>(page.get())}) {
        auto batch = std::make_shared<engine::display::QuadBatch>();
        engine::display::Quad quad(8, 8, 0xFF0000);
        batch->addQuad(quad);
        view->addChild(batch);
    }
    engineInstance->stage()->addChild(owner);
    engineInstance->render();
    runtime::Context3D& context = *engine::core::Engine::context();
    const uint32_t shown = context.liveVertexBuffers();

    owner->removeFromParent();
    owner->releaseTextures();
    EXPECT_EQ(context.liveVertexBuffers() + 2, shown);

    engineInstance->stage()->addChild(owner);
    engineInstance->render();
    EXPECT_EQ(context.liveVertexBuffers(), shown);
}

// A picture asked for and released (or the view disposed) before it arrives: nothing
// is given back that was not taken, and what arrives is held until the next release.
TEST_F(ModuleBaseViewTest, APictureReleasedBeforeItArrivesIsGivenBackOnceItWasTaken) {
    using Ask = std::function<void(NotingView&, const std::string&)>;
    auto picture = std::make_shared<common::uiComponents::BitmapEx>();
    const std::vector<std::pair<const char*, Ask>> asks = {
        {"by name", [](NotingView& v, const std::string& path) { v.loadSingleAndFill("nobody", path); }},
        {"into an object", [&](NotingView& v, const std::string& path) { v.loadSingleAndFill(picture, path); }},
        {"once",
         [this](NotingView& v, const std::string& path) { v.loadOnceTextures({path}, [this, path] { fetch(path); }); }},
    };
    int n = 0;
    for (const auto& [name, ask] : asks) {
        for (bool dispose : {false, true}) {
            // A picture the store does not hold yet, so it arrives after the release.
            const std::string path = "Assets/head/late" + std::to_string(++n) + ".png";
            bundle.write(path, pngOf(100, 40));
            auto view = std::make_shared<NotingView>();
            ask(*view, path);
            if (dispose)
                view->dispose();
            else
                view->releaseTextures();
            ASSERT_TRUE(idle());
            EXPECT_EQ(count(path), dispose ? 0 : 1) << name << " " << dispose;
            EXPECT_EQ(view->tempTextureLength(), dispose ? 0u : 1u) << name << " " << dispose;
            view->releaseTextures();
            view->dispose();
            EXPECT_EQ(count(path), 0) << name << " " << dispose;
        }
    }
}

// A cell that redraws fills the same targets again: it holds one picture per
// target, and a fill overtaken while it loads never lands.
TEST_F(ModuleBaseViewTest, ARedrawnTargetHoldsOnlyItsLatestPicture) {
    auto view = std::make_shared<NotingView>();
    auto picture = std::make_shared<common::uiComponents::BitmapEx>();
    for (int redraw = 0; redraw < 5; ++redraw) {
        view->loadSingleAndFill(picture, redraw % 2 ? kIcon : kHead);
        ASSERT_TRUE(idle());
    }
    EXPECT_EQ(view->tempTextureLength(), 1u);
    EXPECT_EQ(count(kHead), 1);
    EXPECT_EQ(count(kIcon), 0);
    // Redrawn again before the last fill arrived: only the newest lands.
    view->loadSingleAndFill(picture, kIcon);
    view->loadSingleAndFill(picture, kHead);
    ASSERT_TRUE(idle());
    EXPECT_EQ(view->tempTextureLength(), 1u);
    EXPECT_EQ(count(kHead), 1);
    EXPECT_EQ(count(kIcon), 0);
    // Targets by name and by object are apart; each keeps its own.
    view->loadSingleAndFill("_head", kIcon);
    ASSERT_TRUE(idle());
    EXPECT_EQ(view->tempTextureLength(), 2u);
    EXPECT_EQ(count(kIcon), 1);
    // Leaving gives back what it holds.
    view->releaseSingleFillTextures();
    EXPECT_EQ(count(kHead), 0);
    EXPECT_EQ(count(kIcon), 0);
    EXPECT_EQ(view->tempTextureLength(), 0u);
}

// A target that takes turns between a few pictures (a rotating icon) keeps the
// ones it showed last: a fill back to a kept one shows it without a load, and the
// one shown longest ago goes back when a new one would exceed what it keeps.
TEST_F(ModuleBaseViewTest, ATargetKeepsItsLastPicturesAndShowsAKeptOneWithoutALoad) {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    const std::string third = "Assets/icon/4.png";
    bundle.write(third, pngOf(2, 2));
    auto view = std::make_shared<NotingView>();
    view->keepFills(2);
    auto picture = std::make_shared<common::uiComponents::BitmapEx>();
    view->loadSingleAndFill(picture, kHead);
    ASSERT_TRUE(idle());
    const auto head = picture->texture();
    view->loadSingleAndFill(picture, kIcon);
    ASSERT_TRUE(idle());
    EXPECT_EQ(count(kHead), 1);
    EXPECT_EQ(count(kIcon), 1);

    const uint64_t loads = ModuleLoadQueue::enqueuedBatches();
    int extrasRun = 0;
    view->loadSingleAndFill(picture, kHead, {ModuleBaseView::Callback([&] { ++extrasRun; })});
    EXPECT_EQ(ModuleLoadQueue::enqueuedBatches(), loads);
    EXPECT_EQ(picture->texture(), head);
    EXPECT_EQ(extrasRun, 1);

    view->loadSingleAndFill(picture, third);
    ASSERT_TRUE(idle());
    EXPECT_EQ(count(kIcon), 0);
    EXPECT_EQ(count(kHead), 1);
    EXPECT_EQ(count(third), 1);
    EXPECT_EQ(view->tempTextureLength(), 2u);
    view->releaseSingleFillTextures();
    EXPECT_EQ(count(kHead), 0);
    EXPECT_EQ(count(third), 0);
}

// A list refreshing its cells fills them with the pictures they show already:
// that loads nothing (only the extras run again), and the pictures of cells that
// are gone go back at the next fill, so the kept requests follow what is shown.
TEST_F(ModuleBaseViewTest, APictureShownOrLoadingIsNotLoadedAgainAndGoneTargetsGiveTheirsBack) {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    auto view = std::make_shared<NotingView>();
    auto picture = std::make_shared<common::uiComponents::BitmapEx>();
    view->loadSingleAndFill(picture, kHead);
    ASSERT_TRUE(idle());
    const uint64_t loads = ModuleLoadQueue::enqueuedBatches();
    int extrasRun = 0;
    for (int refresh = 0; refresh < 5; ++refresh)
        view->loadSingleAndFill(picture, kHead, {ModuleBaseView::Callback([&] { ++extrasRun; })});
    EXPECT_EQ(ModuleLoadQueue::enqueuedBatches(), loads);
    EXPECT_EQ(extrasRun, 5);
    EXPECT_EQ(count(kHead), 1);
    EXPECT_NE(picture->texture(), nullptr);
    // The target lost its picture meanwhile: it is filled again.
    picture->setTexture(nullptr);
    view->loadSingleAndFill(picture, kHead);
    ASSERT_TRUE(idle());
    EXPECT_EQ(ModuleLoadQueue::enqueuedBatches(), loads + 1);
    EXPECT_NE(picture->texture(), nullptr);
    EXPECT_EQ(count(kHead), 1);

    // Cells made anew on every refresh: the pictures of those gone go back.
    std::shared_ptr<common::uiComponents::BitmapEx> cell;
    for (int refresh = 0; refresh < 5; ++refresh) {
        auto next = std::make_shared<common::uiComponents::BitmapEx>();
        cell = next;  // the cell before goes (after the new one is made, so at another address)
        view->loadSingleAndFill(cell, kIcon);
        ASSERT_TRUE(idle());
        EXPECT_EQ(count(kIcon), 1);
    }
    EXPECT_EQ(view->tempTextureLength(), 2u);
    cell.reset();
    view->releaseSingleFillTextures();
    EXPECT_EQ(count(kHead), 0);
    EXPECT_EQ(count(kIcon), 0);
}

TEST_F(ModuleBaseViewTest, AFailedReloadReportsAndStillEnds) {
    auto view = std::make_shared<NotingView>();
    view->loadTextureAltas({kAtlasPng, kAtlasFile});
    ASSERT_TRUE(idle());
    view->releaseTextures();
    store().clearStackTexture();
    bundle.write(Config::ConfigManager::UI_FILE_PATH + kAtlasFile, "<not an atlas/>");
    GameBase::LoadMgr::FileLoader::getInstance()->clearAllFileStorage();

    EXPECT_TRUE(view->reloadTextures());
    ASSERT_TRUE(idle());
    EXPECT_EQ(view->heard, (std::vector<std::string>{ModuleBaseView::TEXTURE_LOAD_FAILED,
                                                     common::Events::TextureEventDefine::TEXTURE_REFILL,
                                                     ModuleBaseView::ALL_TEXTUREALTAS_RELOADED}));
    EXPECT_EQ(count(kAtlas), 0);
    // Nothing was counted, so nothing is given back; the next reload tries again.
    view->releaseTextures();
    EXPECT_EQ(count(kAtlas), 0);
    bundle.write(Config::ConfigManager::UI_FILE_PATH + kAtlasFile, kAtlasXml);
    GameBase::LoadMgr::FileLoader::getInstance()->clearAllFileStorage();
    view->heard.clear();
    EXPECT_TRUE(view->reloadTextures());
    ASSERT_TRUE(idle());
    EXPECT_EQ(view->heard.back(), ModuleBaseView::ALL_TEXTUREALTAS_RELOADED);
    EXPECT_EQ(count(kAtlas), 1);
}

TEST_F(ModuleBaseViewTest, DroppedRecordsAreNoLongerReleasedAndAddedOnesAreReloaded) {
    auto view = loadedView();
    fetch(kIcon);
    view->releaseCacheDic({std::string(Config::ConfigManager::UI_FILE_PATH) + kAtlasPng});  // taken over elsewhere
    view->releaseCacheDic({kIcon}, true);
    EXPECT_EQ(count(kAtlas), 1);
    EXPECT_EQ(count(kIcon), 0);
    view->releaseTextures();
    EXPECT_EQ(count(kAtlas), 1);
    EXPECT_EQ(count(kIcon), 0);

    view->releaseCacheDic({"Assets/never/loaded.png"}, true);  // changes nothing
    EXPECT_EQ(count(kAtlas), 1);
    view->addBuildTexturesLoad({kHead});
    EXPECT_TRUE(view->reloadTextures());
    ASSERT_TRUE(idle());
    EXPECT_TRUE(store().hasTexture(kHead));
    EXPECT_EQ(view->heard.back(), ModuleBaseView::ALL_TEXTUREALTAS_RELOADED);
}
