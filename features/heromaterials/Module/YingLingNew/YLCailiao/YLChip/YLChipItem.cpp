/*
 * Draws one fragment row and handles its two taps. The row may arrive before or after the layout
 * is built: setInfo stores it and draws only once there is a skin, and onInitView draws whatever
 * is stored by then. Counts are not kept with the row but read from the item store, both when
 * drawing and when the compose button is tapped.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLChip/YLChipItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff1Vo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoItemRules.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::YLCailiao::YLChip {

using ::common::Consts::Color;
using ::common::uiComponents::Canvas;
using Config::LanguageConfig;
using engine::text::TextField;
using Manager::YLCailiaoRules;
using V = YLCailiaoViews;

// The row is stored before the layout is requested, because a cached layout can be built at once
// and onInitView then reads _vo.
YLChipItem::YLChipItem(Row row) : _vo(std::move(row)) { setUiRPath(LAYOUT); }

void YLChipItem::onInitView() {
    _itemNum = find<TextField>("_L_num");
    _name = find<TextField>("_L_name");
    _merCost = find<TextField>("_L_cost");
    _des = find<TextField>("_L_des");
    _btnCp = find<::common::uiComponents::Scale9Button>("_L_btn");
    _itemTab = find<Canvas>("_L_tab");
    _rankTab = find<Canvas>("_L_rank_tab");
    _redTab = find<Canvas>("_L_red");
    _redTxt = find<TextField>("_L_red_txt");
    _career = find<Canvas>("_L_career");
    _jy = find<Canvas>("_L_jy");
    V::setText(find<TextField>("_L_label_yinglingsuipian_1"), LanguageConfig::Get(TEXT_CAPTION_1));
    V::setText(find<TextField>("_L_label_yinglingchandi_1"), LanguageConfig::Get(TEXT_CAPTION_2));
    if (_btnCp) {
        _btnCp->setText(LanguageConfig::Get(TEXT_COMPOSE));
        mTouches += engine::events::onTap(*_btnCp, [this] { onTouchHandler(); });
    }
    V::setText(_redTxt, LanguageConfig::Get(TEXT_SHORT));
    for (int32_t i = 1; i <= V::STAR_SLOTS; ++i) _starArr[i - 1] = find<Canvas>("_L_star" + std::to_string(i));
    if (auto* pic = getChildDeeply("_L_icon")) mTouches += engine::events::onTap(*pic, [this] { onPicTouchHandler(); });
    // Job icon and stars start hidden, so a cell without a row does not show the layout's sample
    // state.
    V::setCareer(_career, 0);
    V::setStar(_starArr, 0);
    // setInfo takes its row by value, so this passes a copy and the move back into _vo does not
    // empty it.
    if (_vo) setInfo(_vo);
}

void YLChipItem::setInfo(Row row) {
    _vo = std::move(row);
    // A null row is still stored, which leaves the drawing as it is and makes both tap handlers
    // return early.
    if (!skin() || !_vo) return;
    auto hero = Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->merc_id);
    const auto count = YLCailiaoItemRules::chipCount(_vo->item_id);
    // Without a hero definition the star count falls to 0, which also picks the name colour and
    // both tab styles and hides the star row.
    const int32_t star = hero ? hero->star : 0;
    if (hero) loadSingleAndFill("_L_icon", V::headPath(hero->resId));
    V::setText(_name, hero ? hero->name : "", Color::StarColor(star));
    if (_rankTab) _rankTab->setStyle(Color::StarHeadTab(star));
    if (_itemTab) _itemTab->setStyle(Color::StarHeadTab(star));
    V::setRank(_jy, hero ? hero->rank : 0);
    V::setText(_merCost, hero ? std::to_string(hero->cost) : "");
    V::setText(_des, _vo->des);
    V::setCareer(_career, hero ? hero->zhuanzhi : 0);
    V::setStar(_starArr, star);
    // State 2 is the one that allows composing. It shows the button and hides the red tab with its
    // text, so one or the other is visible. With 25 owned and 10 needed the label reads 25/10.
    const bool ready = YLCailiaoRules::chipState(count) == 2;
    V::setText(_itemNum, std::to_string(count.owned) + "/" + std::to_string(count.needed),
               ready ? Color::COLOR_GREEN : Color::COLOR_RED);
    if (_btnCp) _btnCp->setVisible(ready);
    if (_redTab) _redTab->setVisible(!ready);
    if (_redTxt) _redTxt->setVisible(!ready);
    if (ready) _cpNum = YLCailiaoRules::composeCount(count);
}

void YLChipItem::onTouchHandler() {
    // The moved check keeps a drag that scrolls the list from counting as a tap on the button.
    if (!_vo || !skin() || ::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    // Counted afresh because the store may have changed since the row was drawn; the state passed
    // on is worked out from the same count.
    const auto count = YLCailiaoItemRules::chipCount(_vo->item_id);
    YLCailiaoRules::compose({_vo, nullptr, count, YLCailiaoRules::chipState(count)});
}

void YLChipItem::onPicTouchHandler() {
    if (!_vo || !skin() || ::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(_vo->merc_id, 0);
}

}  // namespace Module::YingLingNew::YLCailiao::YLChip
