/*
 * Compares the chosen emblem with itself one level higher, asks for the step once level and gold
 * allow it, and offers the set-bonus tiers as buttons. Two separate parts are drawn:
 * updateEquipInfo for the chosen emblem and updateEmbleActivate for the tiers, which follow
 * line-up 1 and not the chosen hero. The price shown and the price checked both come from
 * stepCost, so they follow one rule. After a press, touch_qh_btn remembers the level it asked
 * from, and onItemChange redraws the page and shows the success when the bag changes.
 */
#include "features/emblem/Module/emblem/strong/EmblemStrongView.h"

#include <cmath>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/display/Shown.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/vo/EmblemActiveVo.h"
#include "features/emblem/Module/emblem/vo/EmblemAtt.h"
#include "features/emblem/Module/emblem/vo/EmblemUpstarCfg.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::emblem::strong {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using engine::display::DisplayObject;
using engine::text::TextField;
using GameBase::WindowMgr::model::PopKey;
using Manager::EmblemMgr;
using Module::Item::Main::ItemManager;

namespace {

constexpr double CELL_X = 150, CELL_STEP = 118, CELL_Y = 150;
constexpr double LIST_X = 60, LIST_Y = 15;
constexpr int32_t ALERT_WIDTH = 370, ALERT_HEIGHT = 200;

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

void warn(int32_t n) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text(n)),
                                                       true, -1, -1);
}

// The level after one step, wrapping as the runtime's int does.
int32_t nextLevel(int32_t level) { return static_cast<int32_t>(static_cast<uint32_t>(level) + 1u); }

}  // namespace

EmblemStrongView::EmblemStrongView() : EmblemSlotPage(PopKey::UI_EMBLEM_STRONG, 2) { setUiRPath(LAYOUT); }

// Hands out the model's own field, so a choice written through it is what the redraw, the button
// and the cell mark read next.
int32_t& EmblemStrongView::chosenEmblem() const { return EmblemMgr::getInstance()->STRONG_ITEM; }

void EmblemStrongView::onInitView() {
    if (auto* caption = find<TextField>("_N_label_need_money")) caption->setText(text(TEXT_COST_CAPTION));
    _btn = find<::common::uiComponents::Scale9Button>("_N_btn_qh_1");
    if (_btn) _btn->setText(text(TEXT_BUTTON));
    buildCells(*skin(), CELL_X, CELL_STEP, CELL_Y, false);
    buildMerList(LIST_X, LIST_Y);
    _name1 = find<TextField>("_N_label_embelmname_1");
    _name2 = find<TextField>("_N_label_embelmname_2");
    _lv1 = find<TextField>("_N_label_lvnum_1");
    _lv2 = find<TextField>("_N_label_lvnum_2");
    _value1 = find<TextField>("_N_label_atknum_1");
    _value2 = find<TextField>("_N_label_atknum_2");
    _cost = find<TextField>("_N_label_expense_1");
    _needLv = find<TextField>("_N_label_need_lv");
    _btnEmblemCur = getChildDeeply("_N_btn_add");
    _btnEmblemNext = getChildDeeply("_N_btn_next");
    _txtEmblemCurLevel = find<TextField>("_N_label_add2");
    _txtEmblemNextLevel = find<TextField>("_N_label_next2");
    _txtEmblemCurDesc1 = find<TextField>("_N_label_add1");
    _txtEmblemCurDesc2 = find<TextField>("_N_label_add3");
    _txtEmblemNextDesc1 = find<TextField>("_N_label_next1");
    _txtEmblemnextDesc2 = find<TextField>("_N_label_next3");
    _bmEmblemCur = find<::common::uiComponents::BitmapEx>("_N_bitmap_add");
    _bmEmblemNext = find<::common::uiComponents::BitmapEx>("_N_bitmap_next");
    _discountBm = getChildDeeply("_N_bitmap_discount");
    setShown(_discountBm, false);
    findKindIcons();
    if (_btn) mTouches += engine::events::onTap(*_btn, [this] { touch_qh_btn(); });
    // Must come after the lookups above: the update methods skip null fields silently, so a field
    // found later would stay empty until the next redraw.
    updateAll();
    if (_btnEmblemCur) mTouches += engine::events::onTap(*_btnEmblemCur, [this] { showCurrentActiveHandler(); });
    if (_btnEmblemNext) mTouches += engine::events::onTap(*_btnEmblemNext, [this] { showNextActiveHandler(); });
}

// Adds the tier buttons to the base page's update, so the first draw from onInitView covers both
// parts.
void EmblemStrongView::updateAll() {
    EmblemSlotPage::updateAll();
    updateEmbleActivate();
}

// Prices the step from the level the emblem has now, not the one it will reach. get_strong_cost
// does not read the tables itself and answers 0 before they are read, so the model must have
// loaded them by then. An item without a config row is priced as kind 0.
int32_t EmblemStrongView::stepCost(const Module::Item::Record::ItemBase& item) const {
    auto model = EmblemMgr::getInstance();
    auto cfg = _itemManager->get_cfg(item.cfg_id);
    int32_t cost = model->get_strong_cost(cfg ? cfg->type_2 : 0, item.strong);
    // The discounted price is rounded up to whole gold: 101 becomes 80.8 and then 81.
    if (Module::Welfare::module::WelfareManager::getInstance()->activityIsBegin(ACTIVITY_STRONG_DISCOUNT))
        cost = runtime::toInt32(std::ceil(cost * DISCOUNT));
    return cost;
}

// Clears the fields before any lookup, so a missing item or config row leaves them blank instead
// of showing the previous emblem. It runs on a new choice, on bag changes and on welfare changes,
// so it must stay repeatable.
void EmblemStrongView::updateEquipInfo() {
    if (!layoutBuilt()) return;
    for (auto* field : {_name1, _name2, _lv1, _lv2, _value1, _value2, _cost, _needLv})
        if (field) field->setText("");
    auto model = EmblemMgr::getInstance();
    model->select_dic[mode] = model->STRONG_ITEM;
    showKindIcons(0);
    auto item = _itemManager->get_item_by_id(model->STRONG_ITEM);
    if (!item) return;
    auto cfg = _itemManager->get_cfg(item->cfg_id);
    if (!cfg) return;
    showKindIcons(cfg->type_2);
    const auto now = model->get_emblem_attri(*item);
    // The preview is worked out on a scratch item, so the bag's own record is not touched. Grade
    // is copied along with the config id, which keeps the level as the one difference between the
    // two columns: level 12 is compared with level 13.
    Module::Item::Record::ItemBase scratch;
    scratch.cfg_id = item->cfg_id;
    scratch.rank = item->rank;
    scratch.strong = nextLevel(item->strong);
    const auto next = model->get_emblem_attri(scratch);
    auto star = model->get_upstar_cfg(item->cfg_id);
    // The next star's row is needed only to choose the wording at the cap, between one text for a
    // star that can still rise and one for the last star.
    auto nextStar = star ? model->get_upstar_cfg(star->next_id) : nullptr;
    const bool discount =
        Module::Welfare::module::WelfareManager::getInstance()->activityIsBegin(ACTIVITY_STRONG_DISCOUNT);
    setShown(_discountBm, discount);
    if (_cost) _cost->setText(std::to_string(stepCost(*item)));
    // An emblem without a star row has no level cap, and no limit line.
    if (star && _needLv) {
        // With a cap of 40, level 39 shows the limit in green, and level 40 shows a cap text in
        // red.
        if (item->strong < star->max_lv) {
            _needLv->setText(text(TEXT_LIMIT) + std::to_string(star->max_lv));
            _needLv->setColor(GREEN);
        } else {
            _needLv->setText(text(nextStar ? TEXT_CAP_NEXT_STAR : TEXT_CAP_TOP_STAR));
            _needLv->setColor(RED);
        }
    }
    const uint32_t color = ::common::Consts::Color::StarColor(cfg->quality);
    if (_name1) {
        _name1->setText(cfg->name);
        _name1->setColor(color);
    }
    if (_name2) _name2->setColor(color);
    if (_lv1) _lv1->setText(std::to_string(item->strong));
    if (_value1) _value1->setText(std::to_string(now.value));
    // A next value below 1 counts as no further step, so the right-hand name, level and value keep
    // the blanks set at the top.
    if (next.value >= 1) {
        if (_name2) _name2->setText(cfg->name);
        if (_lv2) _lv2->setText(std::to_string(scratch.strong));
        if (_value2) _value2->setText(std::to_string(next.value));
    }
}

// Checks the emblem, then its level, then the gold, and sends the request only when none of them
// refuses.
void EmblemStrongView::touch_qh_btn() {
    auto model = EmblemMgr::getInstance();
    auto item = _itemManager->get_item_by_id(model->STRONG_ITEM);
    if (!item) return warn(TEXT_NO_EMBLEM);
    if (auto star = model->get_upstar_cfg(item->cfg_id)) {
        // The overall top is tested before the star's cap, so an emblem at 300 with a cap of 300
        // gets the top-level text rather than the capped one.
        if (item->strong >= TOP_LEVEL) return warn(TEXT_TOP_LEVEL);
        if (item->strong >= star->max_lv) return warn(TEXT_CAPPED);
    }
    const int32_t cost = stepCost(*item);
    // Gold equal to the price is enough. A shortage opens a question instead of a plain warning,
    // and back106 handles its answer.
    if (Config::AccountInfo::money < cost) {
        auto labels = runtime::Value::object();
        labels.set(Alert::YES_LABEL_KEY, runtime::Value(text(TEXT_NO_GOLD_YES)));
        Alert::show(
            text(TEXT_NO_GOLD), Alert::YES | Alert::CANCEL,
            [this](::common::uiComponents::CloseEvent* e) { back106(e); }, true, ALERT_WIDTH, ALERT_HEIGHT, labels);
        return;
    }
    // The level remembered below is the one before the step: asked at 12, the success belongs to a
    // bag report of 13, not to one that still says 12.
    Controller::EmblemCtrl::getInstance()->do_qh(model->STRONG_ITEM);
    // The success shows once the bag reports the raised level; a refusal shows none.
    rememberAsk(item->world_id, item->strong);
}

// Only YES leads on to the other page; cancelling, or a null event, leaves the player here.
void EmblemStrongView::back106(::common::uiComponents::CloseEvent* event) {
    if (event && event->detail == Alert::YES) GameDispatcher::sendNotify(EVENT_SHOW_CONTENT_LIANJI);
}

// Draws two groups of parts, the reached tier and the one after it, from a fresh count of line-up
// 1. Each group is shown or hidden as a whole, so a button does not stay behind without its texts
// and icon.
void EmblemStrongView::updateEmbleActivate() {
    if (!layoutBuilt()) return;
    auto model = EmblemMgr::getInstance();
    const auto info = model->getYLEmblemInfo();
    // No tier is reported as -1; folding it to 0 leaves one test, above zero, for a reached tier.
    const int32_t current = info.atv > 0 ? info.atv : 0;
    int32_t next = 1;
    // The table decides whether a further tier exists: with tiers 1 to 4, reaching 3 gives 4 as
    // next, and reaching 4 gives -1, which hides the next group.
    if (current > 0) next = model->getEmblemActiveVoByActiveLv(current + 1) ? current + 1 : -1;
    auto showGroup = [](std::initializer_list<DisplayObject*> parts, bool shown) {
        for (auto* part : parts) setShown(part, shown);
    };
    if (current > 0) {
        showGroup({_btnEmblemCur, _txtEmblemCurDesc1, _txtEmblemCurDesc2, _txtEmblemCurLevel, _bmEmblemCur}, true);
        if (_txtEmblemCurLevel) _txtEmblemCurLevel->setText(std::to_string(current));
        if (_bmEmblemCur) _bmEmblemCur->autoSearchTexture(EmblemMgr::getEmblemIconNameByLevel(current), ATLAS);
        const bool hasNext = next > 0;
        showGroup({_btnEmblemNext, _txtEmblemNextDesc1, _txtEmblemnextDesc2, _txtEmblemNextLevel, _bmEmblemNext},
                  hasNext);
        if (hasNext) {
            if (_txtEmblemNextLevel) _txtEmblemNextLevel->setText(std::to_string(next));
            if (_bmEmblemNext) _bmEmblemNext->autoSearchTexture(EmblemMgr::getEmblemIconNameByLevel(next), ATLAS);
        }
        return;
    }
    showGroup({_btnEmblemCur, _txtEmblemCurDesc1, _txtEmblemCurDesc2, _txtEmblemCurLevel, _bmEmblemCur}, false);
    if (_txtEmblemNextLevel) _txtEmblemNextLevel->setText("1");
    if (_bmEmblemNext) _bmEmblemNext->autoSearchTexture(EmblemMgr::getEmblemIconNameByLevel(1), ATLAS);
    // With no tier reached the next group offers tier 1, when the table has one.
    showGroup({_btnEmblemNext, _txtEmblemNextDesc1, _txtEmblemnextDesc2, _txtEmblemNextLevel, _bmEmblemNext},
              model->getEmblemActiveVoByActiveLv(1) != nullptr);
}

// Counts again at the moment of the tap rather than trusting what was drawn, and opens no tip if
// no tier is reached by then.
void EmblemStrongView::showCurrentActiveHandler() {
    const auto info = EmblemMgr::getInstance()->getYLEmblemInfo();
    if (info.atv <= 0) return;
    auto payload = runtime::Value::object();
    payload.set("level", runtime::Value(info.atv));
    payload.set("num", runtime::Value(info.num));
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_EMBLEM_STRONG_POP), payload);
}

void EmblemStrongView::showNextActiveHandler() {
    auto model = EmblemMgr::getInstance();
    const auto info = model->getYLEmblemInfo();
    // Covers both forms of no tier: -1 and 0 each give tier 1, while a reached tier 2 gives 3.
    const int32_t tier = std::max(info.atv + 1, 1);
    auto vo = model->getEmblemActiveVoByActiveLv(tier);
    if (!vo) return;
    // info.num belongs to the reached tier, so the count for the next one is looked up by the
    // level that tier names. A level above the highest one worn has no entry: if the tier names 30
    // and the best emblem is at 20, the tip gets 0.
    auto it = info.all.find(vo->emblemLv);
    auto payload = runtime::Value::object();
    payload.set("level", runtime::Value(tier));
    payload.set("num", runtime::Value(it == info.all.end() ? 0 : it->second));
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_EMBLEM_STRONG_POP), payload);
}

// Redraws the cells, the emblem's fields and the tiers first and plays the success last, so the
// words appear over the new state. The tiers are included because a raised level can complete one.
void EmblemStrongView::onItemChange() {
    updateEquips();
    updateEquipInfo();
    updateEmbleActivate();
    // The success shows on the emblems whose raised level the bag now reports.
    showRisen([](const Module::Item::Record::ItemBase& item) { return item.strong; }, TEXT_DONE);
}

// A welfare change can start or end the offer, so the price and the discount badge are worked out
// again. The tiers do not depend on the offer and are left alone.
void EmblemStrongView::addPageEvents() {
    mBus += GameDispatcher::addNotify(Module::Welfare::controller::WelfareEvent::WELFARE_GG_CHANGE,
                                      runtime::Listener([this] { updateEquipInfo(); }));
}

}  // namespace Module::emblem::strong
