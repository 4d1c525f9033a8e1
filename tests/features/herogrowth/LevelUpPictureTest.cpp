// The level-up page and its result pop-up drawn by the headless GPU context,
// against reference pictures (VELMORA_UPDATE_GOLDEN=1 writes them).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLSJTips.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/display/support/GoldenImage.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

using namespace growthtest;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::YLShengJi::manager::YLShengJiMrg;
using Module::YingLingNew::YLShengJi::view::YLShengJiView;
using Module::YingLingNew::YLShengJi::view::YLSJTips;
using I = Module::YingLingNew::SelectHelper::model::YLSelectInstance;

namespace {

class LevelUpPicture : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        stage3D = std::make_shared<runtime::Stage3D>();
        nativeStage = std::make_shared<runtime::Stage>(640, 960);
        gpu = std::make_unique<engine::core::Engine>(engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"),
                                                     nativeStage, runtime::Rectangle(0, 0, 640, 960), stage3D, "auto",
                                                     "baseline");
        for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context";
        gpu->stage()->setColor(0x1E2A3A);
        StageManager::StageProxy::setGStage(gpu->stage().get());
        // The UI atlas again, on the GPU context.
        auto read = [](const std::string& name) {
            std::ifstream in(testsupport::fixturePath("ui/" + name), std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        };
        const std::string png = read("uiTexture.png");
        auto picture = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(png.data()), png.size());
        auto atlas = std::make_shared<engine::textures::TextureAtlas>(
            engine::textures::Texture::fromBitmapData(picture.bitmap, false),
            runtime::XML::parse(read("uiTexture.xml")).get());
        auto& textures = common::uiComponents::manager::TextureManager::instance();
        textures.resetInstance();
        common::uiComponents::manager::TextureManager::instance().addTextureAtls("ui", atlas);
        common::uiComponents::manager::TextureManager::instance().initUiAtls("ui");
        useTexts({{32, "Gain"}, {33, "Room"}, {34, "Level up"}, {1594, ""}, {1595, "NEW"}, {1596, "Back"}});
    }
    void TearDown() override {
        if (page) page->dispose();
        page.reset();
        if (tip) tip->dispose();
        tip.reset();
        StageManager::StageProxy::setGStage(nullptr);
        if (gpu) gpu->dispose();
        gpu.reset();
        GrowthEnv::TearDown();
    }

    std::shared_ptr<runtime::Stage3D> stage3D;
    std::shared_ptr<runtime::Stage> nativeStage;
    std::unique_ptr<engine::core::Engine> gpu;
    std::shared_ptr<YLShengJiView> page;
    std::shared_ptr<YLSJTips> tip;
};

TEST_F(LevelUpPicture, PageAndResultPopUp) {
    own(1, AYLA, 3, 40);
    stats(1, 230, 110, 2300);
    own(10, FEED);
    own(11, CORIN);
    YLShengJiMrg::getInstance()->TYPE = YLShengJiMrg::TYPE_SHENGJI;
    YLSelectManager::getInstance()->setSelectArr(I::MERC_SELECT_SHENGJI_MAIN, {1});
    YLSelectManager::getInstance()->setSelectArr(I::MERC_SELECT_SHENGJI_SUB, {10, 11});
    page = std::make_shared<YLShengJiView>();
    ASSERT_TRUE(turnUntil([this] { return page->mercView() && page->mercView()->bar(); }));
    page->dataBuilder();
    gpu->stage()->addChild(page);
    for (int frame = 0; frame < 75; ++frame) gpu->advanceTime(1.0 / 30);  // the middle of the previewed half
    testdisplay::expectMatchesGolden(*gpu->stage()->drawToBitmapData(), "herogrowth/levelup-page.png", 3, 200);
    page->removeFromParent();

    auto details = std::make_shared<Socket::yinglingCmd::SCMD1519>();
    details->b_new_cfg = Socket::Int16(AYLA);
    details->c_old_lv = Socket::Int16(3);
    details->d_new_lv = Socket::Int16(6);
    details->e_old_att = 230;
    details->f_new_att = 260;
    details->g_old_def = 110;
    details->h_new_def = 125;
    details->i_old_hp = 2300;
    details->j_new_hp = 2600;
    details->k_skills = {SKILL_2};
    store().cmd1591 = details;
    tip = std::make_shared<YLSJTips>();
    gpu->stage()->addChild(GameBase::LayerMgr::LayerMgr::TipsLayer);
    tip->setIsPop(true);
    ASSERT_TRUE(turnUntil([this] { return tip->isPop() && tip->mercView() && tip->mercView()->atkText(); }, 2000))
        << (tip->skin() != nullptr) << tip->isPop() << (tip->mercView() != nullptr);
    gpu->advanceTime(0.04);
    testdisplay::expectMatchesGolden(*gpu->stage()->drawToBitmapData(), "herogrowth/levelup-tip.png", 3, 200);
    GameBase::LayerMgr::LayerMgr::TipsLayer->removeFromParent();
}

}  // namespace
