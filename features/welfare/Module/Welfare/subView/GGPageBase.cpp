/*
 * Loads the row layout, then the page's own, and fills the list from whatever notices the derived
 * page returns. updateView is the one refresh path, used by the change event, by pages on their
 * own and, if the flag asks for it, on leaving the pool.
 */
#include "features/welfare/Module/Welfare/subView/GGPageBase.h"

#include "features/welfare/Module/Welfare/components/GGCellRender.h"
#include "features/welfare/Module/Welfare/components/GGList.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::Welfare::subView {

using ::common::Events::GameDispatcher;

GGPageBase::GGPageBase(int32_t key, std::string layout, bool lastById, bool refreshFromPool)
    : mLayout(std::move(layout)), mLastById(lastById), mRefreshFromPool(refreshFromPool) {
    setKey(key);
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    hasReturnBtn = true;
    setDataRequester([this] { dataBuild(); });
}

void GGPageBase::loadLayouts() {
    loadClass({components::GGCellRender::LAYOUT}, runtime::Delegate<>(mLoad.bind([this] { loadclassComplete(); })));
}

void GGPageBase::loadclassComplete() { setUiRPath(mLayout); }

void GGPageBase::updateView() {
    // A change event may come while the layouts are still loading, before there is a list to fill.
    if (!skin() || !_cellList) return;
    // Sorting works on this local vector, so the order of the source list stays untouched.
    Notices list = notices();
    components::GGList::sortNotices(list, mLastById);
    auto data = std::make_shared<runtime::Array>();
    for (const auto& notice : list) data->push_back(runtime::Value(notice));
    _cellList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(data));
}

void GGPageBase::OnGetFromPool() {
    // Clearing first keeps a repeated call from listening twice.
    mGG.clear();
    mGG += GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_GG_CHANGE,
                                     runtime::Listener(mGG.bind([this] { welfareGGChange(); })));
    if (skin()) {
        // No change events are heard in the pool, so the old rows may be out of date; pages with
        // this flag rebuild them now.
        if (mRefreshFromPool) updateView();
        if (_cellList) {
            _cellList->AddListener();
            // A page opened again lists its notices from the top, not where it was left.
            if (_cellList->scroller()) _cellList->scroller()->ScrollToTop();
        }
    }
    ContentView::OnGetFromPool();
}

void GGPageBase::OnPutIntoPool() {
    mGG.clear();
    if (_cellList) _cellList->RemoveListener();
    ContentView::OnPutIntoPool();
}

void GGPageBase::dispose() {
    mGG.clear();
    // Cleared only on disposal, because a layout load may outlast a trip through the pool.
    mLoad.clear();
    ContentView::dispose();
}

}  // namespace Module::Welfare::subView
