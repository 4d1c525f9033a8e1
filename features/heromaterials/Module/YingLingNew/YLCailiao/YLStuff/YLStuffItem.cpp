/*
 * Shows one material row and reacts to a tap on its icon. The row may arrive before the layout:
 * setInfo then stores it and stops, and onInitView, once the parts are found, runs setInfo again
 * to fill them. The row's type picks the store that supplies icon, grade and count, and later
 * decides what the tap opens.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLStuff/YLStuffItem.h"

#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::YingLingNew::YLCailiao::YLStuff {

using ::common::Consts::Color;
using engine::text::TextField;
using V = YLCailiaoViews;

// The row is in place before the layout is requested, so onInitView finds it even when a cached
// layout is built at once.
YLStuffItem::YLStuffItem(Row row) : _vo(std::move(row)) { setUiRPath(LAYOUT); }

void YLStuffItem::onInitView() {
    _num = find<TextField>("_L_num");
    _des = find<TextField>("_L_des");
    _itemTab = find<::common::uiComponents::Canvas>("_L_tab");
    if (auto* pic = getChildDeeply("_L_icon")) mTouches += engine::events::onTap(*pic, [this] { onPicTouchHandler(); });
    if (_vo) setInfo(_vo);
}

void YLStuffItem::setInfo(Row row) {
    _vo = std::move(row);
    if (!skin() || !_vo) return;
    // The grade stays 0 when the table has no entry for the id; count, tab style and text are
    // still set.
    int32_t grade = 0;
    if (_vo->type == TYPE_ITEM) {
        auto& store = *::Module::Item::Main::ItemManager::getInstance();
        if (auto cfg = store.get_cfg(_vo->id)) {
            loadSingleAndFill("_L_icon", cfg->IconPath());
            grade = cfg->quality;
        }
        V::setText(_num, std::to_string(store.get_num_by_cfg_id(_vo->id)));
    } else {
        // Any type other than TYPE_ITEM is looked up as a hero here, whereas the tap handler acts
        // on the two known types alone.
        auto& heroes = *Start::model::YLStartManager::getInstance();
        if (auto cfg = heroes.getMercInitCfgVo(_vo->id)) {
            loadSingleAndFill("_L_icon", V::headPath(cfg->resId));
            grade = cfg->star;
        }
        V::setText(_num, std::to_string(heroes.get_stuff_num_by_cfg(_vo->id)));
    }
    if (_itemTab) _itemTab->setStyle(Color::StarHeadTab(grade));
    V::setText(_des, _vo->des);
}

void YLStuffItem::onPicTouchHandler() {
    if (!_vo || !skin() || ::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    // An item's id is stored in EquipComposeMrg before the event is sent, because the event itself
    // carries none.
    if (_vo->type == TYPE_HERO) {
        Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(_vo->id, 0);
    } else if (_vo->type == TYPE_ITEM) {
        ::Module::EquipCompose::manager::EquipComposeMrg::getInstance()->_show_id = _vo->id;
        ::common::Events::GameDispatcher::sendNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_EQUIP_TRACE);
    }
}

}  // namespace Module::YingLingNew::YLCailiao::YLStuff
