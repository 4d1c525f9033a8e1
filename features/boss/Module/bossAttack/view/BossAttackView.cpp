/*
 * Shows the boss list and the cool-down, reading both from BossAttackManager when a notification
 * announces a change. The constructor starts the atlas load, whose success or failure sets the
 * layout, and onInitView builds the list in the finished skin. The bus subscriptions last from
 * OnGetFromPool to OnPutIntoPool, so a page in the pool hears nothing and catches up when it is
 * taken out. onActive hides the list and requests a new one, and updateList shows it again.
 */
#include "features/boss/Module/bossAttack/view/BossAttackView.h"

#include <cmath>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/events/Event.h"
#include "features/boss/Module/bossAttack/control/BossAttackController.h"
#include "features/boss/Module/bossAttack/event/BossAttackEvent.h"
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"
#include "features/boss/Module/bossAttack/view/BossAttackList.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::bossAttack::view {

using ::common::Events::GameDispatcher;
using event::BossAttackEvent;
using model::BossAttackManager;

BossAttackView::BossAttackView() : mTick([this](double s) { advanceTime(s); }) {
    hasReturnBtn = true;
    setKey(KEY);
    loadAtlas();
}

// Without its atlas the view still opens, with its pictures missing.
void BossAttackView::loadAtlas() {
    // The failure listener is in place before the load starts. Success and failure both check
    // uiRPath(), so the layout is set once, by whichever comes first.
    mAtlas += addEventListener(
        TEXTURE_LOAD_FAILED, engine::events::EventListener([this](engine::events::Event* e) {
            if (skin() || uiRPath()) return;
            GameBase::Log::controller::SLOG::WARN("[BossAttackView] atlas not loaded: " + e->data().toString());
            setUiRPath(LAYOUT);
        }));
    loadTextureAltas({ATLAS_IMAGE, ATLAS_XML}, mAtlas.bind([this] {
        if (!uiRPath()) setUiRPath(LAYOUT);
    }));
}

BossAttackView::~BossAttackView() = default;

void BossAttackView::onInitView() {
    _atlasName = ATLAS;
    init();
}

void BossAttackView::init() {
    bindTouchEvent(CLEAR_BUTTON, [this] { _N_btn_btn3TouchHandler(); });
    // A second init() keeps the existing list rather than adding another to the skin.
    if (!_itemList) {
        _itemList = std::make_shared<BossAttackList>();
        _itemList->setX(LIST_X);
        _itemList->setY(LIST_Y);
        skin()->addChild(_itemList);
    }
    updateList();
    handleCdChange();
    mTick.start();
}

void BossAttackView::onActive() {
    ContentView::onActive();
    if (_itemList) _itemList->setVisible(false);
    control::BossAttackController::getInstance()->sendBossListRequest();
}

void BossAttackView::OnGetFromPool() {
    if (_itemList) _itemList->AddListener();
    // Dropping the old subscriptions first keeps a repeated call from running each handler twice
    // per notification.
    mBus.clear();
    mBus += GameDispatcher::addNotify(BossAttackEvent::BOSS_ATTACK_LIST_CHANGE,
                                      runtime::Listener([this] { updateList(); }));
    mBus += GameDispatcher::addNotify(BossAttackEvent::BOSS_ATTACK_CD_CHANGE,
                                      runtime::Listener([this] { handleCdChange(); }));
    // Changes announced while the page was in the pool were missed, so both parts are read again.
    // Without a skin this is left to init().
    if (skin()) {
        updateList();
        handleCdChange();
    }
    ContentView::OnGetFromPool();
}

void BossAttackView::OnPutIntoPool() {
    if (_itemList) _itemList->RemoveListener();
    mBus.clear();
    ContentView::OnPutIntoPool();
}

void BossAttackView::updateList() {
    const auto& list = BossAttackManager::getInstance()->bossAttackList();
    // Before the first list has been set there is nothing to show and the list component stays as
    // it was. An empty list passes this check and replaces the old cells' data.
    if (!skin() || !_itemList || !list) return;
    auto array = std::make_shared<runtime::Array>();
    array->reserve(list->size());
    for (const auto& boss : *list) array->push_back(runtime::Value(boss));
    _itemList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(array));
    _itemList->setVisible(true);
}

void BossAttackView::handleCdChange() {
    if (!skin()) return;
    setVisible({CLEAR_BUTTON, "_N_Canvas_dk2", CD_TIMER}, BossAttackManager::getInstance()->inCd());
    // The tick's count is never negative, so this makes the next frame write the timer text even
    // if the shown second is the same.
    mShownLeft = -1;
}

// cd() is the end of the cool-down in server seconds, not a duration. With an end of 200 and the
// clock at 197400 ms, 2.6 seconds remain and the count is 3; once the end is reached it is 0 and
// CD_OVER is written once.
void BossAttackView::advanceTime(double) {
    if (!skin()) return;
    auto manager = BossAttackManager::getInstance();
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    // A text only when the shown second changes: a steady frame builds none.
    const int64_t left =
        manager->inCd() ? static_cast<int64_t>(std::floor(static_cast<double>(manager->cd()) - now / 1000.0)) + 1 : 0;
    if (left == mShownLeft) return;
    mShownLeft = left;
    setText(CD_TIMER, left > 0 ? GameBase::TimeMgr::TimeUtil::getTimeStr(manager->cd(), 0, 0) : CD_OVER);
}

void BossAttackView::_N_btn_btn3TouchHandler() { control::BossAttackController::getInstance()->clearCD(); }

void BossAttackView::dispose() {
    // The step, the atlas callbacks and the bus listeners all capture this view, so they are ended
    // before the base class is disposed.
    mTick.stop();
    mAtlas.clear();
    mBus.clear();
    ContentView::dispose();
}

}  // namespace Module::bossAttack::view
