#include "features/copy/GameBase/MinorFight/view/ui/MinorHideView.h"

#include <utility>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/Module/Copy/Hide/model/HideVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/events/Event.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideList.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/TabBar.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace GameBase::MinorFight::view::ui {

using common::uiComponents::Alert;
using common::uiComponents::TabBar;
using common::uiComponents::TabBarEvent;
using Config::LanguageConfig;

std::shared_ptr<MinorHideView> MinorHideView::over(controller::MinorController& battle) {
    auto scenes = model::MSSceneManger::getInstance();
    Catalogue catalogue;
    catalogue.getHideList = [scenes](int32_t state) { return scenes->getHideList(state); };
    catalogue.getCopyVo = [scenes](int32_t id) { return scenes->getCopyVo(id); };
    catalogue.requestHideInfo = [&battle](int32_t page) { battle.requestHideInfo(page); };
    catalogue.switchScene = [&battle](int32_t id) { battle.switchScene(id); };
    return std::make_shared<MinorHideView>(std::move(catalogue));
}

MinorHideView::MinorHideView(Catalogue catalogue, int32_t, int32_t, int32_t)
    : PopContainer(1), mCatalogue(std::move(catalogue)) {
    setUiRPath(LAYOUT);
}

MinorHideView::~MinorHideView() = default;

void MinorHideView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    if (value && mCatalogue.requestHideInfo) mCatalogue.requestHideInfo(0);
}

void MinorHideView::onInitView() {
    _tab = find<TabBar>("_tabBar");
    _type = HideVo::STATE_NOT_SEARCH;
    if (_tab) {
        // The captions are the texts the tab handler compares with.
        _tab->setLabels({LanguageConfig::Get(TEXT_TAB_NOT_SEARCHED), LanguageConfig::Get(TEXT_TAB_ALL)});
        _tab->setSelectedIndex(0);
        mSubs += _tab->addEventListener(TabBarEvent::TabBarItemClick,
                                        engine::events::EventListener(this, &MinorHideView::onItemClick));
    }
    updateList();
    mSubs += common::Events::GameDispatcher::addNotify(event::SceneEvent::HIDE_INFO_CHANGE,
                                                       runtime::Listener([this](runtime::Event*) { updateList(); }));
}

void MinorHideView::onItemClick(engine::events::Event* event) {
    const std::string caption = event ? event->data().toString() : std::string();
    if (caption == LanguageConfig::Get(TEXT_TAB_NOT_SEARCHED))
        _type = HideVo::STATE_NOT_SEARCH;
    else if (caption == LanguageConfig::Get(TEXT_TAB_ALL))
        _type = TYPE_ALL;
    updateList();
}

void MinorHideView::updateList() {
    if (!skin()) return;
    runtime::Array items;
    if (mCatalogue.getHideList)
        for (const auto& vo : mCatalogue.getHideList(_type)) items.emplace_back(vo);
    if (!_itemList) {
        auto* container = getChildDeeply("_itemContainer");
        if (!container) {
            GameBase::Log::controller::SLOG::ERROR(std::string("hidden-dungeon layout has no _itemContainer: ") + LAYOUT);
            return;
        }
        // The grid is wider than the screen: a layout fits it by scaling the placeholder.
        const double scaleX = container->scaleX(), scaleY = container->scaleY();
        _itemList = common::uiComponents::SimpleScroller::create<MinorHideList>(container, mCatalogue.getCopyVo);
        _itemList->setScaleX(scaleX);
        _itemList->setScaleY(scaleY);
        mSubs += _itemList->addEventListener(
            "select", engine::events::EventListener(this, &MinorHideView::onItemSelectedHandler));
    }
    _itemList->removeAll();
    _itemList->data()->merge(runtime::Value::array(std::move(items)));
}

void MinorHideView::onItemSelectedHandler(engine::events::Event* event) {
    auto vo = event ? event->data().as<HideVo>() : nullptr;
    if (!vo) return;
    _selectVo = vo;
    auto copy = mCatalogue.getCopyVo ? mCatalogue.getCopyVo(vo->copyId) : nullptr;
    // Without its record the cost is unknown: the tap is ignored.
    if (!copy) {
        GameBase::Log::controller::SLOG::WARN("hidden dungeon " + std::to_string(vo->copyId) + " has no record");
        return;
    }
    const int32_t copyId = vo->copyId;
    auto life = mSubs.watch();
    Alert::show(LanguageConfig::Get(TEXT_COST_BEFORE) + std::to_string(copy->power) + LanguageConfig::Get(TEXT_COST_AFTER),
                Alert::OK | Alert::CANCEL,
                [this, life, copyId](common::uiComponents::CloseEvent* close) {
                    if (life.expired() || !close || close->detail != Alert::OK) return;
                    if (mCatalogue.switchScene) mCatalogue.switchScene(copyId);
                },
                true, ALERT_WIDTH, ALERT_HEIGHT);
}

void MinorHideView::dispose() {
    mSubs.clear();
    if (_itemList) _itemList->dispose();
    _itemList.reset();
    PopContainer::dispose();
}

}  // namespace GameBase::MinorFight::view::ui
