/*
 * Shows one emblem before and after a grade step and vets a press of the advance button before the
 * request goes out. onInitView looks up the layout's fields first and only then calls updateAll,
 * since updateEquipInfo writes into those fields. updateEquipInfo also leaves _isItemEnough
 * behind, which touch_btn reads together with the two ticks, so the press relies on the last
 * redraw. The server's answer comes back separately as a notification, and showResult plays it on
 * the chosen emblem's cell.
 */
#include "features/emblem/Module/emblem/advance/EmblemAdvanceView.h"

#include <charconv>
#include <cmath>

#include "core/Config/AccountInfo.h"
#include "display/display/Shown.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/vo/EmblemAtt.h"
#include "features/emblem/Module/emblem/vo/EmblemRankCfg.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::emblem::advance {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using engine::display::DisplayObject;
using engine::text::TextField;
using GameBase::WindowMgr::model::PopKey;
using Manager::EmblemMgr;
using Module::Item::Main::ItemManager;

namespace {

constexpr double CELL_X = 40, CELL_STEP = 115, CELL_Y = 155;
constexpr double LIST_X = 60, LIST_Y = 30;
constexpr int32_t BOX_WIDTH = 400, BOX_HEIGHT = 250;
constexpr int32_t WORD_SIZE = 26;
constexpr double WORD_SECONDS = 0.7, WORD_HIGH = 350, WORD_LOW = 450;

// The grade after this one, wrapping as the runtime's int does.
int32_t nextGrade(int32_t grade) { return static_cast<int32_t>(static_cast<uint32_t>(grade) + 1u); }

}  // namespace

// The rate holds only the part above 1, so 1 is added for display: 120 with a rate of 0.5 gives
// "120x1.5", and a rate of 0 still shows "120x1".
std::string EmblemAdvanceView::valueWithFactor(int32_t value, double attRate) {
    const double factor = attRate + 1.0;
    // A row without its rate has no factor to show.
    if (!std::isfinite(factor)) return std::to_string(value);
    // The shortest text that reads back as the same double needs at most 24 characters, so 32 is
    // enough. to_chars writes no terminating zero, which is why the string is built from the range
    // up to end.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, factor);
    if (ec != std::errc()) return std::to_string(value);
    return std::to_string(value) + "x" + std::string(buffer, end);
}

EmblemAdvanceView::EmblemAdvanceView() : EmblemMaterialPage(PopKey::UI_EMBLEM_ADVANCE, 3) { setUiRPath(LAYOUT); }

// The reference points into the shared model, not into the page, so a const method can hand out
// something writable, and a write through it changes what updateEquipInfo and touch_btn read.
int32_t& EmblemAdvanceView::chosenEmblem() const { return EmblemMgr::getInstance()->ADVANCE_ITEM; }

void EmblemAdvanceView::onInitView() {
    const std::pair<const char*, int32_t> labels[] = {
        {"_N_label_tips", 1505},     {"_N_label_expense_1", 1506}, {"_N_label_autobuy_xiaoh", 1501},
        {"_N_label_failtips", 1507}, {"_N_label_autobuy_2", 1501}, {"_N_label_autobuy_3", 1508},
        {"_N_label_jj_2", 1509},     {"_N_label_rate_1", 1510},    {"_N_label_jj_1", 1509}};
    for (const auto& [name, number] : labels) put(find<TextField>(name), text(number));
    auto* advance = find<::common::uiComponents::Scale9Button>("_N_btn_jj_1");
    auto* material = find<::common::uiComponents::Scale9Button>("_N_btn_jj_2");
    if (advance) advance->setText(text(1511));
    if (material) material->setText(text(1504));
    buildCells(*this, CELL_X, CELL_STEP, CELL_Y, true);
    buildMerList(LIST_X, LIST_Y);
    findNowAndNext();
    _protectCost = find<TextField>("_N_protect_cost");
    _successRate = find<TextField>("_N_label_rate");
    _gou = getChildDeeply("_N_canvas_choose_bg3");
    _gou2 = getChildDeeply("_N_canvas_choose_bg4");
    // A hidden tick means off, so the page opens without protection and without automatic buying.
    setShown(_gou, false);
    setShown(_gou2, false);
    for (auto [name, handler] : {std::pair{"_N_label_touch", &EmblemAdvanceView::touchGou},
                                 std::pair{"_N_label_touch2", &EmblemAdvanceView::touchGou2}}) {
        if (auto* area = getChildDeeply(name)) {
            area->setTouchable(true);
            // The handler is copied under a new name because C++17 does not let a lambda capture a
            // structured binding directly.
            mTouches += engine::events::onTap(*area, [this, touch = handler] { (this->*touch)(); });
        }
    }
    findMaterialRow();
    findKindIcons();
    if (advance) mTouches += engine::events::onTap(*advance, [this] { touch_btn(); });
    if (material) mTouches += engine::events::onTap(*material, [this] { get_stuff(); });
    updateAll();
}

// Blanks the page first and then fills in what the item and the tables can supply, so the early
// return leaves empty fields rather than those of the emblem shown before.
void EmblemAdvanceView::updateEquipInfo() {
    if (!layoutBuilt()) return;
    clearMaterialRow();
    _isItemEnough = false;
    for (auto* field : {_name1, _name2, _lv1, _lv2, _value1, _value2, _protectCost, _successRate}) put(field, "");
    auto model = EmblemMgr::getInstance();
    // Written before the item lookup, so the mark on the cells follows the choice even when no
    // such item is found.
    model->select_dic[mode] = model->ADVANCE_ITEM;
    showKindIcons(0);
    auto item = _itemManager->get_item_by_id(model->ADVANCE_ITEM);
    if (!item) return;
    // Material counts as sufficient until the grade's row says otherwise: a true from
    // showMaterialRow takes the flag back, and a grade without a row leaves it set.
    _isItemEnough = true;
    auto cfg = _itemManager->get_cfg(item->cfg_id);
    showKindIcons(cfg ? cfg->type_2 : 0);
    if (cfg) {
        const uint32_t color = ::common::Consts::Color::StarColor(cfg->quality);
        put(_name1, cfg->name, color);
        put(_name2, cfg->name, color);
    }
    put(_lv1, std::to_string(item->rank) + text(TEXT_GRADE));
    // The attribute is taken from a copy at grade 0 because valueWithFactor writes the grade's
    // factor beside it. Both columns therefore share one base number and differ only in the
    // factor, as in "120x1.2" and "120x1.5".
    Module::Item::Record::ItemBase plain;
    plain.cfg_id = item->cfg_id;
    plain.strong = item->strong;
    plain.rank = 0;
    const int32_t value = model->get_emblem_attri(plain).value;
    auto row = model->get_rank_cfg(item->rank);
    // At the top grade there is no next row, so the right-hand grade and attribute stay blank as
    // cleared above.
    auto next = model->get_rank_cfg(nextGrade(item->rank));
    if (next) put(_lv2, std::to_string(nextGrade(item->rank)) + text(TEXT_NEXT_GRADE));
    if (row) {
        put(_protectCost, std::to_string(row->protect_cost));
        // The table holds the rate as a fraction: 0.5 becomes "50%".
        put(_successRate, std::to_string(runtime::toInt32(row->success_rate * 100)) + "%");
        if (showMaterialRow(row->cost_item, row->cost_num, row->cost)) _isItemEnough = false;
    }
    put(_value1, row ? valueWithFactor(value, row->att_rate) : std::to_string(value));
    if (next) put(_value2, valueWithFactor(value, next->att_rate));
}

// The tick's own visibility is the stored setting, so there is no second flag to keep in step, and
// a layout without the tick reads as off.
bool EmblemAdvanceView::protect() const { return _gou && _gou->visible(); }
bool EmblemAdvanceView::autoBuy() const { return _gou2 && _gou2->visible(); }

void EmblemAdvanceView::touchGou() {
    if (_gou) _gou->setVisible(!_gou->visible());
}

void EmblemAdvanceView::touchGou2() {
    if (_gou2) _gou2->setVisible(!_gou2->visible());
}

// Stops at the first refusal, so one press gives at most one warning and nothing is sent until
// each check has passed. Automatic buying lifts the material check, but its price must then be
// covered.
void EmblemAdvanceView::touch_btn() {
    auto model = EmblemMgr::getInstance();
    auto item = _itemManager->get_item_by_id(model->ADVANCE_ITEM);
    if (!item) return warn(TEXT_NO_EMBLEM);
    if (!model->get_rank_cfg(nextGrade(item->rank))) return warn(TEXT_TOP_GRADE);
    if (!_isItemEnough && !autoBuy()) return warn(TEXT_NO_MATERIAL);
    const int64_t buy = autoBuy() ? buyCost() : 0;
    if (Config::AccountInfo::diamond < buy) return warn(TEXT_NO_DIAMOND);
    // A grade without its own row asks no protection cost.
    auto row = model->get_rank_cfg(item->rank);
    const int64_t protection = protect() && row ? row->protect_cost : 0;
    // The purchase takes diamonds alone, while protection may draw on the rest plus crystals: 100
    // diamonds, a purchase of 80 and 30 crystals leave 50, which covers a protection cost of 50
    // but not 51. The check above must come first, or crystals would seem to pay for the purchase.
    if (Config::AccountInfo::diamond - buy + Config::AccountInfo::crystal < protection) return warn(TEXT_NO_PROTECTION);
    Controller::EmblemCtrl::getInstance()->do_advance(model->ADVANCE_ITEM, protect() ? 1 : 0, autoBuy() ? 1 : 0);
}

void EmblemAdvanceView::get_stuff() {
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(text(TEXT_MATERIAL_OK)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(text(TEXT_MATERIAL_CANCEL)));
    Alert::show(
        text(TEXT_MATERIAL_BOX), Alert::OK | Alert::CANCEL,
        [this](::common::uiComponents::CloseEvent* e) { levelFunc(e); }, false, BOX_WIDTH, BOX_HEIGHT, labels);
}

// A null event takes the same branch as the other button and opens the market.
void EmblemAdvanceView::levelFunc(::common::uiComponents::CloseEvent* event) {
    // Both buttons lead somewhere: OK to the guild battle, the other to the market.
    if (event && event->detail == Alert::OK)
        GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_GUILD_BATTLE),
                                   runtime::Value(PopKey::UI_GUILD_BATTLE_CHANGE));
    else
        GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_MARKET), runtime::Value(PopKey::UI_MARKET));
}

// Needs a built layout and a cell holding the chosen emblem; without either the verdict goes
// unshown. Grade and material fields are not redrawn here.
void EmblemAdvanceView::showResult(bool success) {
    if (!layoutBuilt()) return;
    auto* target = cellOf(EmblemMgr::getInstance()->ADVANCE_ITEM);
    if (!target) return;
    auto words = runtime::Value::object();
    words.set("txt", runtime::Value(text(success ? TEXT_DONE : TEXT_FAILED)));
    words.set("bold", runtime::Value(true));
    words.set("fontSize", runtime::Value(WORD_SIZE));
    words.set("delay", runtime::Value(WORD_SECONDS));
    // The two results travel in opposite directions: success from 450 to 350, failure from 350 to
    // 450.
    words.set("sy", runtime::Value(success ? WORD_LOW : WORD_HIGH));
    words.set("ty", runtime::Value(success ? WORD_HIGH : WORD_LOW));
    words.set("alpha", runtime::Value(0));
    words.set("color", runtime::Value(static_cast<int32_t>(success ? GREEN : RED)));
    GameDispatcher::sendNotify("FlutterWordEffect", words);
    target->PlayEffect(success ? 1 : 0);
}

void EmblemAdvanceView::addPageEvents() {
    mBus += GameDispatcher::addNotify(
        EmblemInstance::EMBLEM_ITEM_ADVANCE_RESULT,
        runtime::Listener([this](::common::Events::ParamEvent* e) { showResult(e->data().toBoolean()); }));
}

}  // namespace Module::emblem::advance
