// The trading house's pop-ups and the alchemy help drawn by the headless GPU
// context over the generated sample bundle: a listing's details, the item
// picker with a chosen item, the price pop-up and the alchemy help. None of
// them has a button of the main screen. VELMORA_SCREENS=<folder> writes them.
#include <gtest/gtest.h>

#include <memory>

#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "features/market/Module/Trade/view/TradeInfoView.h"
#include "features/market/Module/Trade/view/TradeItem.h"
#include "features/market/Module/Trade/view/TradeTabItem.h"
#include "features/market/Module/Trade/view/sell/TradeSelectView.h"
#include "features/market/Module/Trade/view/sell/TradeSetSellView.h"
#include "features/market/Module/lianji/view/LianJinTipView.h"
#include "features/market/Module/market/view/MarketItem.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/itemCmd/SCMD1243Info.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/Canvas.h"

namespace marketpicturestest {
namespace {

using Module::Trade::TradeManager;

// Each test starts from the bag seeded in SetUp and builds its views directly, with no main screen
// to open them. The tests that take a picture also remove and dispose their pop-up at the end.
class MarketPictures : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x181C28;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.silentSocket = true;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        // If the base set-up leaves the stage not ready, the bag is left alone.
        if (!ready()) return;
        Module::Item::Main::ItemManager::BaseDic bag;
        // World id first, then definition. The tests depend on two of these entries: 5 is the item
        // priced in the price pop-up, and 12 is the one chosen in the picker and shown in the bag
        // cell. Keep both when changing the list.
        for (auto [world, cfg] : std::vector<std::pair<int32_t, int32_t>>{{4, 1003}, {5, 1005}, {9, 1008}, {12, 1006}}) {
            auto item = std::make_shared<Module::Item::Record::ItemBase>();
            item->world_id = world;
            item->cfg_id = cfg;
            item->stack_num = 1;
            bag[world] = item;
        }
        Module::Item::Main::ItemManager::getInstance()->setBaseDic(std::move(bag));
    }
    template <class Pop>
    std::shared_ptr<Pop> shown() {
        auto pop = std::make_shared<Pop>();
        // The skin arrives only while the loop turns, so the pop-up is awaited before it goes on
        // the stage. The check is not fatal: after a timeout the pop-up is still added and
        // returned, and the test goes on.
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return pop->skin() != nullptr; }));
        stage().addChild(pop);
        return pop;
    }
    // Hides the base method of the same name so that tests need not pass the clock. The qualified
    // call is needed, because the plain name would find this one-argument version and not compile.
    void settleAndShoot(const std::string& name) { FeatureStage::settleAndShoot(*clock, name); }

    // As a member it is built before SetUp runs and destroyed after TearDown, so the manual clock
    // covers the whole test.
    runtime::ScopedManualClock clock;
};

TEST_F(MarketPictures, ListingDetails) {
    Module::Trade::Record::TradeInfo listing;
    listing.trade_id = 301, listing.world_id = 9301, listing.price = 880;
    // The listing and its item are handed to the manager before the pop-up is constructed.
    TradeManager::getInstance()->openListing(listing);
    auto item = std::make_shared<Module::Item::Record::ItemBase>();
    // The same world id as the listing's. The seeded bag holds only 4, 5, 9 and 12, so this item
    // is supplied separately.
    item->world_id = 9301;
    item->cfg_id = 1008;
    item->stack_num = 1;
    TradeManager::getInstance()->setItem_info(item);
    auto pop = shown<Module::Trade::view::TradeInfoView>();
    settleAndShoot("trade-details");
    pop->removeFromParent();
    pop->dispose();
}

TEST_F(MarketPictures, ItemPickerWithAChosenItem) {
    auto pop = shown<Module::Trade::view::sell::TradeSelectView>();
    // Here the pop-up is already on the stage. The manager's selected id and the touch notice both
    // carry 12, the bag item of definition 1006; change them together.
    TradeManager::getInstance()->setSelect_id(12);
    ::common::Events::GameDispatcher::sendNotify("trade_touch_item", runtime::Value(12));
    settleAndShoot("trade-picker");
    pop->removeFromParent();
    pop->dispose();
}

TEST_F(MarketPictures, PricePopUp) {
    // Bag item 5, of definition 1005, is selected before the pop-up is made, the reverse of the
    // picker's order.
    TradeManager::getInstance()->setSelect_id(5);
    auto pop = shown<Module::Trade::view::sell::TradeSetSellView>();
    settleAndShoot("trade-price");
    pop->removeFromParent();
    pop->dispose();
}

// A row's quality frame takes its grade's nine-slice style over the sheet's plain one: drawn at the
// style's own 16 x 16 it showed as a corner mark over the item's picture instead of a frame around it.
TEST_F(MarketPictures, QualityFramesSurroundTheirPicturesAtTheLayoutsSize) {
    auto listing = std::make_shared<Module::Trade::Record::TradeInfo>();
    listing->trade_id = 301, listing->world_id = 9301, listing->cfg_id = 1003, listing->price = 150;
    auto row = std::make_shared<Module::Trade::view::TradeItem>(listing);
    auto bagItem = Module::Item::Main::ItemManager::getInstance()->get_item_by_id(12);
    // The cell below is constructed from this item, so the test stops here if the bag has no world
    // id 12.
    ASSERT_NE(bagItem, nullptr);
    auto cell = std::make_shared<Module::Trade::view::TradeTabItem>(bagItem);
    auto good = std::make_shared<Socket::itemCmd::SCMD1243Info>();
    good->a_id = Socket::Int16(1);
    good->b_type = Socket::Int8(1);
    good->c_cfg = Socket::Int32(1005);
    good->d_icon = Socket::Int32(1005);
    good->e_name = std::string("熔炉战锤");
    good->f_des1 = std::string("");
    good->g_des2 = std::string("");
    good->h_num = Socket::Int32(1);
    good->i_tips = Socket::Int8(0);
    good->j_price = Socket::Int32(120);
    good->k_oldprice = Socket::Int32(200);
    good->l_reset = Socket::Int8(0);
    good->m_sort_id = Socket::Int16(1);
    auto market = std::make_shared<Module::market::view::MarketItem>(good);
    // Raw pointers: the three shared pointers above keep the views alive through the loop. Each
    // row names the frame to look for and the side, in layout units, that it must fill.
    const struct {
        engine::display::DisplayObject* view;
        const char* frame;
        double side;
    } cases[] = {{row.get(), "_L_canvas_wpk", 88}, {cell.get(), "_itemTab", 92}, {market.get(), "_R_Canvas_back2", 96}};
    // None of the three views is put on the stage; their frames can be looked up once all the
    // skins are there.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return row->skin() && cell->skin() && market->skin(); }));
    for (const auto& c : cases) {
        // A missing name and a child that is no Canvas both end as null, so the next check covers
        // the two cases and prints the frame's name.
        auto* frame = dynamic_cast<::common::uiComponents::Canvas*>(tour::HeadlessTap::findNamed(c.view, c.frame));
        ASSERT_NE(frame, nullptr) << c.frame;
        ASSERT_NE(frame->background(), nullptr) << c.frame;
        // A width other than 0 shows that a nine-slice style was applied. The size checks after it
        // then tell the layout's size from the style's own: the row's frame must be 88 wide, not
        // 16.
        EXPECT_NE(frame->currentStyle().rect.width, 0) << c.frame << " takes a grade's nine-slice frame";
        EXPECT_EQ(frame->background()->width(), c.side) << c.frame;
        EXPECT_EQ(frame->background()->height(), c.side) << c.frame;
    }
    row->dispose();
    cell->dispose();
    market->dispose();
}

TEST_F(MarketPictures, AlchemyHelp) {
    auto pop = shown<Module::lianji::view::LianJinTipView>();
    settleAndShoot("alchemy-help");
    pop->removeFromParent();
    pop->dispose();
}

}  // namespace
}  // namespace marketpicturestest
