/*
 * Draws one goal-reward record and sends the claim for it. A record passed to the constructor is
 * kept until the layout exists, when onInitView hands it to setInfo; later calls to setInfo reuse
 * the same cell for another record. lookOf turns the award's kind into an icon and a grade, and
 * the record's state decides how the button looks and whether a tap leads to a request.
 */
#include "features/welfare/Module/Welfare/subView/SWItem.h"

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/vo/WelfareCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::Welfare::subView {

using ::common::Consts::Color;
using vo::WelfareCfg;

SWItem::SWItem(std::shared_ptr<WelfareCfg> row) : _vo(std::move(row)) { setUiRPath(LAYOUT); }

SWItem::Look SWItem::lookOf(const WelfareCfg& row) {
    switch (row.type) {
        case WelfareCfg::ITEM: {
            auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(row.value);
            // An id without a config gives an empty Look; its empty icon makes setInfo skip the
            // picture, amount and colours.
            return cfg ? Look{cfg->IconPath(), cfg->quality} : Look{};
        }
        case WelfareCfg::HERO: {
            auto hero = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(row.value);
            return hero ? Look{"Assets/ModelPic/Player/Head/" + std::to_string(hero->resId) + ".png", hero->star}
                        : Look{};
        }
        case WelfareCfg::DIAMOND: return {"Assets/GoodsIcon/45.png", FIXED_GRADE};
        case WelfareCfg::WOOD: return {"Assets/GoodsIcon/44.png", FIXED_GRADE};
        case WelfareCfg::GOLD: return {"Assets/GoodsIcon/43.png", FIXED_GRADE};
        default: return {};
    }
}

void SWItem::onInitView() {
    // This frame stands until a record with an icon brings its own grade.
    if (auto* tab = c("_R_item_tab")) tab->setStyle(Color::StarHeadTab(FRAME_GRADE));
    bindTouchEvent("_R_btn", [this] { onTouchHandler(); });
    if (_vo) setInfo(_vo);
}

void SWItem::setInfo(std::shared_ptr<WelfareCfg> row) {
    _vo = std::move(row);
    // The record is stored before this check, so one that arrives ahead of the skin is drawn later
    // by onInitView.
    if (!_vo || !skin()) return;
    setText("_R_label_name", _vo->name);
    setText("_R_label_des", _vo->des);
    setText("_R_label_info", _vo->des2);
    const Look look = lookOf(*_vo);
    if (!look.icon.empty()) {
        loadSingleAndFill("_R_item_pic", look.icon);
        setText("_R_label_num", std::to_string(_vo->num));
        if (auto* name = t("_R_label_name")) name->setColor(Color::StarColor(look.grade));
        if (auto* tab = c("_R_item_tab")) tab->setStyle(Color::StarHeadTab(look.grade));
    }
    // State 0 shows a grey button that takes no touch, state 2 hides the button and shows the
    // taken mark, and any other value, such as 1, shows a white, touchable one.
    const bool taken = _vo->state == 2;
    setVisible({"_B_got"}, taken);
    setVisible({"_R_btn"}, !taken);
    if (auto* btn = b("_R_btn"); btn && !taken) {
        btn->setTouchable(_vo->state != 0);
        btn->setFontColor(_vo->state != 0 ? ACTIVE_COLOR : WAITING_COLOR);
    }
}

void SWItem::onTouchHandler() {
    if (!_vo || !skin() || ::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    // The state is tested again here because this method is public and can be called without going
    // through the button's touchable flag.
    if (_vo->state == 0 || _vo->state == 2) return;
    controller::WelfareRequest::getInstance()->runSW(_vo->id);
}

}  // namespace Module::Welfare::subView
