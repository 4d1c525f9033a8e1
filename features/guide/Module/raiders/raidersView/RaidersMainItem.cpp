/*
 * Fills one help entry's cell from its row and sends a tap on to where the row leads. The row may
 * come before the layout or after it: setInfo keeps it in either case, and onInitView applies the
 * kept row once the fields are found. A tap goes through link, which turns the row's type into a
 * content notification, a codex event or nothing.
 */
#include "features/guide/Module/raiders/raidersView/RaidersMainItem.h"

#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/raidersView/RaidersCellTouch.h"
#include "features/guide/Module/raiders/vo/RaidersMainCfg.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::raiders::raidersView {

using ::common::Consts::ColorTxt;
using ::common::Events::GameDispatcher;
using GameBase::Main::event::ShowContentEvent;
using GameBase::WindowMgr::model::PopKey;

namespace {

// The area is part of the event's name and the window key is its value: a heroes link sends
// EVENT_SHOW_CONTENT followed by "33".
void showContent(int32_t type, int32_t key) {
    GameDispatcher::sendNotify(ShowContentEvent::EVENT_SHOW_CONTENT + std::to_string(type), runtime::Value(key));
}

}  // namespace

RaidersMainItem::RaidersMainItem(Row row) : _vo(std::move(row)) {
    _atlasName = "main";
    setUiRPath(LAYOUT);
}

// The tap handler captures this, so it must not outlive the item.
RaidersMainItem::~RaidersMainItem() { mTouch.cancel(); }

void RaidersMainItem::onInitView() {
    if (auto* field = t("_N_Label_title"); field && field->parent()) _title = ColorTxt::create(field, 3);
    if (auto* field = t("_N_Label_des"); field && field->parent()) _des = ColorTxt::create(field, 0);
    _itemPic = getChildDeeply("_N_BitmapEx_Icon");
    // The handler reads _vo when the tap comes, so a cell given another row follows the new one.
    mTouch = onCellTap(*skin(), [this] {
        if (_vo) link(*_vo);
    });
    setInfo(_vo);
}

void RaidersMainItem::setInfo(Row row) {
    _vo = std::move(row);
    // The row is stored before this check, so one set without a skin is not lost. A null row
    // leaves the old texts and picture standing, but taps then do nothing.
    if (!skin() || !_vo) return;
    if (_title) _title->setTxt(_vo->title);
    if (_des) _des->setTxt(_vo->des);
    if (_itemPic) loadSingleAndFill("_N_BitmapEx_Icon", ICON_DIR + std::to_string(_vo->icon) + ".png");
}

void RaidersMainItem::link(const vo::RaidersMainCfg& row) {
    switch (row.type) {
        case TYPE_HEROES: showContent(CONTENT_HEROES, PopKey::UI_RAIDERS_MER); break;
        case TYPE_NONE: break;
        case TYPE_TOPIC:
            // Stored first, so that the info page built for this showing lists the topic.
            Manager::RaidersMgr::getInstance()->_type = row.id;
            showContent(CONTENT_INFO, PopKey::UI_RAIDERS_INFO);
            break;
        case TYPE_BUFFS: showContent(CONTENT_BUFFS, PopKey::UI_RAIDERS_BUFF); break;
        case TYPE_BATTLE: showContent(CONTENT_BATTLE, PopKey::UI_RAIDERS_BATTLE); break;
        case TYPE_CODEX: {
            ::common::Events::ParamEvent event(YingLingNew::Start::controller::YLCommonEvent::MERC_SHOW_TUJIAN,
                                               runtime::Value::null(), false, false);
            GameDispatcher::getInstance()->dispatchEvent(event);
            break;
        }
        default: showContent(GameBase::Main::view::map::ContentPopDic::getTypeByKey(row.type), row.type); break;
    }
}

}  // namespace Module::raiders::raidersView
