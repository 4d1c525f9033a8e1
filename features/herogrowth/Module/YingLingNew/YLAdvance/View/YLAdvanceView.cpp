/*
 * Paints the chosen hero from the hero store and the advancement tables, and turns a tap on a roll
 * button into a request, a spin of the slots and a repaint. A roll goes through run and sendRun,
 * then waits for the controller's notice: playRun starts the reels, runcounter counts them down,
 * and finishRun repaints at once or after the level-up effects. The data bus is silent from
 * sendRun until resetAfterRun, so new hero data cannot overwrite spinning slots, while the effect
 * bus stays on to carry the run. Leaving clears both buses and the pending steps.
 */
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceView.h"

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/wear/EmblemMerList.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSortHelper.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/common/YLAMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceInfoView.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceItem.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/controller/YLAdvanceCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceCfg.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceFixCfg.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/vo/YLAdvanceTypeCfg.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1557.h"
#include "platform/runtime/lang/CompareSort.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/XMLEventDefine.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::YLAdvance::View {

using ::common::Consts::ColorTxt;
using ::common::Events::GameDispatcher;
using ::common::uiComponents::manager::TipsManager;
using manager::YLAdvanceMgr;
using SelectHelper::model::YLSelectManager;
using Start::controller::YLCommonEvent;
using Start::model::YLStartManager;
using I = SelectHelper::model::YLSelectInstance;

namespace {

void warn(const std::string& text) {
    TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true, -1, -1);
}

void putText(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

runtime::Value piece(const std::string& text, uint32_t color) {
    return runtime::Value::object({{"text", runtime::Value(text)}, {"color", runtime::Value(static_cast<double>(color))}});
}

// Builds a coloured line from a layout label and lifts it by 5, so a line created at y 300 ends at
// 295. A label that is absent or has no parent gives null, which setLine accepts silently.
std::shared_ptr<ColorTxt> lineOver(engine::text::TextField* field) {
    if (!field || !field->parent()) return nullptr;
    auto line = ColorTxt::create(field, YLAdvanceView::LINE_GAP);
    line->_maxWidth = YLAdvanceView::LINE_WIDTH;
    line->setY(line->y() - YLAdvanceView::LINE_LIFT);
    return line;
}

void setLine(const std::shared_ptr<ColorTxt>& line, runtime::Array pieces) {
    if (line) line->setTxtArr(pieces);
}

// Both the default choice in checkMer and the hero strip take their order from here, so the hero
// picked by default is the first one under the same sort.
SelectHelper::model::YLFilterHelper::MercList sortedHeroes(int32_t purpose, bool jyOnly) {
    auto list = SelectHelper::model::YLFilterHelper::getMercs(purpose, true, true, false, false, 0, true, jyOnly);
    runtime::sortByComparator(list, &SelectHelper::model::YLSortHelper::NormalSort);
    return list;
}

std::string attribute(const runtime::Nullable<Socket::Int16>& value) { return value ? value->toString() : "0"; }

}  // namespace

YLAdvanceView::YLAdvanceView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
    _atlasName = ATLAS;
    // The slot's and the card's layouts first, then the page's own.
    loadClass({YLAdvanceItem::LAYOUT, Module::YingLingNew::common::YLAMercView::LAYOUT},
              runtime::Delegate<>(mTouches.bind([this] { init(); })));
}

YLAdvanceView::~YLAdvanceView() = default;

void YLAdvanceView::init() { setUiRPath(LAYOUT); }

// A null result gives the bare success text, and a missing count reads as 0. With a_times 7 and
// b_cost 140 the tip is "进阶成功!实际提升7次,花费140钻石".
std::string YLAdvanceView::resultText(const Socket::yinglingCmd::SCMD1557* result) {
    if (!result) return DONE_TEXT;
    return std::string(DONE_TEXT) + "实际提升" + std::to_string(result->a_times ? result->a_times->value : 0) + "次," +
           "花费" + std::to_string(result->b_cost) + DIAMOND_TEXT;
}

// Uses a layout element as a position marker: the view takes its x and y and joins the same
// parent, so the coordinates need no conversion. If the marker or its parent is missing, the view
// exists but is not put on the page.
void YLAdvanceView::placeAt(const std::shared_ptr<engine::display::DisplayObject>& view, const std::string& place) {
    auto* mark = find<engine::display::DisplayObject>(place);
    auto* parent = mark ? mark->parent() : nullptr;
    if (!parent) return;
    view->setX(mark->x());
    view->setY(mark->y());
    parent->addChild(view);
}

void YLAdvanceView::onInitView() {
    _mercView1 = std::make_shared<Module::YingLingNew::common::YLAMercView>();
    _mercView2 = std::make_shared<Module::YingLingNew::common::YLAMercView>();
    // updateMer hands the same hero to both cards, so this flag is what sets the second one apart;
    // it has to be in place before the first setInfo.
    _mercView2->_exAdvance = 1;
    placeAt(_mercView1, "_N_bitmap_jinjie_head_1");
    placeAt(_mercView2, "_N_bitmap_jinjie_head_2");
    _txtCost = lineOver(find<engine::text::TextField>("_N_label_mfcs"));
    _txtCost2 = lineOver(find<engine::text::TextField>("_N_label_mfcs2"));
    _txtNeed = lineOver(find<engine::text::TextField>("_N_label_miaoshu"));
    _str1 = find<engine::text::TextField>("_N_label_ll_value1");
    _str2 = find<engine::text::TextField>("_N_label_ll_value2");
    _int1 = find<engine::text::TextField>("_N_label_zl_value1");
    _int2 = find<engine::text::TextField>("_N_label_zl_value2");
    _agi1 = find<engine::text::TextField>("_N_label_mj_value1");
    _agi2 = find<engine::text::TextField>("_N_label_mj_value2");
    _title1 = find<engine::text::TextField>("_N_label_chenghao1");
    _title2 = find<engine::text::TextField>("_N_label_chenghao2");
    _btnRun = find<::common::uiComponents::Scale9Button>("_N_btn_ts");
    _btnRun10 = find<::common::uiComponents::Scale9Button>("_N_btn_ts10");
    // Tap handlers are bound once here and kept in mTouches, which leave does not clear, so they
    // survive hiding and pooling and end in dispose.
    if (_btnRun) mTouches += engine::events::onTap(*_btnRun, [this] { run1(); });
    if (_btnRun10) mTouches += engine::events::onTap(*_btnRun10, [this] { run10(); });
    if (auto* question = find<engine::display::DisplayObject>("_N_label_question")) {
        question->setTouchable(true);
        mTouches += engine::events::onTap(*question, [this] { showInfo(); });
    }
    if (auto* infoBg = find<engine::display::DisplayObject>("_N_bitmap_infobg"))
        mTouches += engine::events::onTap(*infoBg, [this] { showInfo(); });
    // Slots are numbered from 1 to match the layout names _item1 to _item8. Element 0 of the array
    // stays null, and loops over the array must start at 1.
    for (int32_t i = 1; i <= SLOTS; ++i) {
        _itemArr[i] = std::make_shared<YLAdvanceItem>();
        placeAt(_itemArr[i], "_item" + std::to_string(i));
    }
    if (auto* head = getChildDeeply("_N_bitmap_listhead")) {
        _merList = ::common::uiComponents::SimpleScroller::create<Module::emblem::wear::EmblemMerList>(head);
        mTouches += _merList->addEventListener(
            "select", engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
                clickMer(data.as<Start::model::vo::MercBaseInfo>());
            }));
    }
    // Without a stage the dimmer falls back to 640 by 960. It is added before the rules panel, so
    // the panel lies above it, and both start hidden until showInfo.
    auto* stage = StageManager::StageProxy::GStage();
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? stage->stageWidth() : 640,
                                                             stage ? stage->stageHeight() : 960, DIM_COLOR);
    if (_img) {
        _img->setVisible(false);
        addChild(_img);
    }
    _infoView = std::make_shared<YLAdvanceInfoView>();
    _infoView->setX(INFO_X);
    _infoView->setY(INFO_Y);
    _infoView->setVisible(false);
    addChild(_infoView);
    // The first paint happens here because an updateMer or updateCost that ran before the layout
    // was ready returned without drawing anything.
    for (int32_t i = 1; i <= SLOTS; ++i) _itemArr[i]->setInfo(0);
    updateMer();
    updateCost();
}

// ---- showing and leaving ----

void YLAdvanceView::onActive() {
    ContentView::onActive();
    // A run cut short by leaving keeps its buttons disabled, since leave does not touch them;
    // showing the page again is what restores them.
    setButtons(true);
    controller::YLAdvanceCtrl::getInstance()->reqCost();
    // The choice must be settled before the repaint, because updateMer reads it through chosenHero
    // and draws an empty page when it names no known hero.
    checkMer();
    updateMerList();
    updateMer();
    addEvent();
    addEffEvent();
}

void YLAdvanceView::onDeactive() {
    ContentView::onDeactive();
    leave();
}

void YLAdvanceView::OnGetFromPool() { ContentView::OnGetFromPool(); }

void YLAdvanceView::OnPutIntoPool() {
    leave();
    ContentView::OnPutIntoPool();
}

// leave runs first, while the slots still exist to be stopped, and the tap handlers go last before
// the base class is torn down.
void YLAdvanceView::dispose() {
    leave();
    mTouches.clear();
    ContentView::dispose();
}

// Leaving ends the listening, the reels, the flashes and the run's delayed steps.
void YLAdvanceView::leave() {
    removeEvent();
    removeEffEvent();
    // Delayed steps and an open confirmation are voided before the slots are stopped, and the
    // counter goes to 0, so a late reel report meets the guard in runcounter and cannot finish a
    // run the page has left.
    mSteps.clear();
    runcout = 0;
    for (int32_t i = 1; i <= SLOTS; ++i)
        if (_itemArr[i]) _itemArr[i]->stop();
}

// Hero and item changes repaint the whole page, slots included. The count check makes a second
// call harmless: resetAfterRun and onActive may both call this without doubling the listeners.
void YLAdvanceView::addEvent() {
    if (mDataBus.activeCount() > 0) return;
    mDataBus += GameDispatcher::addNotify(YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener(this, &YLAdvanceView::updateMer));
    mDataBus += GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener(this, &YLAdvanceView::updateMer));
}

void YLAdvanceView::removeEvent() { mDataBus.clear(); }

// These notices live on a separate bus because they must keep arriving while a roll has the data
// bus switched off; playRun and runcounter depend on them.
void YLAdvanceView::addEffEvent() {
    if (mEffBus.activeCount() > 0) return;
    mEffBus += GameDispatcher::addNotify(YLCommonEvent::MERC_ADVANCE_COST_CHANGE,
                                         runtime::Listener(this, &YLAdvanceView::updateCost));
    mEffBus += GameDispatcher::addNotify(YLCommonEvent::MERC_SHOW_ADVANCE_RUN, runtime::Listener(this, &YLAdvanceView::playRun));
    mEffBus += GameDispatcher::addNotify(YLCommonEvent::MERC_SHOW_ADVANCE_RUN_COUNTER,
                                         runtime::Listener(this, &YLAdvanceView::runcounter));
    mEffBus += GameDispatcher::addNotify(::common::Events::XMLEventDefine::AUTO_BATTLE_CLOSE,
                                         runtime::Listener(this, &YLAdvanceView::closeInfo));
}

void YLAdvanceView::removeEffEvent() { mEffBus.clear(); }

// ---- the hero ----

int32_t YLAdvanceView::chosenHero() const {
    auto vo = YLSelectManager::getInstance()->getSelectInfo(mode);
    return vo && !vo->selectIds.empty() ? vo->selectIds.front() : 0;
}

// Keeps a choice that still names a hero in the store; otherwise takes the first of the sorted
// list. With no heroes it stores 0, which chosenHero also returns for an empty selection.
void YLAdvanceView::checkMer() {
    const int32_t id = chosenHero();
    if (id > 0 && YLStartManager::getInstance()->getBaseInfoByMercId(id)) return;
    auto list = sortedHeroes(mode, false);
    YLSelectManager::getInstance()->setSelectArr(mode, {list.empty() ? 0 : list.front()->mercId});
}

void YLAdvanceView::updateMerList() {
    if (!_merList) return;
    auto items = std::make_shared<runtime::Array>();
    for (const auto& merc : sortedHeroes(I::MERC_SELECT_EMBLEM_WEAR, true)) items->push_back(runtime::Value(merc));
    _merList->data()->update(runtime::Value(items));
}

void YLAdvanceView::clickMer(const Merc& merc) {
    if (!merc) return;
    // The selection is written before the two updates, since updateMer takes the hero from the
    // selection and not from the argument.
    YLSelectManager::getInstance()->setSelectArr(mode, {merc->mercId});
    updateMerList();
    updateMer();
}

// Clears the page first and then fills it, so an early return leaves blanks and not the previous
// hero's values. Without a skin it does nothing. It also publishes the needed type that playRun
// later compares the slots with, so a full pass must precede a roll.
void YLAdvanceView::updateMer() {
    if (!skin()) return;
    auto& advance = *YLAdvanceMgr::getInstance();
    if (_mercView1) _mercView1->setInfo(nullptr);
    if (_mercView2) _mercView2->setInfo(nullptr);
    setLine(_txtNeed, {});
    for (int32_t i = 1; i <= SLOTS; ++i)
        if (_itemArr[i]) _itemArr[i]->setInfo(0);
    for (auto* field : {_str1, _int1, _agi1, _str2, _int2, _agi2}) putText(field, "");
    _isTop = false;
    loadSingleAndFill("_N_bitmap_bg_tp", BG_PICTURE);

    auto& store = *YLStartManager::getInstance();
    auto hero = store.getBaseInfoByMercId(chosenHero());
    if (!hero) return;
    auto stats = store.getExInfoByMercId(hero->mercId);
    auto cfg = advance.getCfg(hero->advanLv);
    if (!stats || !cfg) {
        // Without the stats or the level row there is nothing to preview or roll for.
        GameBase::Log::controller::SLOG::WARN("advancement: hero " + std::to_string(hero->mercId) +
                                              (stats ? " has no level row " + std::to_string(hero->advanLv)
                                                     : " has no stats"));
        if (_mercView1) _mercView1->setInfo(hero);
        if (_mercView2) _mercView2->setInfo(hero);
        return;
    }
    putText(_str1, attribute(stats->j_str));
    putText(_int1, attribute(stats->k_int));
    putText(_agi1, attribute(stats->l_aig));
    auto next = advance.getCfg(hero->advanLv + 1);
    // A needed type below 1 marks the top level: the "after" attributes stay blank from the
    // clearing above, and _isTop makes run refuse with a warning.
    if (cfg->need_type < 1) {
        _isTop = true;
        setLine(_txtNeed, {piece(TOP_TEXT, RED)});
    } else {
        // Counts the slots that already hold the needed type. With type 3, need_num 5 and slots 3,
        // 3, 1 and the rest 0, n is 2 and the line reads "2/5"; calMax gets the same n for the
        // preview.
        int32_t n = 0;
        for (const auto& slot : stats->w_advan_list)
            if (slot && slot->a_value && slot->a_value->value == cfg->need_type) ++n;
        auto heroCfg = store.getMercInitCfgVo(hero->mercCfgId);
        auto preview = YLAdvanceMgr::calMax(*stats, n, *cfg, advance.getFixCfg(hero->advanLv).get(),
                                            heroCfg ? heroCfg->career : 0);
        auto type = advance.getTypeCfg(cfg->need_type);
        setLine(_txtNeed, {piece("获得", WHITE), piece(std::to_string(n) + "/" + std::to_string(cfg->need_num), GREEN),
                           piece("个", WHITE), piece(type ? type->name : "", GREEN), piece("可进阶", WHITE)});
        putText(_str2, attribute(preview->j_str));
        putText(_int2, attribute(preview->k_int));
        putText(_agi2, attribute(preview->l_aig));
    }
    if (_txtNeed) _txtNeed->setX((LINE_CENTRE_WIDTH - _txtNeed->_width) / 2);
    auto titled = [](engine::text::TextField* field, const manager::vo::YLAdvanceCfg& row) {
        if (!field) return;
        field->setText(row.name);
        field->setColor(::common::Consts::Color::StarColor(row.quality));
    };
    titled(_title1, *cfg);
    // Where no row exists for the next level, the second title repeats the current one.
    titled(_title2, next ? *next : *cfg);
    if (_mercView1) _mercView1->setInfo(hero);
    if (_mercView2) _mercView2->setInfo(hero);
    advance._curNeedType = cfg->need_type;
    for (int32_t i = 1; i <= SLOTS; ++i) {
        // Slot i shows list entry i - 1. A list shorter than eight, or an empty entry, leaves the
        // slot at 0.
        const auto index = static_cast<size_t>(i - 1);
        const auto& slot = index < stats->w_advan_list.size() ? stats->w_advan_list[index] : nullptr;
        if (_itemArr[i]) _itemArr[i]->setInfo(slot && slot->a_value ? slot->a_value->value : 0);
    }
}

// Free rolls replace the price on the single-roll line: with _freeTimes 2 it shows the count 2,
// with 0 it shows _cost. The ten-roll line shows its price in both cases.
void YLAdvanceView::updateCost() {
    if (!skin()) return;
    const auto& advance = *YLAdvanceMgr::getInstance();
    if (advance._freeTimes >= 1)
        setLine(_txtCost, {piece(FREE_TEXT, WHITE), piece(std::to_string(advance._freeTimes), GREEN)});
    else
        setLine(_txtCost, {piece(COST_TEXT, WHITE), piece(std::to_string(advance._cost) + DIAMOND_TEXT, PURPLE)});
    setLine(_txtCost2, {piece(COST_TEXT, WHITE), piece(std::to_string(advance._cost10) + DIAMOND_TEXT, PURPLE)});
}

// ---- rolls ----

void YLAdvanceView::run1() {
    // The price is fixed before run, which uses it for both the diamond check and the
    // confirmation. A price change that arrives later does not alter an open dialog.
    _cost = YLAdvanceMgr::getInstance()->_cost;
    run(1);
}

void YLAdvanceView::run10() {
    _cost = YLAdvanceMgr::getInstance()->_cost10;
    run(10);
}

void YLAdvanceView::run(int32_t times) {
    if (_isTop) return warn(TOP_TEXT);
    auto hero = YLStartManager::getInstance()->getBaseInfoByMercId(chosenHero());
    if (!hero) return;
    // The hero and level are noted before sending: sendRun uses the id even if the selection
    // changes while the dialog is open, and finishRun compares the level to tell whether the hero
    // rose.
    _runMercId = hero->mercId;
    _oldAdvanLv = hero->advanLv;
    if (YLAdvanceMgr::getInstance()->_freeTimes > 0) return sendRun(times);
    // A balance equal to the price is enough: with a price of 100, 99 diamonds open the purchase
    // prompt and 100 go on to the confirmation.
    if (Config::AccountInfo::diamond < _cost) return Module::sysTips::SysController::getInstance().showBuy();
    using Module::sysTips::tips::SaleTip;
    SaleTip::CallBack onClose = mSteps.bind([this, times](const std::string& button) {
        if (button == SaleTip::OK_BUTTON) sendRun(times);
    });
    TipsManager::show(SaleTip::NAME, runtime::Value::object({{"type", runtime::Value(SaleTip::DIAMOND)},
                                                             {"money", runtime::Value(_cost)},
                                                             {"callBack", runtime::Value::box(std::move(onClose))}}),
                      true);
}

void YLAdvanceView::sendRun(int32_t times) {
    controller::YLAdvanceCtrl::getInstance()->runAdvance(_runMercId, times);
    // The buttons stay disabled until resetAfterRun, which keeps a second roll from overwriting
    // _runMercId and _oldAdvanLv during the first. Dropping the data listeners keeps the old slot
    // values on screen for playRun to compare.
    setButtons(false);
    removeEvent();
}

void YLAdvanceView::setButtons(bool on) {
    for (auto* button : {_btnRun, _btnRun10}) {
        if (!button) continue;
        button->setFontColor(on ? BUTTON_ON : BUTTON_OFF);
        button->setTouchable(on);
    }
}

// Decides which slots turn before starting one. A nonzero result spins a slot unless it already
// shows the needed type; a zero result spins it if it shows something. With need 3, a slot at 3
// rests even if the result is 5, a slot at 2 with result 4 spins to 4, and a slot at 0 with result
// 0 rests.
void YLAdvanceView::playRun() {
    const auto& runs = YLAdvanceMgr::getInstance()->_runArr;
    const int32_t need = YLAdvanceMgr::getInstance()->_curNeedType;
    std::array<int32_t, SLOTS + 1> spinTo{};
    std::array<bool, SLOTS + 1> spins{};
    runcout = 0;
    for (int32_t i = 1; i <= SLOTS; ++i) {
        if (!_itemArr[i]) continue;
        const auto index = static_cast<size_t>(i - 1);
        const int32_t v = index < runs.size() ? runs[index] : 0;
        const int32_t cur = _itemArr[i]->cur();
        spins[i] = v != 0 ? cur != need : cur != 0;
        spinTo[i] = v;
        if (spins[i]) ++runcout;
    }
    // Counted first: a slot that rests at once reports before the others have started.
    if (runcout == 0) return finishRun();
    for (int32_t i = 1; i <= SLOTS; ++i)
        if (spins[i]) _itemArr[i]->run(spinTo[i]);
}

void YLAdvanceView::runcounter() {
    // A report outside a run is ignored, so the counter cannot go below 0 and finishRun is reached
    // once per run, on the step from 1 to 0.
    if (runcout <= 0) return;
    if (--runcout == 0) finishRun();
}

void YLAdvanceView::finishRun() {
    auto hero = YLStartManager::getInstance()->getBaseInfoByMercId(_runMercId);
    // A hero that is gone or did not rise goes straight to the repaint. From level 4, a store that
    // still says 4 resets at once, while 5 plays the flashes and schedules the steps below.
    if (!hero || hero->advanLv <= _oldAdvanLv) return resetAfterRun();
    for (int32_t i = 1; i <= SLOTS; ++i)
        if (_itemArr[i]) _itemArr[i]->PlayEffect();
    if (_mercView1) _mercView1->PlayEffect();
    // The repaint comes at 700 ms and the tip at 1000 ms, so the tip appears over the new level.
    // Both are bound to mSteps, so leaving in between cancels them.
    runtime::setTimeout(mSteps.bind([this] { showRunTip(); }), TIP_AFTER);
    runtime::setTimeout(mSteps.bind([this] { resetAfterRun(); }), RESET_AFTER);
}

// The result is read when the tip appears, not when it is scheduled, so one that arrives during
// the delay is still used.
void YLAdvanceView::showRunTip() { warn(resultText(YLAdvanceMgr::getInstance()->_scmd1557.get())); }

void YLAdvanceView::resetAfterRun() {
    setButtons(true);
    // Listening resumes before the repaint, and the full updateMer then catches up with the
    // changes whose notices were not heard during the run.
    addEvent();
    updateMer();
    updateMerList();
}

// ---- the rules panel ----

void YLAdvanceView::showInfo() {
    if (_img) _img->setVisible(true);
    if (_infoView) _infoView->setVisible(true);
}

// Besides direct calls, this runs on the AUTO_BATTLE_CLOSE notice, which is heard while the page
// is active. Dimmer and panel are hidden together, as showInfo shows them.
void YLAdvanceView::closeInfo() {
    if (_img) _img->setVisible(false);
    if (_infoView) _infoView->setVisible(false);
}

bool YLAdvanceView::infoShown() const { return _infoView && _infoView->visible(); }

// ---- for tests ----

YLAdvanceItem* YLAdvanceView::slot(int32_t i) const { return i >= 1 && i <= SLOTS ? _itemArr[i].get() : nullptr; }

Module::YingLingNew::common::YLAMercView* YLAdvanceView::card(int32_t i) const {
    return i == 1 ? _mercView1.get() : _mercView2.get();
}

::common::uiComponents::Scale9Button* YLAdvanceView::rollButton(int32_t times) const {
    return times == 10 ? _btnRun10 : _btnRun;
}

// 1 selects the first attribute and 2 the second; other numbers fall through to the third. The
// result is null if the layout lacks that label.
engine::text::TextField* YLAdvanceView::attributeText(int32_t attribute, bool after) const {
    switch (attribute) {
        case 1: return after ? _str2 : _str1;
        case 2: return after ? _int2 : _int1;
        default: return after ? _agi2 : _agi1;
    }
}

}  // namespace Module::YingLingNew::YLAdvance::View
