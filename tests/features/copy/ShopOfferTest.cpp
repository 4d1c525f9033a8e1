// The mystery-shop offer over the dungeon result: drawing, buying against the
// diamond balance, refreshing, closing and the countdown's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResult.h"
#include "features/copy/GameBase/MinorFight/view/ui/SmShopPopView.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "features/shop/Module/smshop/vo/SmShopVO.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/smshop/CCMD1232.h"
#include "net/Socket/smshop/SCMD1233Info.h"
#include "net/Socket/smshop/SCMD1234.h"
#include "services/common/Time/TimerManage.h"
#include "tests/features/copy/support/Find.h"
#include "tests/features/copy/support/ResultEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace copytest;
using common::uiComponents::Alert;
using GameBase::MinorFight::view::ui::MinorResult;
using GameBase::MinorFight::view::ui::SmShopPopView;
using Module::smshop::controller::SmShopCtrl;
using Module::smshop::vo::SmShopVO;

namespace {

// In seconds, like the end time of a good. The server clock is set in milliseconds, hence the
// factor of 1000 in SetUp.
constexpr double kNowSec = 1000000;

class ShopOffer : public ResultEnv {
protected:
    // The server time is fixed before the offer is built, so that the seconds left to a good are
    // known exactly in each test.
    void SetUp() override {
        ResultEnv::SetUp();
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kNowSec * 1000);
        // The offer sits on the result pop-up, as the result puts it there.
        host = MinorResult::getInstance();
        offer = std::make_shared<SmShopPopView>();
        host->addChild(offer);
    }
    // The offer is disposed first, while the result pop-up and the environment it belongs to still
    // exist. A test may have disposed it already, so dispose has to bear a second call.
    void TearDown() override {
        offer->dispose();
        offer.reset();
        host.reset();
        ResultEnv::TearDown();
    }

    // endsIn counts seconds from the fixed server time: 120 gives an end at 1000120, and a
    // negative value gives a good whose time is already over.
    std::shared_ptr<SmShopVO> good(int32_t price = 50, double endsIn = 120) {
        auto vo = std::make_shared<SmShopVO>();
        vo->sid = 42;
        vo->goodsId = SWORD;
        vo->price = price;
        vo->old_price = 80;
        vo->name = "Sword";
        vo->desc = "sharp";
        vo->lastTimes = static_cast<int32_t>(kNowSec + endsIn);
        return vo;
    }
    // Writes the balance straight into the shared economy data, with no message from the server.
    void setDiamonds(int64_t diamonds) { Module::Economy::EconomyManager::getInstance().economy().diamond = diamonds; }
    std::string text(const std::string& name) {
        if (auto* button = findNamed<common::uiComponents::Scale9Button>(offer.get(), name)) return button->text();
        auto* field = findNamed<engine::text::TextField>(offer.get(), name);
        return field ? field->text() : "<none>";
    }
    // The width of a text in the font and size of a label.
    static double measured(const engine::text::TextField& like, const std::string& text) {
        // The probe gets the label's box as well as its font, so both texts are laid out within
        // the same limits.
        auto probe = std::make_shared<engine::text::TextField>(static_cast<int32_t>(like.width()),
                                                               static_cast<int32_t>(like.height()), text,
                                                               like.fontName(), like.fontSize());
        return probe->textBounds().width;
    }
    // Runs the frame handler once and does not move the session clock. A test that wants time to
    // pass has to advance the clock first and then call this.
    static void frame() { common::Time::TimerManage::getInstance().newFrameHandler(1.0 / 30); }
    // Presses a button of the newest alert.
    void answerAlert(const std::string& button) {
        // A fatal assertion here ends only this helper. The calling test goes on, though it is
        // marked as failed.
        ASSERT_FALSE(Alert::openAlerts().empty());
        // The tap returns at once, so the loop does not go on over the buttons of an alert which
        // the tap may have closed.
        for (auto& b : Alert::openAlerts().back()->buttons())
            if (b->name() == button) return tap(b.get());
        FAIL() << "no button " << button;
    }

    std::shared_ptr<MinorResult> host;
    std::shared_ptr<SmShopPopView> offer;
};

TEST_F(ShopOffer, AGoodSetBeforeTheLayoutIsDrawnWhenItArrives) {
    // The good is set while there is no skin to draw it on. The offer has to keep it and fill in
    // the fields when the layout comes; the buying test covers the opposite order.
    offer->setVo(good());
    ASSERT_TRUE(until([&] { return offer->skin() != nullptr; }));
    EXPECT_EQ(text("_N_lbl_wpmc_1"), "Sword");
    EXPECT_EQ(text("_N_lbl_wpms_1"), "sharp");
    EXPECT_EQ(text("_N_lbl_jg_1"), "50");
    EXPECT_EQ(text("_N_lbl_yj_1"), "was 80");
    EXPECT_EQ(text("_N_btn_gm"), "Buy");
    EXPECT_TRUE(offer->counting());
    // The old price follows the price; its strike line covers the old figure
    // to its end and leaves the word before it clear.
    auto* price = findNamed<engine::text::TextField>(offer.get(), "_N_lbl_jg_1");
    auto* oldPrice = findNamed<engine::text::TextField>(offer.get(), "_N_lbl_yj_1");
    ASSERT_NE(offer->strikeLine(), nullptr);
    // The old price starts where the text of the price ends, not where its field ends, so a longer
    // price pushes it further right.
    EXPECT_EQ(oldPrice->x(), price->x() + price->textBounds().width);
    const runtime::Rectangle whole = oldPrice->textBounds();
    // The figure and the word are measured on their own, which gives the expected strike line
    // without using the offer's own arithmetic.
    const double figureWidth = measured(*oldPrice, "80");
    const double wordEnd = measured(*oldPrice, "was");
    ASSERT_GT(figureWidth, 0);
    EXPECT_NEAR(offer->strikeLine()->width(), figureWidth, 0.5);
    // Both sides are right-hand edges. The text may start inside its field, so its offset whole.x
    // has to be added to the field's position.
    EXPECT_NEAR(offer->strikeLine()->x() + offer->strikeLine()->width(), oldPrice->x() + whole.x + whole.width, 0.5);
    EXPECT_GE(offer->strikeLine()->x(), oldPrice->x() + wordEnd);
    EXPECT_EQ(offer->x(), 20);

    // A tap on the picture asks for the item's details.
    tap(findNamed(offer.get(), "_N_bit_wp_1"));
    EXPECT_EQ(sentIds(1), std::vector<uint16_t>{Module::Item::Main::ItemController::CMD_BAG_CONTENTS});
}

// The offer draws from the "main" atlas, which the main window gives back during a
// fight: it holds the atlas itself while it is shown, gives it back with the result
// and takes it again when the result shows again.
TEST_F(ShopOffer, TheOfferHoldsTheAtlasItDrawsFrom) {
    GameBase::AssetsMgr::GAssetsMgr::DANGER_TEXTURE_LEVEL = 0;
    const std::string ui = Config::ConfigManager::UI_FILE_PATH;
    // The picture is encoded here at 32 by 32, the size of the one texture that the atlas
    // description below cuts from it.
    std::vector<uint8_t> png = runtime::ImageCodec::encodePng(runtime::BitmapData(32, 32, true, 0xFF604080));
    bundle.write(ui + SmShopPopView::ATLAS_IMAGE, std::string(png.begin(), png.end()));
    bundle.write(ui + SmShopPopView::ATLAS_XML,
                 R"(<TextureAtlas imagePath="main.png">)"
                 R"(<SubTexture name="specialshop_bg_01" x="0" y="0" width="32" height="32"/></TextureAtlas>)");
    // The store knows the atlas by its path without a file ending, so the picture and its
    // description share one key.
    const std::string atlas = ui + "main/main";
    // The offer from SetUp was built before the atlas files were written. A new one starts its
    // loading with the files in place.
    offer->dispose();
    offer = std::make_shared<SmShopPopView>();
    host->addChild(offer);
    offer->setVo(good());
    ASSERT_TRUE(until([&] { return offer->skin() != nullptr; }));
    // Drawing again must not take a second hold: the count stays at 1, and so a single release is
    // enough to free the atlas.
    offer->updateView();
    EXPECT_EQ(store().getRerenceCount(atlas), 1);
    ASSERT_TRUE(store().hasTextureAltas(atlas));

    // The release and the reload are called on the result, which has to pass them on to the offer
    // it contains.
    host->releaseTextures();
    EXPECT_FALSE(store().hasTextureAltas(atlas));
    host->reloadTextures();
    ASSERT_TRUE(until([&] { return store().hasTextureAltas(atlas); }));
    EXPECT_EQ(store().getRerenceCount(atlas), 1);
}

TEST_F(ShopOffer, BuyingChecksTheDiamondsFirst) {
    ASSERT_TRUE(until([&] { return offer->skin() != nullptr; }));
    offer->setVo(good(50));
    // One diamond short of the price of 50: a tip appears and no alert opens. Exactly 50 is enough
    // further down, which pins the limit on both sides.
    setDiamonds(49);
    tap(findNamed(offer.get(), "_N_btn_gm"));
    EXPECT_EQ(common::uiComponents::manager::TipsManager::showing().kind, "WarnTip");
    EXPECT_EQ(common::uiComponents::manager::TipsManager::showing().content.toString(), "Too few diamonds");
    EXPECT_TRUE(Alert::openAlerts().empty());

    setDiamonds(50);
    tap(findNamed(offer.get(), "_N_btn_gm"));
    answerAlert("CANCEL");
    EXPECT_EQ(offer->parent(), host.get());
    tap(findNamed(offer.get(), "_N_btn_gm"));
    answerAlert("OK");
    EXPECT_EQ(offer->parent(), nullptr);
    EXPECT_FALSE(offer->counting());
    // The purchase goes out first and 1231 follows it, the same message that is sent when an offer
    // runs out. The cancelled alert before it sent nothing, or the list would be longer.
    EXPECT_EQ(sentIds(2), (std::vector<uint16_t>{1232, 1231}));
    auto bought = std::dynamic_pointer_cast<Socket::smshop::CCMD1232>(session.peer().received()[0].message);
    ASSERT_NE(bought, nullptr);
    // The purchase names the offer by its sid of 42, not by the id of the item on sale.
    EXPECT_EQ(bought->goodId, 42);
    EXPECT_EQ(SmShopCtrl::getInstance()->datManager()->showVo(), nullptr);
}

TEST_F(ShopOffer, RefreshAsksFirstAndTheAnswerReplacesTheResultsOffer) {
    // The good pushed after the fight, shown by the result as it draws.
    auto row = std::make_shared<Socket::smshop::SCMD1233Info>();
    row->a_sid = Socket::Int32(42);
    row->c_itemId = Socket::Int16(SWORD);
    row->e_itemName = std::string("Sword");
    row->i_lastTimes = Socket::Int32(static_cast<int32_t>(kNowSec + 60));
    auto model = SmShopCtrl::getInstance()->datManager();
    model->newSmGoodNum = 1;
    // The model must hold the good before the result gets its rewards, because the result builds
    // its own offer from the model.
    model->setShowVo(row);
    auto r = std::make_shared<Socket::minorFightCmd::SCMD2003>();
    r->j_levUpYl.clear();
    r->j_yl.clear();
    r->k_goods.clear();
    host->setRewardInfo(r);
    ASSERT_TRUE(until([&] { return host->smShop() && host->smShop()->skin(); }));
    // This is the offer made by the result, not the one the fixture added to it.
    auto* shown = host->smShop();
    ASSERT_EQ(shown->vo(), model->showVo());

    tap(findNamed(shown, "_N_bitmap_sx"));
    answerAlert("CANCEL");
    tap(findNamed(shown, "_N_bitmap_sx"));
    answerAlert("OK");
    // Just one request after two alerts: the cancelled one sent nothing.
    EXPECT_EQ(sentIds(1), std::vector<uint16_t>{1234});
    // The refresh request travels under its own id 1234 but has the same body type as a purchase.
    auto asked = std::dynamic_pointer_cast<Socket::smshop::CCMD1232>(session.peer().received()[0].message);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->goodId, 42);

    auto reply = std::make_shared<Socket::smshop::SCMD1234>();
    // The old sid matches the good on show, and the new one of 43 is what the wait below looks
    // for.
    reply->a_oldsid = Socket::Int32(42);
    reply->b_newsid = Socket::Int32(43);
    reply->d_itemId = Socket::Int16(SWORD);
    reply->f_itemName = std::string("Better sword");
    reply->h_newPrice = Socket::Int16(60);
    reply->i_oldPrice = Socket::Int16(90);
    reply->j_lastTimes = Socket::Int32(static_cast<int32_t>(kNowSec + 60));
    session.peer().send(SmShopCtrl::CMD_REFRESH, reply);
    ASSERT_TRUE(until([&] { return shown->vo() && shown->vo()->sid == 43; }));
    auto* name = findNamed<engine::text::TextField>(shown, "_N_lbl_wpmc_1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Better sword");
    // The refreshed good takes the place of the old one, so the number of new goods stays at 1.
    EXPECT_EQ(model->newSmGoodNum, 1);
}

TEST_F(ShopOffer, TheOfferLeavesWhenItsTimeRunsOut) {
    ASSERT_TRUE(until([&] { return offer->skin() != nullptr; }));
    offer->setVo(good(50, 2));
    // The clock has not moved yet, so a frame with two seconds left must keep the offer on the
    // result.
    frame();
    EXPECT_EQ(offer->parent(), host.get());
    // Moves the time exactly to the end of the offer. The countdown notices it on the next frame,
    // not when the clock changes.
    session.clock().advance(2000);
    frame();
    EXPECT_EQ(offer->parent(), nullptr);
    EXPECT_FALSE(offer->counting());
    EXPECT_EQ(sentIds(1), std::vector<uint16_t>{1231});

    // An offer already over starts no countdown and stays until closed.
    host->addChild(offer);
    offer->setVo(good(50, -5));
    EXPECT_FALSE(offer->counting());
    frame();
    EXPECT_EQ(offer->parent(), host.get());
    tap(findNamed(offer.get(), "_N_btn_mk"));
    EXPECT_EQ(offer->parent(), nullptr);
}

TEST_F(ShopOffer, DisposingEndsTheCountdown) {
    ASSERT_TRUE(until([&] { return offer->skin() != nullptr; }));
    offer->setVo(good());
    ASSERT_TRUE(offer->counting());
    offer->dispose();
    EXPECT_FALSE(offer->counting());
    // A frame after the disposal would still reach the offer if its countdown had stayed
    // registered with the timer.
    frame();
}

}  // namespace
