/*
 * Shows a help record in a cell and opens the window it names when tapped. The record is kept from
 * construction, drawn once the skin exists, and replaced through setInfo when the cell is reused.
 */
#include "features/guide/Module/raiders/raidersInfo/RaidersInfoItem.h"

#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/guide/Module/raiders/raidersView/RaidersCellTouch.h"
#include "features/guide/Module/raiders/vo/RaidersInfo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace Module::raiders::raidersInfo {

using ::common::Consts::ColorTxt;
using ::common::Events::GameDispatcher;

RaidersInfoItem::RaidersInfoItem(Row row) : _vo(std::move(row)) {
    _atlasName = "main";
    setUiRPath(LAYOUT);
}

RaidersInfoItem::~RaidersInfoItem() { mTouch.cancel(); }

void RaidersInfoItem::onInitView() {
    // If the field is absent or has no parent, _des stays null and setInfo leaves the description
    // out.
    if (auto* field = t("_N_Label_Des"); field && field->parent()) _des = ColorTxt::create(field, 0);
    setText("_N_Label_ljqw", Config::LanguageConfig::Get(TEXT_LINK));
    // The record is read at the time of the tap, so a reused cell follows the link of the row it
    // shows now.
    mTouch = raidersView::onCellTap(*skin(), [this] {
        if (_vo) link(*_vo);
    });
    // Draws the record that was stored before there was a skin to fill.
    setInfo(_vo);
}

void RaidersInfoItem::setInfo(Row row) {
    _vo = std::move(row);
    // A null record is stored too: the old visuals remain, but a tap then does nothing.
    if (!skin() || !_vo) return;
    if (_des) _des->setTxt(_vo->des);
    setVisible({"_N_Label_ljqw", "_N_Label_line"}, _vo->sys_id != 0);
    if (getChildDeeply("_N_BitmapEx_Icon")) loadSingleAndFill("_N_BitmapEx_Icon", ICON);
}

void RaidersInfoItem::link(const vo::RaidersInfo& row) {
    if (row.sys_id < 1) return;
    if (row.sys_id == YINGLING_CHIP) {
        // The tab is set before the event goes out, so that listeners opening the bag already find
        // it.
        YingLingNew::YLCailiao::Manager::YLCailiaoMgr::getInstance()->_curTab = CHIP_TAB;
        ::common::Events::ParamEvent event(YingLingNew::Start::controller::YLCommonEvent::MERC_SHOW_BAG,
                                           runtime::Value::null(), false, false);
        GameDispatcher::getInstance()->dispatchEvent(event);
        return;
    }
    // The window's type from ContentPopDic completes the event name, and the window key itself
    // travels as the payload.
    GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT +
                                   std::to_string(GameBase::Main::view::map::ContentPopDic::getTypeByKey(row.sys_id)),
                               runtime::Value(row.sys_id));
}

}  // namespace Module::raiders::raidersInfo
