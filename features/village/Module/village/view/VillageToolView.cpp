/*
 * Runs the tool page: the list, the large panel of the selected tool and the way from the use
 * button to the request. The selected id is kept in VillageMgr, so clickCard writes it there and
 * the other steps look the row up from it. A use passes through useTool, confirmed and sendUse,
 * with an alert or a price tip in between when the manager's checks call for one. updateInfo also
 * stores the owned count that confirmed tests later.
 */
#include "features/village/Module/village/view/VillageToolView.h"

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/view/VillageDunView.h"
#include "features/village/Module/village/view/VillageToolItem.h"
#include "features/village/Module/village/view/VillageToolList.h"
#include "features/village/Module/village/vo/VillageToolCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::village::view {

using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using manager::VillageMgr;
using Module::sysTips::tips::SaleTip;

VillageToolView::VillageToolView() {
    // The page's own layout is set from the callback of the load, after the one its cells use.
    loadClass({CLASS_LAYOUT}, runtime::Delegate<>(mCalls.bind([this] { setUiRPath(LAYOUT); })));
}

VillageToolView::~VillageToolView() = default;

std::string VillageToolView::replaceText(int32_t rate, int32_t runningRate) {
    // A rate of 50 over a running 20 gives "使用木材增产50%后，木材增产20%将失效".
    return REPLACE_1 + std::to_string(rate) + REPLACE_2 + std::to_string(runningRate) + REPLACE_3;
}

void VillageToolView::onInitView() {
    using engine::text::TextField;
    _list = ::common::uiComponents::SimpleScroller::create<VillageToolList>(nullptr);
    // The list takes the placeholder's place; a layout without one still gets the list, as a child
    // of the skin.
    if (auto* placeholder = find<engine::display::DisplayObject>("_N_goodlist"))
        replaceElement(_list, placeholder);
    else
        skin()->addChild(_list);
    mCalls += _list->addEventListener(
        engine::events::Event::SELECT,
        engine::events::EventListener(
            [this](engine::events::Event*, const runtime::Value& data) { clickCard(VillageToolList::toolOf(data)); }));
    _effect1 = find<TextField>("_N_label_name");
    _effectv1 = find<TextField>("_N_label_effect");
    _effect2 = find<TextField>("_N_label_name2");
    _effectv2 = find<TextField>("_N_label_effect2");
    _name = find<TextField>("_N_label_itemname");
    _num = find<TextField>("_N_label_num");
    _des = find<TextField>("_N_label_itemdes");
    _useTab = find<engine::display::DisplayObjectContainer>("_N_bottom1");
    _gou = find<::common::uiComponents::Canvas>("_gou", _useTab);
    _cost = find<TextField>("_cost", _useTab);
    if (auto* touch = find<engine::display::DisplayObject>("_touch", _useTab)) touch->setTouchable(true);
    if (_useTab)
        mCalls += _useTab->addEventListener(engine::events::TouchEvent::TOUCH,
                                            engine::events::EventListener([this](engine::events::Event* e) {
                                                touchGou(dynamic_cast<engine::events::TouchEvent*>(e));
                                            }));
    bindTouchEvent("_N_btn_use", [this] { useTool(); });
    _bg = find<::common::uiComponents::BitmapEx>("_bg");

    _item = std::make_shared<VillageToolItem>();
    if (auto* placeholder = find<engine::display::DisplayObject>("_N_item_goodbottom"))
        replaceElement(_item, placeholder);
    else
        skin()->addChild(_item);

    auto& mgr = *VillageMgr::getInstance();
    const auto tools = mgr.getToolArr();
    // Building the page selects the first tool, whatever id the manager held before; with no tools
    // the id stays as it was.
    if (!tools.empty()) mgr._cur_tool_id = tools.front()->id;
    // Comes last, as it fills the parts found above and reads the id just set.
    updateInfo();
}

void VillageToolView::updateInfo() {
    if (!skin()) return;
    UpdateList();
    fillOnce(*this, _bg, BG, mBgShown);
    auto& mgr = *VillageMgr::getInstance();
    auto row = mgr.getToolById(mgr._cur_tool_id);
    if (_item) _item->setInfo(row);
    // Hidden first, so that an id without a row leaves no buy panel showing; tickSeen then reports
    // no tick either.
    if (_useTab) _useTab->setVisible(false);
    if (row) {
        auto items = Module::Item::Main::ItemManager::getInstance();
        _curNum = items->get_num_by_cfg_id(row->id);
        if (_useTab) _useTab->setVisible(row->canBuy == 1);
        // Written again only for another tool or count.
        if (row != mRowShown.lock() || _curNum != mNumShown) {
            // The row is not null here, so an unset or expired weak pointer compares unequal and
            // the first refresh writes the texts.
            mRowShown = row;
            mNumShown = _curNum;
            putText(_cost, std::to_string(row->price));
            putText(_num, OWNED + std::to_string(_curNum));
            if (auto item = items->get_cfg(row->id)) {
                putText(_name, item->name, ::common::Consts::Color::StarColor(item->quality));
                putText(_des, item->describe);
            }
        }
    }
    // Stands outside the row's test, so the header is refreshed even when no tool is selected.
    VillageDunView::effectTexts(_effect1, _effectv1, _effect2, _effectv2);
}

void VillageToolView::UpdateList() {
    if (!_list) return;
    // Gathered into kept storage: the refresh of every second makes no vector.
    VillageMgr::getInstance()->getToolArr(mTools);
    // Compares the row pointers in order, not their fields: new objects with equal values count as
    // new rows and go to the provider.
    if (mTools == mRows) {
        // The same rows: the cells only refresh, as the provider's update would do them.
        for (int32_t i = 0; const auto cell = _list->getCellAt(i); ++i)
            if (auto* tool = dynamic_cast<VillageToolItem*>(cell.get())) tool->setInfo(tool->vo());
        return;
    }
    runtime::Array rows;
    for (const auto& tool : mTools) rows.emplace_back(tool);
    // Copied, not moved, so that mTools keeps its storage for the next gathering.
    mRows = mTools;
    _list->data()->update(runtime::Value::array(std::move(rows)));
}

void VillageToolView::clickCard(const std::shared_ptr<vo::VillageToolCfg>& row) {
    if (!row) return;
    auto& mgr = *VillageMgr::getInstance();
    // A tick set on another tool's panel buys nothing for this one.
    if (row->id != mgr._cur_tool_id && _gou) _gou->setVisible(false);
    // Must precede updateInfo, which reads this id for the panel, while the cells read it for
    // their marks.
    mgr._cur_tool_id = row->id;
    updateInfo();
}

void VillageToolView::touchGou(engine::events::TouchEvent* event) {
    // Reacts to the end of a touch alone; reacting to its start as well would flip the tick twice
    // in one tap.
    if (!event || !_useTab || !_gou || !event->getTouch(_useTab, engine::events::TouchPhase::ENDED)) return;
    _gou->setVisible(!_gou->visible());
}

// The tick keeps its own visible flag while the panel around it is hidden, so both are tested.
bool VillageToolView::tickSeen() const { return _gou && _gou->visible() && _useTab && _useTab->visible(); }

void VillageToolView::useTool() {
    auto& mgr = *VillageMgr::getInstance();
    auto row = mgr.getToolById(mgr._cur_tool_id);
    if (!row) return;
    // When the manager asks first, the use goes on from the alert's answer; otherwise confirmed
    // runs at once with null, so both ways share the price step.
    if (mgr.toolAsksFirst(*row, GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec())) {
        Alert::show(replaceText(row->rate, mgr._tool_add_rate), Alert::OK + Alert::CANCEL,
                    mCalls.bind([this](CloseEvent* event) { confirmed(event); }), true, ALERT_WIDTH, ALERT_HEIGHT);
        return;
    }
    confirmed(nullptr);
}

// Called at once (no event) or by the alert, which goes on only for its OK.
void VillageToolView::confirmed(CloseEvent* event) {
    if (event && event->detail != Alert::OK) return;
    // The alert's answer comes later, so the row is looked up again: it is the tool selected at
    // that moment.
    auto& mgr = *VillageMgr::getInstance();
    auto row = mgr.getToolById(mgr._cur_tool_id);
    if (!row) return;
    // With no sale to confirm, the OK button's name is passed on as if the tip had been accepted.
    // The count is the one from the last updateInfo.
    if (!VillageMgr::toolNeedsSale(*row, _curNum, tickSeen())) return sendUse(SaleTip::OK_BUTTON);
    SaleTip::CallBack answer = mCalls.bind([this](const std::string& button) { sendUse(button); });
    ::common::uiComponents::manager::TipsManager::show(
        SaleTip::NAME,
        runtime::Value::object({{"type", runtime::Value(SaleTip::DIAMOND)},
                                {"money", runtime::Value(row->price)},
                                {"callBack", runtime::Value::box(std::move(answer))}}),
        true, -1, -1);
}

void VillageToolView::sendUse(const std::string& button) {
    // Any other button ends the use here, before a request is made.
    if (button != SaleTip::OK_BUTTON) return;
    auto& mgr = *VillageMgr::getInstance();
    auto row = mgr.getToolById(mgr._cur_tool_id);
    if (!row) return;
    // The tick is read again at sending, so the flag follows the panel as it is now, not as it was
    // when the button was pressed.
    controller::VillageCtrl::getInstance()->useTool(row->id, VillageMgr::toolAutoFlag(*row, tickSeen()));
}

}  // namespace Module::village::view
