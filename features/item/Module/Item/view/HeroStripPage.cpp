#include "features/item/Module/Item/view/HeroStripPage.h"

#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Item::view {

using ::common::Events::GameDispatcher;

HeroStripPage::HeroStripPage()
    : _ylSelectManager(YingLingNew::SelectHelper::model::YLSelectManager::getInstance()),
      _ylManager(YingLingNew::Start::model::YLStartManager::getInstance()),
      _itemManager(Main::ItemManager::getInstance()) {}

runtime::Value HeroStripPage::stripRows(const std::vector<Merc>& heroes) {
    auto rows = std::make_shared<runtime::Array>();
    rows->reserve(heroes.size());
    for (const auto& merc : heroes) rows->push_back(runtime::Value(merc));
    return runtime::Value(rows);
}

void HeroStripPage::dataBuild() {
    if (layoutBuilt()) updateAll();
    onDataCompleted();
}

int32_t HeroStripPage::chosenHero() const {
    auto info = _ylSelectManager->getSelectInfo(selectPurpose());
    return info && !info->selectIds.empty() ? static_cast<int32_t>(info->selectIds.front()) : 0;
}

void HeroStripPage::pickStripHeroes() {
    mMercs = YingLingNew::SelectHelper::model::YLFilterHelper::stripHeroes(selectPurpose());
}

void HeroStripPage::listenStrip(engine::display::DisplayObject& strip, std::function<void(const Merc&)> touched) {
    mTouches += strip.addEventListener(
        "select", engine::events::EventListener(
                      [touched = std::move(touched)](engine::events::Event*, const runtime::Value& data) {
                          touched(data.as<YingLingNew::Start::model::vo::MercBaseInfo>());
                      }));
}

void HeroStripPage::pickHero(const Merc& merc) { _ylSelectManager->setSelectArr(selectPurpose(), {merc->mercId}); }

void HeroStripPage::listenBagAndHeroes() {
    mBus += GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener([this] { onBagChange(); }));
    mBus += GameDispatcher::addNotify(YingLingNew::Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                                      runtime::Listener([this] { onHeroChange(); }));
}

}  // namespace Module::Item::view
