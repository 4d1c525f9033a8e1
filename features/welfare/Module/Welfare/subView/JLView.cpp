/*
 * Fills a JLList with the dynamic awards of WelfareManager. updateView rebuilds the whole data
 * provider, and it runs when the skin is ready, when data is requested and on WELFARE_JL_CHANGE.
 * The page listens for that event only between OnGetFromPool and OnPutIntoPool or dispose, so a
 * pooled page does not react to it.
 */
#include "features/welfare/Module/Welfare/subView/JLView.h"

#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/subView/JLList.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Welfare::subView {

JLView::JLView() {
    setKey(KEY);
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    hasReturnBtn = true;
    setDataRequester([this] { dataBuilder(); });
    setUiRPath(LAYOUT);
}

void JLView::onInitView() {
    _cellList = std::make_shared<JLList>();
    _cellList->setX(LIST_X);
    _cellList->setY(LIST_Y);
    skin()->addChild(_cellList);
    updateView();
}

void JLView::updateView() {
    // The change event can come before onInitView has built the list; nothing is lost, as
    // onInitView calls this itself.
    if (!skin() || !_cellList) return;
    auto data = std::make_shared<runtime::Array>();
    for (const auto& award : module::WelfareManager::getInstance()->getDynamicAwards())
        data->push_back(runtime::Value(award));
    _cellList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(data));
}

void JLView::dataBuilder() {
    if (skin()) updateView();
    onDataCompleted();
}

void JLView::OnGetFromPool() {
    // Clearing first keeps one subscription even if the page is taken out twice without being put
    // back.
    mJL.clear();
    mJL += ::common::Events::GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_JL_CHANGE,
                                                       runtime::Listener(mJL.bind([this] { updateView(); })));
    // On the first showing there may be no list yet, so its listeners are only attached again for
    // a page that was already built.
    if (skin() && _cellList) _cellList->AddListener();
    ContentView::OnGetFromPool();
}

void JLView::OnPutIntoPool() {
    mJL.clear();
    if (_cellList) _cellList->RemoveListener();
    ContentView::OnPutIntoPool();
}

void JLView::dispose() {
    mJL.clear();
    ContentView::dispose();
}

}  // namespace Module::Welfare::subView
