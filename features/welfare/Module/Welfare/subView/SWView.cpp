/*
 * Builds the goal-reward page and keeps its two parts in step with WelfareManager. The list
 * carries row ids only; SWList looks each record up again when it creates or refills a cell. Once
 * the layout is built, the page draws what the manager already holds, subscribes to two change
 * events and then requests the goal states. Each event redraws just its own part: the fixed award
 * or the goal rows.
 */
#include "features/welfare/Module/Welfare/subView/SWView.h"

#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/subView/JLCellRender.h"
#include "features/welfare/Module/Welfare/subView/SWItem.h"
#include "features/welfare/Module/Welfare/subView/SWList.h"
#include "features/welfare/Module/Welfare/vo/WelfareCfg.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::Welfare::subView {

using ::common::Events::GameDispatcher;
using module::WelfareManager;

namespace {
// Linear search by id. It returns null when the manager has no such record, and SWItem then stores
// the null and draws nothing.
std::shared_ptr<vo::WelfareCfg> swRow(int32_t id) {
    for (const auto& row : WelfareManager::getInstance()->getSWCfgs())
        if (row && row->id == id) return row;
    return nullptr;
}
}  // namespace

SWList::DisplayObjectPtr SWList::fillCell(const runtime::Value& id) {
    return std::make_shared<SWItem>(swRow(id.toInt()));
}

void SWList::updateCell(const DisplayObjectPtr& item, const runtime::Value& id) {
    // The cell is refilled in place rather than rebuilt; an object of another type is left alone.
    if (auto* row = dynamic_cast<SWItem*>(item.get())) row->setInfo(swRow(id.toInt()));
}

SWView::SWView() {
    setKey(KEY);
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    hasReturnBtn = true;
    setDataRequester([this] { dataBuilder(); });
    // The page sets its own layout path only in this callback, after the fixed cell's layout has
    // been requested, because onInitView creates a JLCellRender straight away.
    loadClass({JLCellRender::LAYOUT}, runtime::Delegate<>(mLoad.bind([this] { setUiRPath(LAYOUT); })));
}

SWView::~SWView() { mSubs.clear(); }

void SWView::onInitView() {
    _scroll = std::make_shared<SWList>();
    _scroll->setX(LIST_X);
    _scroll->setY(LIST_Y);
    skin()->addChild(_scroll);
    _fixedCell = std::make_shared<JLCellRender>();
    _fixedCell->setX(FIXED_X);
    _fixedCell->setY(FIXED_Y);
    skin()->addChild(_fixedCell);
    setInfo();
    updatejlInfo();
    // Clearing first keeps a single pair of listeners if the layout is built more than once.
    mSubs.clear();
    mSubs += GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_JL_CHANGE,
                                       runtime::Listener(mSubs.bind([this] { updatejlInfo(); })));
    mSubs += GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_SW_CHANGE,
                                       runtime::Listener(mSubs.bind([this] { setInfo(); })));
    // Sent last, so that a change event following from the request finds both listeners in place.
    controller::WelfareRequest::getInstance()->requestSWInfo();
}

void SWView::updatejlInfo() {
    if (_fixedCell) _fixedCell->setCellInfo(WelfareManager::getInstance()->getFixedAwardVo());
}

void SWView::setInfo() {
    if (!_scroll) return;
    auto data = std::make_shared<runtime::Array>();
    // Null records are left out: records with ids 3, null and 7 give the entries 3 and 7.
    for (const auto& row : WelfareManager::getInstance()->getSWCfgs())
        if (row) data->push_back(runtime::Value(row->id));
    _scroll->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(data));
}

void SWView::dataBuilder() {
    // Refreshes the fixed award only; the goal rows are redrawn by setInfo when their own event
    // comes.
    if (skin()) updatejlInfo();
    onDataCompleted();
}

void SWView::dispose() {
    // Both groups are emptied before the base class tears the view down, since their callbacks
    // capture this.
    mSubs.clear();
    mLoad.clear();
    ContentView::dispose();
}

}  // namespace Module::Welfare::subView
