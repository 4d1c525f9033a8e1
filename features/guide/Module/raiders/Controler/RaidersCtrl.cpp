#include "features/guide/Module/raiders/Controler/RaidersCtrl.h"

#include "features/guide/Module/raiders/raidersBattle/RaidersBattleView.h"
#include "features/guide/Module/raiders/raidersBuffer/RaidersBuffView.h"
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipView.h"
#include "features/guide/Module/raiders/raidersInfo/RaidersInfoView.h"
#include "features/guide/Module/raiders/raidersMer/RaidersMerView.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainView.h"
#include "features/guide/Module/raiders/raidersView/RaidersMainView2.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

namespace Module::raiders::Controler {

using GameBase::Main::model::ViewPool;
using GameBase::Main::view::ContentView;
using GameBase::WindowMgr::model::PopKey;
using GameBase::WindowMgr::view::SplitBaseView;

namespace {

template <class T>
std::shared_ptr<ContentView> pooledOrNew(int32_t key) {
    auto pooled = std::dynamic_pointer_cast<T>(
        ViewPool::GetInstance().GetView(key, [](const ContentView& v) { return dynamic_cast<const T*>(&v); }));
    return pooled ? std::static_pointer_cast<ContentView>(pooled) : std::make_shared<T>();
}

}  // namespace

const std::array<int32_t, RaidersCtrl::PAGES>& RaidersCtrl::keys() {
    static const std::array<int32_t, PAGES> k{
        PopKey::UI_RAIDERS_MAIN,  PopKey::UI_RAIDERS_MAIN2, PopKey::UI_RAIDERS_INFO,  PopKey::UI_RAIDERS_MER,
        PopKey::UI_RAIDERS_EQUIP, PopKey::UI_RAIDERS_BUFF,  PopKey::UI_RAIDERS_BATTLE};
    return k;
}

RaidersCtrl::RaidersCtrl() { addEventListeners(); }

RaidersCtrl::~RaidersCtrl() {
    mBus.clear();
    for (auto& slot : mPages) slot.closed.cancel();
}

void RaidersCtrl::addEventListeners() {
    mBus.clear();
    for (int32_t i = 0; i < PAGES; ++i) {
        const auto page = static_cast<Page>(i);
        mBus += ::common::Events::GameDispatcher::addNotify(PopKey::showEvent(keys()[page]),
                                                            runtime::Listener([this, page] { show(page); }));
    }
}

std::shared_ptr<ContentView> RaidersCtrl::make(Page page) {
    const int32_t key = keys()[page];
    switch (page) {
        case MAIN: return pooledOrNew<raidersView::RaidersMainView>(key);
        case MAIN2: return pooledOrNew<raidersView::RaidersMainView2>(key);
        case INFO: return pooledOrNew<raidersInfo::RaidersInfoView>(key);
        case MER: return pooledOrNew<raidersMer::RaidersMerView>(key);
        case EQUIP: return pooledOrNew<raidersEquip::RaidersEquipView>(key);
        case BUFF: return pooledOrNew<raidersBuffer::RaidersBuffView>(key);
        case BATTLE: return pooledOrNew<raidersBattle::RaidersBattleView>(key);
        default: return nullptr;
    }
}

void RaidersCtrl::show(Page page) {
    auto& slot = mPages[page];
    if (!slot.view) {
        slot.view = make(page);
        slot.view->OnGetFromPool();
        slot.closed = slot.view->addEventListener(SplitBaseView::SPLIT_COMPLETED,
                                                  engine::events::EventListener([this, page] { onClosed(page); }));
    }
    slot.view->popView();
}

void RaidersCtrl::onClosed(Page page) {
    auto& slot = mPages[page];
    if (!slot.view || slot.view->splitStatus() != SplitBaseView::SPLIT_BACK) return;
    slot.closed.cancel();
    auto view = std::move(slot.view);
    slot.view.reset();
    view->OnPutIntoPool();
    ViewPool::GetInstance().PushView(view);
}

void RaidersCtrl::dispose() {
    mBus.clear();
    MGController::dispose();
}

void RaidersCtrl::disposeViewResource() {
    for (auto& slot : mPages) {
        slot.closed.cancel();
        if (auto view = std::move(slot.view)) view->dispose();
        slot.view.reset();
    }
}

void RaidersCtrl::disposeStatic() {
    dispose();
    ::common::Singleton<RaidersCtrl>::endIfCurrent(this);
}

}  // namespace Module::raiders::Controler
