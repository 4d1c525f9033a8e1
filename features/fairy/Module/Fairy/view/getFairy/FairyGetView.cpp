/*
 * Sends gold or diamond draws to the controller and plays the results back from the model's list.
 * run1 and runAll check the fairy cap and the _isEnough flag kept by updateCost; a result notice
 * then starts addItem, and doAddItem moves one result per timer step into _voArr, which the cells
 * mirror. The buttons stay locked until the last result is taken, when setEndPos places the
 * marker. Bus subscriptions are made on leaving the pool, and returning to it stops the timer and
 * both effects.
 */
#include "features/fairy/Module/Fairy/view/getFairy/FairyGetView.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Shown.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyInstance.h"
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"
#include "features/fairy/Module/Fairy/vo/FairyCostVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/Module/Economy/EconomyEvent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Fairy::view::getFairy {

using ::common::Display::EffectMovie;
using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using engine::display::setShown;
using Module::Item::Main::ItemManager;

namespace {

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

void warn(const std::string& words) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(words),
                                                       true, -1, -1);
}

bool doubleDraws() {
    return Module::Welfare::module::WelfareManager::getInstance()->activityIsBegin(FairyGetView::ACTIVITY_DOUBLE_FAIRY);
}

}  // namespace

FairyGetView::FairyGetView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_FAIRY_GET);
    hasReturnBtn = true;
    _canSplit = true;
    setBackgroundKey(BACKGROUND);
    // The cell layout is built before the page's own.
    loadClass({FairyCfgItem::LAYOUT});
    init1();
}

FairyGetView::~FairyGetView() {
    mSteps.clear();
    stopPlayback();
    removeEvents();
    mMarkerEnd.clear();
    mFlashEnd.clear();
}

// The manager and controller are set before the layout path, so onInitView finds them when it
// selects a mode.
void FairyGetView::init1() {
    _mgr = manager::FairyMgr::getInstance();
    _ctrl = controller::FairyCtrl::getInstance();
    setUiRPath(LAYOUT);
}

void FairyGetView::onInitView() {
    setText("_N_label_jf", text(TEXT_POINTS));
    _point = find<engine::text::TextField>("_N_label_jfnum");
    _costTxt = find<engine::text::TextField>("_N_label_costnum");
    _goldGou = getChildDeeply("_N_canvas_choose_gold");
    _diamondGou = getChildDeeply("_N_canvas_choose_diamond");
    _goldPic = getChildDeeply("_N_canvas_gold");
    _diamondPis = getChildDeeply("_N_canvas_diamond");
    setMode(MODE_GOLD);

    // Cells are numbered from 1 to match item_1 to item_12, so slot 0 of _itemArr stays empty.
    for (int32_t k = 1; k <= CELLS; ++k) {
        auto cell = std::make_shared<FairyCfgItem>();
        _itemArr[k] = cell;
        replaceElement(cell, getChildDeeply("item_" + std::to_string(k)));
        if (!cell->parent()) skin()->addChild(cell);
        mTouches += engine::events::onTap(*cell, [this, k] { touchItem(k); });
    }

    _btn1 = find<::common::uiComponents::Scale9Button>("_N_btn_qd");
    _btn2 = find<::common::uiComponents::Scale9Button>("_N_btn_12");
    if (_btn1) {
        _btn1->setText(text(TEXT_ONE));
        mTouches += engine::events::onTap(*_btn1, [this] { run1(); });
    }
    if (_btn2) {
        _btn2->setText(text(TEXT_TWELVE));
        mTouches += engine::events::onTap(*_btn2, [this] { runAll(); });
    }

    setText("_N_label_costdiamond", text(TEXT_DIAMOND));
    setText("_N_label_costgold", text(TEXT_GOLD));
    if (auto* diamond = getChildDeeply("_N_label_costdiamond")) {
        diamond->setTouchable(true);
        mTouches += engine::events::onTap(*diamond, [this] { touchDiamond(); });
    }
    if (auto* gold = getChildDeeply("_N_label_costgold")) {
        gold->setTouchable(true);
        mTouches += engine::events::onTap(*gold, [this] { touchGold(); });
    }

    _doubleFairyBm = getChildDeeply("_N_bitmap_double");
    showDoubleBadge();
}

FairyCfgItem* FairyGetView::cell(int32_t k) const { return k >= 1 && k <= CELLS ? _itemArr[k].get() : nullptr; }

// The mode decides which currency is compared, so the cost and _isEnough are recomputed at once;
// otherwise a draw would be judged by the other currency.
void FairyGetView::setMode(int32_t mode) {
    _type = mode;
    const bool gold = mode == MODE_GOLD;
    setShown(_goldGou, gold);
    setShown(_goldPic, gold);
    setShown(_diamondPis, !gold);
    setShown(_diamondGou, !gold);
    if (_mgr) updateCost(_mgr->_endPos);
}

// Prices a draw at position pos in the current mode and refreshes _isEnough. Holding exactly the
// price is enough: 500 gold against a price of 500 passes.
void FairyGetView::updateCost(int32_t pos) {
    if (!_mgr) return;
    auto row = _mgr->getCostVo(_type, pos);
    if (!row) {
        // The previous affordability stands.
        if (_costTxt) _costTxt->setText("0");
        return;
    }
    if (_type == MODE_GOLD) {
        if (_costTxt) _costTxt->setText(std::to_string(row->gold));
        _isEnough = Config::AccountInfo::money >= row->gold;
    } else {
        if (_costTxt) _costTxt->setText(std::to_string(row->diamond));
        _isEnough = Config::AccountInfo::diamond >= row->diamond;
    }
}

void FairyGetView::updatePoint() {
    if (!layoutBuilt() || !_point) return;
    _point->setText(std::to_string(Module::Economy::EconomyManager::getInstance().economy().fairy_point));
}

// With a cap of 50, holding 49 still allows a draw and holding 50 refuses it.
bool FairyGetView::capReached() const {
    const int32_t cap = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_FAIRY_CAP).toInt();
    // The list is padded with placeholder records for the grids; only real fairies count.
    int32_t held = 0;
    for (const auto& item : ItemManager::getInstance()->get_fairys())
        if (item && item->world_id > 0) ++held;
    return held >= cap;
}

// The cap is checked before the price, so its warning wins when both fail. The strip is emptied at
// once, and the single result then lands in cell 1.
void FairyGetView::run1() {
    if (capReached()) return warn(CAP_TIP);
    if (!_isEnough) return warn(text(_type == MODE_GOLD ? TEXT_NO_GOLD : TEXT_NO_DIAMOND));
    _voArr.clear();
    updateItems();
    if (_ctrl) _ctrl->run(_type, 1);
}

// Asks for twelve draws in one request. A player short of gold is offered the alchemy page, while
// one short of diamonds only gets a warning.
void FairyGetView::runAll() {
    if (capReached()) return warn(CAP_TIP);
    if (_isEnough) {
        // The old pictures stay until the first result lands.
        _voArr.clear();
        if (_ctrl) _ctrl->run(_type, CELLS);
        return;
    }
    if (_type != MODE_GOLD) return warn(text(TEXT_NO_DIAMOND));
    auto labels = runtime::Value::object();
    labels.set(Alert::YES_LABEL_KEY, runtime::Value(text(TEXT_TO_ALCHEMY)));
    Alert::show(text(TEXT_ASK_ALCHEMY), Alert::YES | Alert::CANCEL,
                mTouches.bind([this](::common::uiComponents::CloseEvent* e) { back106(e); }), true, ALERT_WIDTH,
                ALERT_HEIGHT, labels);
}

void FairyGetView::back106(::common::uiComponents::CloseEvent* event) {
    if (event && event->detail == Alert::YES)
        GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::contentEvent(CONTENT_ALCHEMY));
}

// The preview gets a temporary item record built from the cell's configuration id. Setting
// _isShowPreView beforehand makes onDeactive keep the lists, so the strip is still there when the
// page comes back.
void FairyGetView::touchItem(int32_t index) {
    auto* shownCell = cell(index);
    if (!shownCell || !shownCell->vo()) return;
    auto item = std::make_shared<Module::Item::Record::ItemBase>();
    item->strong = 1;
    item->cfg_id = shownCell->vo()->id;
    _isShowPreView = true;
    if (_ctrl) _ctrl->showPreview(item);
}

// Points at the model's list rather than copying it, so the erasures in doAddItem consume the
// model's own results. If the list is empty, doAddItem unlocks the buttons again at once.
void FairyGetView::addItem() {
    if (!layoutBuilt() || !_mgr) return;
    _addVoArr = &_mgr->resultArr();
    setRunning(true);
    // A second answer during a playback restarts it rather than running two chains.
    stopPlayback();
    doAddItem();
}

// Plays one result: takes the front record, puts its item in the next cell, flashes the position
// it reached and schedules the next step. With 11 shown, k is 12; with 12 shown, k would be 13, so
// the oldest is dropped, the others move down one cell number and the new one takes cell 12.
void FairyGetView::doAddItem() {
    mStepTimer = 0;
    if (!_addVoArr || _addVoArr->empty()) return setRunning(false);
    // Held by value, because the erase below would invalidate a reference to the front element.
    const auto record = _addVoArr->front();
    int32_t k = static_cast<int32_t>(_voArr.size()) + 1;
    if (k > CELLS) {
        _voArr.erase(_voArr.begin());
        k = CELLS;
    }
    const int32_t cfg = record && record->a_cfg ? record->a_cfg->value : 0;
    const int32_t pos = record && record->b_pos ? record->b_pos->value : 0;
    _voArr.push_back(ItemManager::getInstance()->get_cfg(cfg));
    _addVoArr->erase(_addVoArr->begin());
    blick(k);
    blickPos(pos);
    updateItems();
    if (_addVoArr->empty()) {
        // The lock must be released before setEndPos, which returns early while _isRunning is
        // true.
        setRunning(false);
        setEndPos();
    }
    // Also scheduled after the last result; that step meets the empty-list check and ends the
    // chain.
    mStepTimer = runtime::setTimeout(mSteps.bind([this] { doAddItem(); }), STEP_MS);
}

// Landing in cell 5 sets blick there and clears it on cell 4; cell 1 has no predecessor to clear.
void FairyGetView::blick(int32_t k) {
    if (auto* landed = cell(k)) {
        landed->fly();
        landed->setBlick(true);
    }
    if (k >= 2)
        if (auto* before = cell(k - 1)) before->setBlick(false);
}

void FairyGetView::blickPos(int32_t pos) {
    PlayEffect2(pos);
    updateCost(pos);
}

// Redraws the whole strip from _voArr: with 3 results, cells 1 to 3 get them and cells 4 to 12 get
// null.
void FairyGetView::updateItems() {
    for (int32_t k = 1; k <= CELLS; ++k)
        if (_itemArr[k]) _itemArr[k]->setInfo(static_cast<size_t>(k) <= _voArr.size() ? _voArr[k - 1] : nullptr);
}

// Ignored during a playback, so the marker does not jump ahead of results still to be shown;
// doAddItem calls it again after the last one.
void FairyGetView::setEndPos() {
    if (!layoutBuilt() || !_mgr || _isRunning) return;
    PlayEffect(_mgr->_endPos);
    updateCost(_mgr->_endPos);
}

void FairyGetView::setRunning(bool running) {
    for (auto* button : {_btn1, _btn2}) {
        if (!button) continue;
        button->setTouchable(!running);
        button->setFontColor(running ? BUSY_COLOR : IDLE_COLOR);
    }
    _isRunning = running;
}

void FairyGetView::onActivityChange(const runtime::Value& payload) {
    GameBase::Log::controller::SLOG::DEBUG("ACTIVITYCHANGE " + payload.toString());
    showDoubleBadge();
}

void FairyGetView::showDoubleBadge() { setShown(_doubleFairyBm, doubleDraws()); }

// The page becomes the effect's parent and the caller keeps the pointer, so ending an effect takes
// both a removal and a dispose.
std::shared_ptr<EffectMovie> FairyGetView::makeEffect(const char* path, double seconds, double x, double y) {
    auto effect = std::make_shared<EffectMovie>("", 1);
    effect->setFrameRate(EFFECT_FRAME_RATE);
    effect->IsCenterPivot = true;
    effect->setX(x);
    effect->setY(y);
    addChild(effect);
    effect->ResetAndPlay(path, seconds, true, 1);
    return effect;
}

// An earlier marker is ended first, so at most one exists. Position 3 stands at 30 + 2 * 117 =
// 264. A marker made while a flash plays stays hidden until OnCircleEffEnd2 shows it.
void FairyGetView::PlayEffect(int32_t pos) {
    OnCircleEffEnd();
    _CircleEff = makeEffect(MARKER_EFFECT, MARKER_SECONDS, MARKER_X + (pos - 1) * POS_STEP, MARKER_Y);
    if (_playingEff2) _CircleEff->setVisible(false);
    mMarkerEnd += _CircleEff->addEventListener(EffectMovie::EVENT_COMPLETE,
                                               engine::events::EventListener([this] { OnCircleEffEnd(); }));
}

// Ending the previous flash shows the marker and clears _playingEff2, so hiding the marker and
// setting the flag must come afterwards. Steps are 100 ms apart and a flash is given 0.5 s, so
// during a playback the next flash normally cuts the previous one short.
void FairyGetView::PlayEffect2(int32_t pos) {
    OnCircleEffEnd2();
    if (_CircleEff) _CircleEff->setVisible(false);
    _playingEff2 = true;
    _CircleEff2 = makeEffect(FLASH_EFFECT, FLASH_SECONDS, FLASH_X + (pos - 1) * POS_STEP, FLASH_Y);
    mFlashEnd += _CircleEff2->addEventListener(EffectMovie::EVENT_COMPLETE,
                                               engine::events::EventListener([this] { OnCircleEffEnd2(); }));
}

// Serves completion, replacement and teardown alike. Emptying the field before the removal makes a
// repeated call return without disposing twice.
void FairyGetView::OnCircleEffEnd() {
    mMarkerEnd.clear();
    auto gone = std::exchange(_CircleEff, nullptr);
    if (!gone) return;
    if (gone->parent() == this) removeChild(gone.get());
    gone->dispose();
}

void FairyGetView::OnCircleEffEnd2() {
    if (_CircleEff) _CircleEff->setVisible(true);
    _playingEff2 = false;
    mFlashEnd.clear();
    auto gone = std::exchange(_CircleEff2, nullptr);
    if (!gone) return;
    if (gone->parent() == this) removeChild(gone.get());
    gone->dispose();
}

// Empties the model's pending results too, since _addVoArr points at that list; a step still
// scheduled then finds nothing and unlocks the buttons.
void FairyGetView::emptyLists() {
    if (_addVoArr) _addVoArr->clear();
    _voArr.clear();
}

// Removing first keeps a second call from doubling the listeners.
void FairyGetView::addEvents() {
    removeEvents();
    using manager::FairyInstance;
    mBus += GameDispatcher::addNotify(FairyInstance::FAIRY_GET_ITEM_CHANGE, runtime::Listener([this] { addItem(); }));
    mBus += GameDispatcher::addNotify(FairyInstance::FAIRY_GET_POS_CHANGE, runtime::Listener([this] { setEndPos(); }));
    mBus += GameDispatcher::addNotify(Module::Economy::EconomyEvent::ECONOMY_CHANGE,
                                      runtime::Listener([this] { updatePoint(); }));
    mBus += GameDispatcher::addNotify(
        Module::Welfare::controller::WelfareEvent::WELFARE_GG_CHANGE,
        runtime::Listener([this](::common::Events::ParamEvent* e) { onActivityChange(e->data()); }));
}

void FairyGetView::removeEvents() { mBus.clear(); }

void FairyGetView::stopPlayback() {
    if (mStepTimer) runtime::clearTimeout(std::exchange(mStepTimer, 0));
}

void FairyGetView::OnGetFromPool() {
    addEvents();
    ContentView::OnGetFromPool();
}

void FairyGetView::onActive() {
    ContentView::onActive();
    if (!layoutBuilt()) return;
    if (_ctrl) _ctrl->get_fairy_info();
    // Runs before the preview check because both cases need it: after a preview _voArr still holds
    // the strip, while after an ordinary departure onDeactive has emptied it and the cells get
    // null.
    updateItems();
    updatePoint();
    _playingEff2 = false;
    setRunning(false);
    if (_isShowPreView) {
        _isShowPreView = false;
        return;
    }
    emptyLists();
    showDoubleBadge();
}

void FairyGetView::onDeactive() {
    ContentView::onDeactive();
    removeEvents();
    if (!_isShowPreView) emptyLists();
}

// The timer stops first, since a later step would create a new flash on a page already in the
// pool.
void FairyGetView::OnPutIntoPool() {
    stopPlayback();
    OnCircleEffEnd();
    OnCircleEffEnd2();
    removeEvents();
    ContentView::OnPutIntoPool();
}

void FairyGetView::dispose() {
    stopPlayback();
    removeEvents();
    OnCircleEffEnd();
    OnCircleEffEnd2();
    // Tap handlers last until disposal: onInitView makes them, and OnGetFromPool does not make
    // them again.
    mTouches.clear();
    ContentView::dispose();
}

}  // namespace Module::Fairy::view::getFairy
