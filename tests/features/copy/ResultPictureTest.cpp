// Headless pictures of the dungeon result: a won run with its rewards and
// level-ups, and a lost one with the mystery-shop offer in its corner. With
// VELMORA_SCREENS set to a folder the pictures are written there as PNG files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "features/copy/GameBase/MinorFight/view/ui/IconBar.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResult.h"
#include "features/copy/GameBase/MinorFight/view/ui/SmShopPopView.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/smshop/SCMD1233Info.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/XML.h"
#include "tests/features/copy/support/ResultEnv.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

using namespace copytest;
using GameBase::MinorFight::view::ui::MinorResult;

namespace {

// Colours are alpha, red, green, blue. The two titles differ by 144 in red (0x30 against 0xC0),
// far beyond the margin of near(), so one can't pass for the other.
constexpr uint32_t kWonTitle = 0xFF30C040;
constexpr uint32_t kLostTitle = 0xFFC03030;
constexpr uint32_t kOfferBacking = 0xFF6030A0;
// In seconds, while the server clock is set in milliseconds, hence the factor 1000 in SetUp. A
// fixed time keeps the offer's remaining time the same on each run.
constexpr double kPictureNowSec = 1000000;

std::string pngOf(const runtime::BitmapData& bitmap) {
    // The string is built from the byte range, so zero bytes inside the PNG are kept.
    auto bytes = runtime::ImageCodec::encodePng(bitmap);
    return std::string(bytes.begin(), bytes.end());
}

std::string plain(int w, int h, uint32_t colour) { return pngOf(runtime::BitmapData(w, h, true, colour)); }

// Channels within a margin: pictures pass through blending and filtering.
bool near(uint32_t a, uint32_t b) {
    // Compares blue, green and red and leaves alpha out. Channels become int before subtracting,
    // because an unsigned difference would wrap. From 0x30, 0x48 is 24 away and still passes; 0x49
    // does not.
    for (int shift : {0, 8, 16}) {
        const int x = static_cast<int>((a >> shift) & 0xFF), y = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(x - y) > 24) return false;
    }
    return true;
}

// Adds real pictures to the result environment, so that the finished stage can be drawn and
// sampled. SetUp supplies flat colours for the artwork, show() waits until everything is loaded,
// and shoot() draws the stage; the test then checks single pixels against those colours.
class ResultPicture : public ResultEnv {
protected:
    World world() const override {
        // Keeps the base world and changes just the picture switch.
        World w = ResultEnv::world();
        w.pictures = true;
        return w;
    }
    void SetUp() override {
        ResultEnv::SetUp();
        if (!ready()) return;
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kPictureNowSec * 1000);
        // The result's atlas with its two titles, the backdrop, an item icon and a head.
        runtime::BitmapData atlas(64, 32, true, 0);
        atlas.fillRect(runtime::Rectangle(0, 0, 32, 32), kWonTitle);
        atlas.fillRect(runtime::Rectangle(32, 0, 32, 32), kLostTitle);
        const std::string ui = Config::ConfigManager::UI_FILE_PATH;
        bundle.write(ui + MinorResult::ATLAS_IMAGE, pngOf(atlas));
        bundle.write(ui + MinorResult::ATLAS_XML,
                     R"(<TextureAtlas imagePath="minorFight.png">)"
                     R"(<SubTexture name="fight_icon_wz_cg" x="0" y="0" width="32" height="32"/>)"
                     R"(<SubTexture name="fight_icon_wz_sb" x="32" y="0" width="32" height="32"/>)"
                     "</TextureAtlas>");
        // Dark enough to differ from both titles, so a title that fails to appear can't be
        // mistaken for one.
        bundle.write(MinorResult::BACKGROUND, plain(600, 840, 0xFF202838));
        bundle.write("Assets/GoodsIcon/11.png", plain(88, 88, 0xFFB0B0C8));
        bundle.write("Assets/GoodsIcon/12.png", plain(88, 88, 0xFFE0C040));
        bundle.write("Assets/ModelPic/Player/Head/201.png", plain(88, 88, 0xFF5070C0));
        // The game holds the "main" atlas from the main window on.
        auto offer = std::make_shared<runtime::BitmapData>(32, 32, true, kOfferBacking);
        auto xml = runtime::XML::parse(
            R"(<TextureAtlas><SubTexture name="specialshop_bg_01" x="0" y="0" width="32" height="32"/></TextureAtlas>)");
        // Registered in the store directly, not written to the bundle, so the atlas is already
        // there when the offer asks for it.
        store().addTextureAtlas(SmShopPopViewAtlas(),
                                std::make_shared<engine::textures::TextureAtlas>(
                                    engine::textures::Texture::fromBitmapData(offer, false), xml.get()));
        // The bare stage must not look like a checked colour either. The closest is the offer's
        // backing: red 0x40 against 0x60 is 32 apart, over the margin of 24.
        stage().setColor(0x406080);
    }
    static std::string SmShopPopViewAtlas() { return GameBase::MinorFight::view::ui::SmShopPopView::ATLAS; }

    MinorResult& show(const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& r) {
        MinorResult::showResult(1, r);
        // Ready means the window is open, its own skin, each reward icon and the offer, if there
        // is one, have loaded, and the store's queue is empty. Drawing earlier could catch a
        // half-filled window.
        EXPECT_TRUE(until([&] {
            auto view = MinorResult::getInstance();
            if (!view->skin() || !view->isPop()) return false;
            for (const auto& icon : view->iconBar()->icons())
                if (!static_cast<GameBase::WindowMgr::view::BaseView*>(icon.get())->skin()) return false;
            if (view->smShop() && !view->smShop()->skin()) return false;
            return !store().isQueueBusy() && store().queuedFiles() == 0;
        }));
        // Gives the opened window 0.8 seconds of engine time in small frames, so opening movement
        // can run before the picture is taken.
        for (int i = 0; i < 8; ++i) engine().advanceTime(0.1);
        return *MinorResult::getInstance();
    }
    std::shared_ptr<runtime::BitmapData> shoot(const std::string& name) {
        auto picture = stage().drawToBitmapData();
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // Callers must check for null themselves.
        EXPECT_NE(picture, nullptr);
        if (picture) keepPicture(*picture, name);
        return picture;
    }
};

std::shared_ptr<Socket::minorFightCmd::SCMD2003> pictured(int32_t won) {
    auto r = std::make_shared<Socket::minorFightCmd::SCMD2003>();
    r->a_fightType = Socket::Int8(1);
    r->b_isWin = Socket::Int8(won);
    // As a signed byte, -56 has the same bits as 200, a value above the signed limit of 127.
    r->c_explore = Socket::Int8(-56);
    r->l_sexplore = Socket::Int8(100);
    r->o_power_cost = Socket::Int8(6);
    r->h1_exp = 120;
    r->h2_levAfterAward = Socket::Int16(12);
    r->h3_expAfterAward = 60;
    r->h4_expTotalAfterAward = 100;
    r->p_role_exp = 80;
    r->e_gold = won ? 250 : 0;
    // The lists are emptied first, so a lost run, which returns early below, carries no level-ups,
    // heroes or goods.
    r->j_levUpYl.clear();
    r->j_yl.clear();
    r->k_goods.clear();
    if (!won) return r;
    // Each entry is a hero and the level before the run; the row adds one, giving 11 to 12 and 7
    // to 8.
    for (auto [cfg, before] : {std::pair{KNIGHT, 11}, std::pair{MAGE, 7}}) {
        auto row = std::make_shared<Socket::minorFightCmd::SCMD2003YLLevUp>();
        row->a_mercCfgId = Socket::Int16(cfg);
        row->b_levPre = Socket::Int16(before);
        row->c_levNext = Socket::Int16(before + 1);
        r->j_levUpYl.push_back(row);
    }
    auto hero = std::make_shared<Socket::minorFightCmd::SCMD2003AwardGet>();
    hero->a_cfgId = Socket::Int16(MAGE);
    hero->b_num = 1;
    r->j_yl.push_back(hero);
    auto sword = std::make_shared<Socket::minorFightCmd::SCMD2003AwardGet>();
    sword->a_cfgId = Socket::Int16(SWORD);
    sword->b_num = 2;
    r->k_goods.push_back(sword);
    return r;
}

TEST_F(ResultPicture, WonRunAndLostRunWithTheOffer) {
    // The reference is used again after the second show(), which relies on the result window being
    // one lasting instance.
    auto& view = show(pictured(1));
    auto won = shoot("copy-result");
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(near(won->getPixel32(320, 120), kWonTitle)) << std::hex << won->getPixel32(320, 120);
    // Closes the won result and gives it 0.6 seconds, so the lost one opens from a closed window.
    view.setIsPop(false);
    engine().advanceTime(0.6);

    auto row = std::make_shared<Socket::smshop::SCMD1233Info>();
    row->a_sid = Socket::Int32(1);
    row->c_itemId = Socket::Int16(SWORD);
    row->e_itemName = std::string("Sword");
    row->f_itemDesc = std::string("Sharp and cheap");
    row->g_newPrice = Socket::Int16(50);
    row->h_oldPrice = Socket::Int16(80);
    // The offer ends at 1000000 + 3725 seconds, so against the fixed clock it has 1 hour, 2
    // minutes and 5 seconds left.
    row->i_lastTimes = Socket::Int32(static_cast<int32_t>(kPictureNowSec + 3725));
    auto model = Module::smshop::controller::SmShopCtrl::getInstance()->datManager();
    // The offer must be in the model before the lost result opens, because show() waits for the
    // offer window as part of that result.
    model->newSmGoodNum = 1;
    model->setShowVo(row);
    show(pictured(0));
    auto lost = shoot("copy-result-offer");
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(near(lost->getPixel32(320, 120), kLostTitle)) << std::hex << lost->getPixel32(320, 120);
    ASSERT_NE(view.smShop(), nullptr);
    // The height is read from the window, not written down, so the sample point follows the
    // layout: 30 from the left edge and 20 below the offer's top.
    const double offerY = view.smShop()->y();
    EXPECT_TRUE(near(lost->getPixel32(30, static_cast<int>(offerY) + 20), kOfferBacking))
        << std::hex << lost->getPixel32(30, static_cast<int>(offerY) + 20) << " at y " << offerY;
}

}  // namespace
