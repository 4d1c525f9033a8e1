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
#include "features/market/Module/Trade/view/sell/TradeSelectView.h"
#include "features/market/Module/Trade/view/sell/TradeSetSellView.h"
#include "features/market/Module/lianji/view/LianJinTipView.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"

namespace marketpicturestest {
namespace {

using Module::Trade::TradeManager;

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
        if (!ready()) return;
        Module::Item::Main::ItemManager::BaseDic bag;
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
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return pop->skin() != nullptr; }));
        stage().addChild(pop);
        return pop;
    }
    void settleAndShoot(const std::string& name) { FeatureStage::settleAndShoot(*clock, name); }

    runtime::ScopedManualClock clock;
};

TEST_F(MarketPictures, ListingDetails) {
    Module::Trade::Record::TradeInfo listing;
    listing.trade_id = 301, listing.world_id = 9301, listing.price = 880;
    TradeManager::getInstance()->openListing(listing);
    auto item = std::make_shared<Module::Item::Record::ItemBase>();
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
    TradeManager::getInstance()->setSelect_id(12);
    ::common::Events::GameDispatcher::sendNotify("trade_touch_item", runtime::Value(12));
    settleAndShoot("trade-picker");
    pop->removeFromParent();
    pop->dispose();
}

TEST_F(MarketPictures, PricePopUp) {
    TradeManager::getInstance()->setSelect_id(5);
    auto pop = shown<Module::Trade::view::sell::TradeSetSellView>();
    settleAndShoot("trade-price");
    pop->removeFromParent();
    pop->dispose();
}

TEST_F(MarketPictures, AlchemyHelp) {
    auto pop = shown<Module::lianji::view::LianJinTipView>();
    settleAndShoot("alchemy-help");
    pop->removeFromParent();
    pop->dispose();
}

}  // namespace
}  // namespace marketpicturestest
