// A story line and the hidden-dungeon list drawn by the headless GPU context
// from the generated sample bundle (layouts, story tables, heads, dungeon
// tables). VELMORA_SCREENS=<folder> also writes the pictures there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/StageManager/StageProxy.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideList.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideView.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/story/Module/storyNew/model/StoryMgr.h"
#include "features/story/Module/storyNew/view/StoryItem.h"
#include "features/story/Module/storyNew/view/StoryView.h"
#include "net/Socket/minorFightCmd/SCMD2008.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TempDir.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

using Config::AccountInfo;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::MinorFight::view::ui::MinorHideView;
using Module::storyNew::model::StoryMgr;
using Module::storyNew::view::StoryView;

namespace {

const std::filesystem::path kBundle = VELMORA_SAMPLE_BUNDLE;
constexpr const char* kFont = "QV_Font";

std::string readBundle(const std::string& relative) {
    std::ifstream in(kBundle / relative, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::shared_ptr<engine::textures::Texture> textureOf(const std::string& relative) {
    std::string bytes = readBundle(relative);
    auto decoded = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return decoded ? engine::textures::Texture::fromBitmapData(decoded.bitmap, false) : nullptr;
}

class StoryAndHideListPicture : public ::testing::Test {
protected:
    static constexpr const char* UI = "ui";

    void SetUp() override {
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        testsupport::enterGameFolders(folders, user);
        runtime::File::setApplicationRoot(kBundle.string());
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        stage3D = std::make_shared<runtime::Stage3D>();
        nativeStage = std::make_shared<runtime::Stage>(640, 960);
        engineInstance = std::make_unique<engine::core::Engine>(
            engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
            runtime::Rectangle(0, 0, 640, 960), stage3D, "auto", "baseline");
        for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context";
        using common::uiComponents::manager::CssManager;
        using common::uiComponents::manager::TextureManager;
        TextureManager::resetInstance();
        CssManager::resetInstance();
        auto ui = std::make_shared<engine::textures::TextureAtlas>(
            textureOf("Assets/Ui/skin/uiTexture.png"),
            runtime::XML::parse(readBundle("Assets/Ui/skin/uiTexture.xml")).get());
        TextureManager::instance().addTextureAtls(UI, ui);
        TextureManager::instance().initUiAtls(UI);
        GameBase::AssetsMgr::GAssetsMgr::getInstance()->addTextureAtlas(UI, ui);
        CssManager::instance().initCss(runtime::XML::parse(readBundle("Assets/Ui/skin/uiCss.xml")));
        auto font = std::make_shared<engine::text::BitmapFont>(
            textureOf("Assets/font/QV_Font.png"), runtime::XML::parse(readBundle("Assets/font/QV_Font.fnt")).get());
        engine::text::TextField::registerBitmapFont(font, kFont);
        StageManager::StageProxy::setGStage(&stage());
        stage().setColor(0x203040);
        tips = std::make_shared<engine::display::Sprite>();
        GameBase::LayerMgr::LayerMgr::TipsLayer = tips;
        stage().addChild(tips);
        runtime::Random::use([] { return 0.5; });
    }
    void TearDown() override {
        if (story) story->dispose();
        story.reset();
        if (hidden) hidden->dispose();
        hidden.reset();
        StoryMgr::resetInstance();
        MSSceneManger::resetInstance();
        Module::YingLingNew::Start::model::YLStartManager::resetInstance();
        runtime::Random::use(nullptr);
        GameBase::LayerMgr::LayerMgr::TipsLayer.reset();
        StageManager::StageProxy::setGStage(nullptr);
        AccountInfo::nickName.clear();
        AccountInfo::creat_cfg = 0;
        engine::text::TextField::unregisterBitmapFont(kFont);
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::LoadMgr::FileLoader::resetInstance();
        common::uiComponents::manager::TextureManager::resetInstance();
        common::uiComponents::manager::CssManager::resetInstance();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        if (engineInstance) engineInstance->dispose();
        engineInstance.reset();
        testsupport::leaveGameFolders();
        runtime::setTraceHandler(mTrace);
    }

    engine::display::Stage& stage() { return *engineInstance->stage(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engineInstance->advanceTime(1.0 / 30);
            runtime::EventLoop::instance().runPending();
        }
    }
    void tap() {
        for (const char* phase : {engine::events::TouchPhase::BEGAN, engine::events::TouchPhase::ENDED}) {
            engineInstance->touchProcessor()->enqueue(0, phase, 320, 800);
            engineInstance->touchProcessor()->advanceTime(0.1);
        }
    }
    // The stage's picture, written when asked; it must not be one colour.
    void shoot(const std::string& name) {
        std::shared_ptr<runtime::BitmapData> picture = stage().drawToBitmapData();
        ASSERT_TRUE(picture);
        if (const char* folder = std::getenv("VELMORA_SCREENS")) {
            std::filesystem::create_directories(folder);
            std::vector<uint8_t> png = runtime::ImageCodec::encodePng(*picture);
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        const uint32_t first = picture->getPixel32(0, 0);
        int other = 0;
        for (int y = 0; y < picture->height(); y += 8)
            for (int x = 0; x < picture->width(); x += 8) other += picture->getPixel32(x, y) != first;
        EXPECT_GT(other, 200) << name;
    }

    testsupport::TempDir folders, user;
    runtime::ScopedManualClock clock;
    runtime::TraceHandler mTrace;
    std::shared_ptr<runtime::Stage3D> stage3D;
    std::shared_ptr<runtime::Stage> nativeStage;
    std::unique_ptr<engine::core::Engine> engineInstance;
    std::shared_ptr<engine::display::Sprite> tips;
    std::shared_ptr<StoryView> story;
    std::shared_ptr<MinorHideView> hidden;
};

}  // namespace

TEST_F(StoryAndHideListPicture, AStoryLineAndTheHiddenList) {
    AccountInfo::nickName = "Aldren";
    AccountInfo::creat_cfg = 201;
    ASSERT_TRUE(StoryMgr::getInstance()->tablesRead());
    story = std::make_shared<StoryView>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(1);
        return story->ready();
    }));
    // Three lines: left, right, then the shaking wolf on the left.
    for (int line = 0; line < 3; ++line) {
        if (line > 0) {
            tap();
            frames(6);
            clock->advance(100);
            runtime::EventLoop::instance().runPending();
        }
        frames(14);
        ASSERT_TRUE(story->touchOn()) << line;
    }
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(1);
        frames(1);
        return runtime::EventLoop::instance().backgroundPending() == 0;
    }));
    EXPECT_EQ(story->currentObj()->nameText(), "Ash Wolf");
    EXPECT_EQ(story->stack().front()->desText(), "You made it out of the fire, Aldren. Few do.");
    shoot("story-line");
    story->setIsPop(false);

    auto scenes = MSSceneManger::getInstance();
    Socket::minorFightCmd::SCMD2008 page;
    for (auto [id, state] : std::vector<std::pair<int, int>>{{101, 2}, {102, 3}, {201, 2}, {202, 3}}) {
        auto e = std::make_shared<Socket::minorFightCmd::SCMD2008Node>();
        e->a_id = Socket::Int16(id);
        e->b_state = Socket::Int8(state);
        e->c_discover = std::string("a cave");
        page.c_hideList.push_back(e);
    }
    scenes->updateHideList(page);
    MinorHideView::Catalogue catalogue;
    catalogue.getHideList = [scenes](int32_t state) { return scenes->getHideList(state); };
    catalogue.getCopyVo = [scenes](int32_t id) { return scenes->getCopyVo(id); };
    hidden = std::make_shared<MinorHideView>(catalogue);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return hidden->skin() != nullptr; }));
    stage().addChild(hidden);
    EXPECT_EQ(hidden->itemList()->data()->toArray().size(), 2u);
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(20);
        frames(1);
        return hidden->itemList()->numChildren() > 0 && runtime::EventLoop::instance().backgroundPending() == 0;
    }));
    frames(10);
    shoot("hidden-list");
}
