/*
 * Shows what raising the chosen emblem's star would give and cost, and sends the request when the
 * conditions hold. updateEquipInfo redraws both columns from EmblemMgr and the item tables and
 * leaves its verdict in _isLvEnough and _isItemEnough, which touch_btn later reads along with the
 * buy cost kept by the base page. So the panel must be refreshed whenever the emblem or the bag
 * changes, which onItemChange does. The request itself changes nothing on screen; the success
 * words wait for the bag's report.
 */
#include "features/emblem/Module/emblem/upstar/EmblemUpstarView.h"

#include <limits>

#include "core/Config/AccountInfo.h"
#include "display/display/Shown.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/vo/EmblemAtt.h"
#include "features/emblem/Module/emblem/vo/EmblemUpstarCfg.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::emblem::upstar {

using ::common::Events::GameDispatcher;
using engine::display::DisplayObject;
using engine::text::TextField;
using GameBase::WindowMgr::model::PopKey;
using Manager::EmblemMgr;
using Module::Item::Main::ItemManager;

namespace {

constexpr double CELL_X = 40, CELL_STEP = 115, CELL_Y = 155;
constexpr double LIST_X = 60, LIST_Y = 30;

}  // namespace

EmblemUpstarView::EmblemUpstarView() : EmblemMaterialPage(PopKey::UI_EMBLEM_UPSTAR, 4) { setUiRPath(LAYOUT); }

// Hands out a reference to the manager's own field, so a choice written through it is the one
// updateEquipInfo and touch_btn read, and it does not live in the page.
int32_t& EmblemUpstarView::chosenEmblem() const { return EmblemMgr::getInstance()->UPSTAR_ITEM; }

void EmblemUpstarView::onInitView() {
    const std::pair<const char*, int32_t> labels[] = {{"_N_label_jj_1", 1499},
                                                      {"_N_label_jj_2", 1499},
                                                      {"_N_label_expense_1", 1500},
                                                      {"_N_label_autobuy_2", 1501},
                                                      {"_N_label_autobuy_3", 1502}};
    for (const auto& [name, number] : labels) put(find<TextField>(name), text(number));
    auto* rise = find<::common::uiComponents::Scale9Button>("_N_btn_jj_1");
    auto* material = find<::common::uiComponents::Scale9Button>("_N_btn_jj_2");
    if (rise) rise->setText(text(1503));
    if (material) material->setText(text(1504));
    buildCells(*this, CELL_X, CELL_STEP, CELL_Y, true);
    buildMerList(LIST_X, LIST_Y);
    findNowAndNext();
    _maxLv1 = find<TextField>("_N_label_qhlv_1");
    _maxLv2 = find<TextField>("_N_label_qhlv_2");
    _needLv = find<TextField>("_N_label_qhlv_3");
    _gou2 = getChildDeeply("_N_canvas_choose_bg3");
    // The tick starts hidden, which also means automatic buying starts switched off.
    setShown(_gou2, false);
    if (auto* area = getChildDeeply("_N_label_touch2")) {
        area->setTouchable(true);
        mTouches += engine::events::onTap(*area, [this] { touchGou2(); });
    }
    findMaterialRow();
    findKindIcons();
    if (rise) mTouches += engine::events::onTap(*rise, [this] { touch_btn(); });
    if (material) mTouches += engine::events::onTap(*material, [this] { get_stuff(); });
    updateAll();
}

void EmblemUpstarView::updateEquipInfo() {
    if (!layoutBuilt()) return;
    // Everything is blanked and both flags are lowered before the first early return, so a missing
    // emblem or star row leaves no text, cost or permission from the previous one. This also sets
    // the buy cost back to 0.
    clearMaterialRow();
    _isItemEnough = false;
    _isLvEnough = false;
    for (auto* field : {_name1, _name2, _lv1, _lv2, _value1, _value2, _maxLv1, _maxLv2, _needLv}) put(field, "");
    auto model = EmblemMgr::getInstance();
    // Cells carrying the same mode compare their emblem with this entry in EmblemItem::checked to
    // decide whether to show the mark.
    model->select_dic[mode] = model->UPSTAR_ITEM;
    showKindIcons(0);
    auto item = _itemManager->get_item_by_id(model->UPSTAR_ITEM);
    if (!item) return;
    // From here the flags are lowered only by a found shortfall. With no star row they stay true,
    // which is why touch_btn tests the row before it looks at them.
    _isItemEnough = true;
    _isLvEnough = true;
    auto cfg = _itemManager->get_cfg(item->cfg_id);
    showKindIcons(cfg ? cfg->type_2 : 0);
    if (cfg) {
        put(_name1, cfg->name, ::common::Consts::Color::StarColor(cfg->quality));
        put(_lv1, std::to_string(cfg->quality) + text(TEXT_STAR));
    }
    auto row = model->get_upstar_cfg(item->cfg_id);
    put(_value1, std::to_string(model->get_emblem_attri(*item).value));
    if (!row) return;
    if (showMaterialRow(row->stuff_id, row->num, row->cost)) _isItemEnough = false;
    put(_maxLv1, text(TEXT_CAP) + std::to_string(row->max_lv) + text(TEXT_CAP_END));
    // Written in green first and turned red below when short: level 12 against a need of 20 reads
    // "12/20" in red, while 20 against 20 stays green.
    put(_needLv, text(TEXT_NEED_LV) + std::to_string(item->strong) + "/" + std::to_string(row->need_lv), GREEN);
    if (item->strong < row->need_lv) {
        _isLvEnough = false;
        if (_needLv) _needLv->setColor(RED);
    }
    // A temporary item with the next definition but the current level and grade lets
    // get_emblem_attri work out the value after the rise. It exists only for this calculation, and
    // a result of 0 or less leaves the field blank.
    Module::Item::Record::ItemBase risen;
    risen.cfg_id = row->next_id;
    risen.strong = item->strong;
    risen.rank = item->rank;
    if (const int32_t after = model->get_emblem_attri(risen).value; after > 0) put(_value2, std::to_string(after));
    if (auto next = _itemManager->get_cfg(row->next_id)) {
        put(_name2, next->name, ::common::Consts::Color::StarColor(next->quality));
        put(_lv2, std::to_string(next->quality) + text(TEXT_NEXT_STAR));
        // The next star's cap comes from that star's own row, so the field stays blank when the
        // next definition has none.
        if (auto nextRow = model->get_upstar_cfg(row->next_id))
            put(_maxLv2, text(TEXT_NEXT_CAP) + std::to_string(nextRow->max_lv) + text(TEXT_NEXT_CAP_END));
    }
}

// The tick's visibility is the setting itself, with no separate flag; a layout without the tick
// counts as off.
bool EmblemUpstarView::autoBuy() const { return _gou2 && _gou2->visible(); }

void EmblemUpstarView::touchGou2() {
    if (_gou2) _gou2->setVisible(!_gou2->visible());
}

// Checks run in a fixed order and the first failure gives the one warning: no emblem, top star,
// level, material, diamonds. Automatic buying can stand in for missing material but not for a
// missing level.
void EmblemUpstarView::touch_btn() {
    auto model = EmblemMgr::getInstance();
    auto item = _itemManager->get_item_by_id(model->UPSTAR_ITEM);
    if (!item) return warn(TEXT_NO_EMBLEM);
    // An emblem without a star row cannot rise, as at the top star.
    auto row = model->get_upstar_cfg(item->cfg_id);
    if (!row || row->next_id == 0) return warn(TEXT_TOP_STAR);
    if (!_isLvEnough) return warn(TEXT_LOW_LEVEL);
    if (!_isItemEnough && !autoBuy()) return warn(TEXT_NO_MATERIAL);
    // The cost is the one the last refresh worked out. Three missing pieces at 20 diamonds each
    // cost 60, so a balance of 59 is refused and 60 passes; with nothing missing the cost is 0.
    if (autoBuy() && Config::AccountInfo::diamond < buyCost()) return warn(TEXT_NO_DIAMOND);
    Controller::EmblemCtrl::getInstance()->do_upstar(model->UPSTAR_ITEM, autoBuy() ? 1 : 0);
    // The success shows once the bag reports the higher star; a refusal shows none.
    auto cfg = _itemManager->get_cfg(item->cfg_id);
    // Keeps the emblem's star from before the rise, under its world id, for the comparison in
    // showRisen; a missing definition is remembered as 0.
    rememberAsk(item->world_id, cfg ? cfg->quality : 0);
}

// Looks up the content type that holds the HZ_COPY window and sends that type's event, with the
// key as the payload naming the window.
void EmblemUpstarView::get_stuff() {
    GameDispatcher::sendNotify(
        PopKey::contentEvent(GameBase::Main::view::map::ContentPopDic::getTypeByKey(PopKey::HZ_COPY)),
        runtime::Value(PopKey::HZ_COPY));
}

// The slots and the panel are redrawn first, so the flags and the cost already match the new bag
// when the success words appear.
void EmblemUpstarView::onItemChange() {
    updateEquips();
    updateEquipInfo();
    // The success shows on the emblems whose higher star the bag now reports.
    showRisen(
        [this](const Module::Item::Record::ItemBase& item) {
            auto cfg = _itemManager->get_cfg(item.cfg_id);
            // An emblem without a definition reports the lowest possible number, which cannot be
            // higher than a remembered star.
            return cfg ? cfg->quality : std::numeric_limits<int32_t>::min();
        },
        TEXT_DONE);
}

}  // namespace Module::emblem::upstar
