/*
 * Fills one tool cell from a tool row, the bag's count and the manager's selected id. The
 * constructor stores the row and names the layout; onInitView looks up the parts and hands the row
 * to setInfo, which later refreshes call again. The values last written are kept, so a repeated
 * call with unchanged data rewrites no text.
 */
#include "features/village/Module/village/view/VillageToolItem.h"

#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/vo/VillageToolCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::village::view {

VillageToolItem::VillageToolItem(Tool vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

void VillageToolItem::onInitView() {
    _head = find<::common::uiComponents::BitmapEx>("_head");
    _num = find<engine::text::TextField>("_N_goodnum");
    _gou = find<::common::uiComponents::Canvas>("_N_canvas_choose");
    _time = find<engine::text::TextField>("_N_label_time");
    if (_gou) _gou->setVisible(false);
    setInfo(_vo);
}

void VillageToolItem::setInfo(const Tool& vo) {
    _vo = vo;
    // Without a skin the row is only stored; onInitView passes it in again.
    if (!skin()) return;
    if (_gou) _gou->setVisible(false);
    if (!_vo) return;
    if (_gou) _gou->setVisible(_vo->id == manager::VillageMgr::getInstance()->_cur_tool_id);
    auto items = Module::Item::Main::ItemManager::getInstance();
    auto item = items->get_cfg(_vo->id);
    if (!item) return;
    // The icon's path is built only when the tool changes.
    if (_vo->id != mHeadToolShown) fillOnce(*this, _head, item->IconPath(), mHeadShown);
    mHeadToolShown = _vo->id;
    // The refreshes every second rewrite only what changed.
    const int32_t owned = items->get_num_by_cfg_id(_vo->id);
    // The shown count starts at -1, so a first count of 0 is written too.
    if (owned != mNumShown) putText(_num, std::to_string(owned));
    mNumShown = owned;
    // The time gives the text and the quality its colour, so a change in either rewrites the
    // label.
    if (_vo->time != mTimeShown || item->quality != mQualityShown)
        putText(_time, manager::VillageMgr::toolHours(_vo->time), ::common::Consts::Color::StarColor(item->quality));
    mTimeShown = _vo->time;
    mQualityShown = item->quality;
}

}  // namespace Module::village::view
