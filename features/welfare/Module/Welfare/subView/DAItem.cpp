/*
 * Fills a day cell from its record and handles its taps and highlight. setInfo does the main work:
 * it resets the cell, then looks up the item and hero configs that onTouchHandler later reads. It
 * also reads _pos, _showDay and _showNum, so those must be set before it runs. PlayEffect and
 * OnCircleEffEnd manage the single highlight movie and its listeners.
 */
#include "features/welfare/Module/Welfare/subView/DAItem.h"

#include <algorithm>
#include <utility>

#include "core/common/Display/EffectMovie.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Welfare::subView {

using ::common::Consts::Color;
using Module::Item::Main::ItemManager;

DAItem::DAItem(std::optional<Day> record) : _vo(std::move(record)) { setUiRPath(LAYOUT); }

std::string DAItem::amountText(int32_t amount) {
    // The division drops the remainder: 9999 gives "x9999", 10000 gives "x1w" and 25999 gives
    // "x2w".
    return "x" + (amount >= 10000 ? std::to_string(amount / 10000) + "w" : std::to_string(amount));
}

void DAItem::onInitView() {
    bindTouchEvent(
        "_N_bit_bg", [this] { onTouchHandler(); }, "_N_bt9_whd", [this] { onTouchHandler(); }, "_N_bt9_yqd",
        [this] { onTouchHandler(); });
    // A record given before the layout was built is only stored, so it is drawn now. setInfo takes
    // its argument by value, so _vo is copied before being moved back in.
    if (_vo) setInfo(_vo);
}

void DAItem::setInfo(std::optional<Day> record) {
    _vo = std::move(record);
    // Both configs are dropped before the early returns below, so a cell that ends up without an
    // item does not answer taps with the previous one's details.
    _itemCfg = nullptr;
    _mercCfg = nullptr;
    if (!skin()) return;
    setVisible({"_N_cav_jing", "_N_bt9_yqd", "_N_bt9_whd"}, false);
    if (auto* tab = c("_N_cav_lframe")) tab->setStyle(Color::StarHeadTab(1));
    if (!_vo || _vo->goods.empty()) return;
    OnCircleEffEnd();
    setText("_N_label_day", "");
    setVisible({"_N_bitmap_daybg"}, false);
    // _pos counts from 1: 3 reads goods[2], and a day with only two goods stops here.
    if (_pos < 1 || static_cast<size_t>(_pos) > _vo->goods.size()) return;
    const Day::Good& good = _vo->goods[_pos - 1];
    auto& items = *ItemManager::getInstance();
    _itemCfg = items.get_cfg(good.id);
    if (!_itemCfg) return;
    // A grid cell marked showDiamond takes its icon, frame quality and hero lookup from item 532,
    // while _itemCfg keeps the day's own good. Detail cells show the good itself.
    auto shown = !_showNum && _vo->showDiamond ? items.get_cfg(DIAMOND_ITEM) : _itemCfg;
    if (!shown) return;
    loadSingleAndFill("_N_bit_bg", shown->IconPath());
    setText("_N_lbl_100", _showNum ? amountText(good.num) : std::string());
    // The marks belong to grid cells only, and isGone wins over canGet when both are set.
    if (!_showNum) {
        if (_vo->isGone)
            setVisible({"_N_bt9_yqd"}, true);
        else if (_vo->canGet)
            setVisible({"_N_bt9_whd"}, true);
    }
    // Only a cell at position 3 plays the highlight; blick is passed on as its kind.
    if (_vo->blick > 0 && _pos == 3) PlayEffect(_vo->blick);
    if (_showDay) {
        setText("_N_label_day", std::to_string(_vo->dayTh) + DAY_SUFFIX);
        setVisible({"_N_bitmap_daybg"}, true);
    }
    if (auto* tab = c("_N_cav_lframe")) tab->setStyle(Color::StarHeadTab(shown->quality));
    _mercCfg = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(shown->role_cfg);
    // A hero with a rank below 1 gets no badge, but _mercCfg stays set, so a tap on its detail
    // cell still opens the hero's details.
    if (_mercCfg && _mercCfg->rank >= 1) {
        setVisible({"_N_cav_jing"}, true);
        if (auto* badge = c("_N_cav_jing")) badge->setStyle(Color::rankStytle(_mercCfg->rank));
    }
}

void DAItem::onTouchHandler() {
    if (!skin()) return;
    // The hero check comes first, so a hero card opens its details at any position; without a
    // hero, only the third detail cell reacts.
    if (_mercCfg && _showNum)
        return Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(_mercCfg->id, 0);
    if (!_itemCfg || !_showNum || _pos != 3) return;
    const auto& described = ItemManager::getInstance()->get_show_des_items();
    // Items in this list show their description in a tip; for others the bag information is
    // requested.
    if (std::find(described.begin(), described.end(), _itemCfg->id) != described.end())
        return ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                                  runtime::Value(_itemCfg->describe), true, -1, -1);
    Module::Item::Main::ItemController::getInstance()->request_bagInfo(_itemCfg->id, 0);
}

// The movie's listeners capture this, so they are dropped before the members go.
DAItem::~DAItem() { mEffect.clear(); }

void DAItem::PlayEffect(int32_t kind) {
    // Ends a running highlight first, so a cell never holds two movies.
    OnCircleEffEnd();
    if (!skin()) return;
    mEffectKind = kind;
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setFrameRate(EFFECT_FRAME_RATE);
    skin()->addChild(_CircleEff);
    _CircleEff->setX(skin()->x() + EFFECT_DX);
    _CircleEff->setY(skin()->y() + EFFECT_DY);
    _CircleEff->setScaleY(EFFECT_SCALE);
    _CircleEff->IsCenterPivot = true;
    // The movie is added last and lies over the cell's content, so a touch ending on it is passed
    // to the cell's own handler.
    mEffect += _CircleEff->addEventListener(
        engine::events::TouchEvent::TOUCH, engine::events::EventListener([this](engine::events::Event* e) {
            auto* touch = static_cast<engine::events::TouchEvent*>(e);
            if (touch->getTouch(_CircleEff.get(), engine::events::TouchPhase::ENDED)) onTouchHandler();
        }));
    mEffect += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                            engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(effectPath(kind), EFFECT_DURATION, true, EFFECT_SCALE);
}

void DAItem::OnCircleEffEnd() {
    mEffectKind = 0;
    mEffect.clear();
    // The member is emptied before the movie is taken down, so a nested call finds nothing left to
    // dispose of.
    if (auto gone = std::exchange(_CircleEff, nullptr)) {
        gone->removeFromParent();
        gone->dispose();
    }
}

}  // namespace Module::Welfare::subView
