/*
 * Shows one dungeon's figures and drops, and turns its buttons into screen changes, sweeps or a
 * fight. The dungeon is set from outside; copyInfoChange redraws everything from it on activation,
 * and on catalogue changes from the time the page leaves the pool until it goes back. Touches
 * arrive at one handler, which passes the button's name to onButton. Starting a fight locks the
 * start button, and the lock ends at the latest when the page is pooled, disposed of or destroyed.
 */
#include "features/copy/Module/Copy/view/CopyInfoView.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/display/DisplayObject.h"
#include "display/events/TouchEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace Module::Copy::view {

using Config::LanguageConfig;
using GameBase::MinorFight::controller::MinorController;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::WindowMgr::model::PopKey;

namespace {
// Content types and tabs of the shortcuts: the home page, summoning, equipment
// (tab 36) and hero level-up (tab 10).
constexpr int32_t HOME_CONTENT = 1, SUMMON_CONTENT = 5, EQUIP_CONTENT = 8, EQUIP_TAB = 36, GROWTH_CONTENT = 9,
                  LEVEL_UP_TAB = 10;
constexpr int32_t SWEEP_FIVE_TIMES = 5;
}  // namespace

CopyInfoView::CopyInfoView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

CopyInfoView::~CopyInfoView() { mLock.unlock(); }

const GameBase::WindowMgr::view::TouchHandlerTable* CopyInfoView::touchHandlers() const {
    // Built once from a copy of the base table plus one entry; being static, it outlives the call,
    // so the returned pointer stays valid.
    static const GameBase::WindowMgr::view::TouchHandlerTable table =
        GameBase::WindowMgr::view::TouchHandlerTable(ContentView::touchHandlers())
            .add("_btn_maoxianTouchHandler", &CopyInfoView::_btn_maoxianTouchHandler);
    return &table;
}

void CopyInfoView::onInitView() {
    setText("_N_label_tansuolv_1", LanguageConfig::Get(TEXT_RATE));
    setText("_N_label_LV_1", LanguageConfig::Get(TEXT_LEVEL));
    setText("_N_label_tili_1", LanguageConfig::Get(TEXT_STAMINA));
    copyInfoChange();
    // The names of all seven buttons contain this text, and the handler's name in the touch table
    // begins with it.
    bindTouchEventLike(BUTTONS);
}

void CopyInfoView::copyInfoChange() {
    // May be called by an event or an activation before the skin is there; onInitView then does
    // the first drawing.
    if (!skin()) return;
    showYL();
    showCopyInfo();
    showNew();
}

void CopyInfoView::showYL() {
    if (_copyVo && skin()) mDrops.show(*skin(), _copyVo->id);
}

void CopyInfoView::showCopyInfo() {
    if (!_copyVo) return;
    auto catalogue = MSSceneManger::getInstance();
    setText("_N_label_migongname_1", _copyVo->name);
    setText("_N_label_LV_2", std::to_string(catalogue->getRecommendLev(_copyVo->id)));
    setText("_N_label_tili_2", std::to_string(_copyVo->power));
    setText("_N_label_tansuolv_2", std::to_string(_copyVo->searchRate) + "%");
    // Other qualities get an empty text, because the page is reused and would otherwise keep the
    // runs of the dungeon shown before.
    setText("_N_label_yingling_1",
            _copyVo->quality == LIMITED_RUNS_QUALITY
                ? LanguageConfig::Get(TEXT_RUNS) + std::to_string(catalogue->getResTimes(_copyVo->id))
                : "");
}

void CopyInfoView::showNew() {
    if (!_copyVo) return;
    // The rate is read from the catalogue's entry, not from the stored dungeon, which may be
    // another object. A dungeon the catalogue does not know counts as not done.
    auto current = MSSceneManger::getInstance()->getCopyVo(_copyVo->id);
    const bool done = current && current->searchRate >= MSSceneManger::FULL_RATE;
    for (const char* name : {SWEEP_ONE, SWEEP_FIVE}) {
        auto* button = getChildDeeply(name);
        if (!button) continue;
        // Touch and colour are set in both directions, since the same buttons serve a finished
        // dungeon and then an unfinished one.
        button->setTouchable(done);
        if (done)
            ::common::uiComponents::utils::FilterUtils::clearFilter(button);
        else
            ::common::uiComponents::utils::FilterUtils::setGray(button);
    }
}

void CopyInfoView::lock(bool locked) {
    if (locked)
        mLock.lock(getChildDeeply(START));
    else
        mLock.unlock();
}

bool CopyInfoView::roomForHeroes() {
    const int32_t cap = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(HERO_CAP_VALUE).toInt();
    // The cap itself is already full: with a cap of 100, 99 heroes pass and 100 bring up the tip.
    if (Module::YingLingNew::Start::model::YLStartManager::getInstance()->GetMercNum() < cap) return true;
    ::common::uiComponents::manager::TipsManager::show(
        Module::sysTips::tips::WarnTip::NAME, runtime::Value(LanguageConfig::Get(TEXT_HEROES_FULL)), true, -1, -1);
    return false;
}

void CopyInfoView::_btn_maoxianTouchHandler(engine::events::TouchEvent* event) {
    // No event, or a target that is not a display object, does nothing.
    auto* target = event ? dynamic_cast<engine::display::DisplayObject*>(event->currentTarget()) : nullptr;
    if (target) onButton(target->name());
}

void CopyInfoView::onButton(const std::string& name) {
    using ::common::Events::GameDispatcher;
    // The shortcuts return before the checks below, so they work without a dungeon and with a full
    // set of heroes. The cast to void lets one statement both send and leave.
    if (name == HOME) return (void)GameDispatcher::sendNotify(PopKey::contentEvent(HOME_CONTENT));
    if (name == SUMMON) return (void)GameDispatcher::sendNotify(PopKey::contentEvent(SUMMON_CONTENT));
    if (name == EQUIP) return (void)GameDispatcher::sendNotify(PopKey::contentEvent(EQUIP_CONTENT), EQUIP_TAB);
    if (name == LEVEL_UP) return (void)GameDispatcher::sendNotify(PopKey::contentEvent(GROWTH_CONTENT), LEVEL_UP_TAB);
    // An unknown name stops here, before roomForHeroes could show its tip for a button that does
    // nothing.
    if (name != SWEEP_ONE && name != SWEEP_FIVE && name != START) return;
    // The dungeon is tested first, so the tip does not appear when there is nothing to start.
    if (!_copyVo || !roomForHeroes()) return;
    auto controller = MinorController::getInstance();
    const int32_t id = _copyVo->id;
    if (name == SWEEP_ONE) return controller->requestSaoDang(id, 1);
    if (name == SWEEP_FIVE) return controller->requestSaoDang(id, SWEEP_FIVE_TIMES);
    // A limited dungeon without runs left is swept from the start button, as the
    // game has it; the server decides whether the sweep is allowed.
    if (_copyVo->quality == LIMITED_RUNS_QUALITY && MSSceneManger::getInstance()->getResTimes(id) == 0)
        return controller->requestSaoDang(id, 1);
    controller->switchScene(id);
    // Only a scene switch locks the button; the sweeps above return before this line and leave it
    // free.
    lock(true);
}

void CopyInfoView::OnGetFromPool() {
    // Emptied first, so taking the page from the pool twice in a row does not leave two listeners
    // and redraw twice.
    mCatalogue.clear();
    mCatalogue += GameBase::MinorFight::event::MinorDispatcher::getInstance()->addEventListener(
        GameBase::MinorFight::event::SceneEvent::COPY_INFO_CHANGE, runtime::Listener([this] { copyInfoChange(); }));
    ContentView::OnGetFromPool();
}

void CopyInfoView::OnPutIntoPool() {
    mCatalogue.clear();
    // The lock ends with the page: a late unlock would act on a page in the pool.
    mLock.unlock();
    ContentView::OnPutIntoPool();
}

void CopyInfoView::onActive() {
    ContentView::onActive();
    if (skin()) copyInfoChange();
}

void CopyInfoView::dispose() {
    mCatalogue.clear();
    mLock.unlock();
    mDrops.dispose();
    ContentView::dispose();
}

}  // namespace Module::Copy::view
