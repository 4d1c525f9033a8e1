/*
 * Lists the welfare manager's FL notices on the shared notice page, whose updateView fetches them
 * through notices and sorts them.
 */
#include "features/welfare/Module/Welfare/subView/FLView.h"

#include "features/welfare/Module/Welfare/components/GGList.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"

namespace Module::Welfare::subView {

FLView::FLView() : GGPageBase(KEY, LAYOUT, true, true) { loadLayouts(); }

void FLView::onInitView() {
    _cellList = std::make_shared<components::GGList2>();
    _cellList->setX(LIST_X);
    _cellList->setY(LIST_Y);
    skin()->addChild(_cellList);
    updateView();
}

void FLView::dataBuild() {
    // Data may arrive before the layout is built; onInitView then fills the list.
    if (skin()) updateView();
    onDataCompleted();
}

GGPageBase::Notices FLView::notices() const { return module::WelfareManager::getInstance()->getFLNotices(); }

}  // namespace Module::Welfare::subView
