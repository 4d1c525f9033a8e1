/*
 * Runs the settings page around one mode number: showSelectHead creates the panel of a mode on
 * first use, shows it, hides the others and picks the title bar's button. The head picture follows
 * the id in SettingManager and is brought up to date by changeHeadhandler, both on the head
 * panel's CHANGE event and when the page is shown again. Taking the page from the pool starts the
 * stage watch and the rename-close notice, and putting it back ends both, so a pooled page reacts
 * to neither.
 */
#include "features/settings/Module/setting/view/SettingMainView.h"

#include <exception>

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameLoader.h"
#include "core/StageManager/StageProxy.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "features/settings/Module/setting/view/ChangeNamePanel.h"
#include "features/settings/Module/setting/view/HeadList.h"
#include "features/settings/Module/setting/view/HeadSelectPanel.h"
#include "features/settings/Module/setting/view/OtherSetPanel.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/File/FileUtil.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::setting::view {

using Config::LanguageConfig;
using GameBase::Main::view::map::ContentBtnType;
using GameBase::WindowMgr::model::PopKey;
using GameBase::WindowMgr::view::TouchHandlerTable;
using model::SettingManager;

SettingMainView::SettingMainView() {
    setKey(KEY);
    setUiRPath(LAYOUT);
    setBtnStyle(ContentBtnType::BTN_RETURN);
}

// Both listeners call into this page, so neither may outlive it.
SettingMainView::~SettingMainView() {
    mStageTouch.cancel();
    mNameClosed.cancel();
}

const TouchHandlerTable* SettingMainView::touchHandlers() const {
    static const TouchHandlerTable table =
        TouchHandlerTable(ContentView::touchHandlers())
            .add("_N_btn_ghtxTouchHandler", &SettingMainView::headButtonTouchHandler)
            .add("_N_btn_ckggTouchHandler", &SettingMainView::showNoticeTouchHandler)
            .add("_N_btn_ghncTouchHandler", &SettingMainView::showChangeNameTouchHandler);
    return &table;
}

void SettingMainView::onInitView() {
    changeHeadhandler();
    setText("_N_btn_ghtx", LanguageConfig::Get(TEXT_CHANGE_HEAD));
    setText("_N_btn_ckgg", LanguageConfig::Get(TEXT_NOTICES));
    hide("_N_btn_ghmm");
    bindTouchEvent("_N_btn_ghtx", "_N_btn_ckgg", "_N_btn_ghnc");
    // The page starts on the other settings; the head and rename panels are not created until
    // their buttons ask for them.
    showSelectHead(MODE_OTHER);
    mSure = addEventListener(EXTEND_BTN_CLICK, engine::events::EventListener([this] { sureClickHandler(); }));
}

void SettingMainView::changeHeadhandler() {
    if (!layoutBuilt()) return;
    const std::string path = headPath(SettingManager::getInstance().headId());
    // CHANGE is raised on each refresh of the head panel, even for the same picture, so equal
    // paths end here without a new load. mShownHead starts empty, so the first call gets through.
    if (path == mShownHead) return;
    mShownHead = path;
    loadSingleAndFill("_N_icon_sztx", path);
}

void SettingMainView::addPanel(const std::shared_ptr<GameBase::WindowMgr::view::ModuleBaseView>& panel) {
    if (_skin) _skin->addChild(panel);
}

void SettingMainView::showSelectHead(int32_t mode) {
    // An unknown mode is refused before mMode changes, so the page keeps its present panel.
    if (mode < MODE_OTHER || mode > MODE_RENAME) return;
    mMode = mode;
    if (mode == MODE_OTHER && !_otherSetPanel) {
        _otherSetPanel = std::make_shared<OtherSetPanel>();
        addPanel(_otherSetPanel);
    }
    if (mode == MODE_HEAD && !_selectPanel) {
        _selectPanel = std::make_shared<HeadSelectPanel>();
        // Subscribed before the panel joins the page, so a change raised while it is being added
        // is heard too.
        mHeadChange = _selectPanel->addEventListener(HeadSelectPanel::CHANGE,
                                                     engine::events::EventListener([this] { changeHeadhandler(); }));
        addPanel(_selectPanel);
    }
    if (mode == MODE_RENAME && !_changeNamePanel) {
        _changeNamePanel = std::make_shared<ChangeNamePanel>();
        addPanel(_changeNamePanel);
    }
    if (_otherSetPanel) _otherSetPanel->setVisible(mode == MODE_OTHER);
    if (_selectPanel) _selectPanel->setVisible(mode == MODE_HEAD);
    if (_changeNamePanel) _changeNamePanel->setVisible(mode == MODE_RENAME);
    // The panel surely exists here, as this mode created it above or on an earlier call. The list
    // is rebuilt on each opening, so heroes gained since then appear.
    if (mode == MODE_HEAD) _selectPanel->updateHeadIcons();
    setBtnStyle(mode == MODE_HEAD ? ContentBtnType::BTN_SURE : ContentBtnType::BTN_RETURN);
}

void SettingMainView::headButtonTouchHandler() {
    // One button has two jobs: the first tap opens the head panel, later taps take the pick back
    // and stay there. The flag falls again on confirm, on the rename panel's close and on the way
    // to the rename panel.
    if (mHeadButtonReverts)
        backBtnTouchHandler();
    else
        changeheadBtnTouchHandler();
}

void SettingMainView::changeheadBtnTouchHandler() {
    setText("_N_btn_ghtx", LanguageConfig::Get(TEXT_HEAD_BACK));
    showSelectHead(MODE_HEAD);
    mHeadButtonReverts = true;
}

void SettingMainView::backBtnTouchHandler() {
    if (_selectPanel) _selectPanel->revertBtnTouchHandler();
}

// Confirm has nothing to store, since a pick is stored when it is tapped; it only resets the head
// button and goes back to the other settings. The flag and the button's text must change together,
// or the button would do something other than it says.
void SettingMainView::sureClickHandler() {
    setText("_N_btn_ghtx", LanguageConfig::Get(TEXT_CHANGE_HEAD));
    mHeadButtonReverts = false;
    showSelectHead(MODE_OTHER);
}

void SettingMainView::closeChangeNameHandler() { sureClickHandler(); }

void SettingMainView::showNoticeTouchHandler() {
    ::common::Events::GameDispatcher::sendNotify(PopKey::showEvent(PopKey::ENTER_GAME_NOTICE), runtime::Value::null());
}

void SettingMainView::showChangeNameTouchHandler() {
    // Leaving the head panel for the rename panel: the head button would still read and act as
    // the head panel's revert, while that panel is hidden.
    if (mHeadButtonReverts) {
        setText("_N_btn_ghtx", LanguageConfig::Get(TEXT_CHANGE_HEAD));
        mHeadButtonReverts = false;
    }
    showSelectHead(MODE_RENAME);
}

void SettingMainView::OnGetFromPool() {
    // Cancelled first so that at most one stage listener is held, and none when there is no stage
    // to listen to.
    mStageTouch.cancel();
    if (auto* stage = StageManager::StageProxy::GStage())
        mStageTouch = stage->addEventListener(engine::events::TouchEvent::TOUCH,
                                              engine::events::EventListener(this, &SettingMainView::OnStageTouch));
    mNameClosed = ::common::Events::GameDispatcher::addNotify(PopKey::showEvent(PopKey::CHANGE_NAME_CLOSE),
                                                              runtime::Listener([this] { closeChangeNameHandler(); }));
    // The head list's own listeners follow the page in and out of the pool; OnPutIntoPool removes
    // them again. Before the head panel's first opening there is no list to tell.
    if (_selectPanel && _selectPanel->headList()) _selectPanel->headList()->AddListener();
    ContentView::OnGetFromPool();
}

void SettingMainView::OnPutIntoPool() {
    mStageTouch.cancel();
    mNameClosed.cancel();
    if (_selectPanel && _selectPanel->headList()) _selectPanel->headList()->RemoveListener();
    ContentView::OnPutIntoPool();
}

void SettingMainView::popView() {
    ContentView::popView();
    // Heroes may have changed while the page was away, so a visible head list is rebuilt. A hidden
    // one can wait, because showSelectHead refreshes it on opening.
    if (_selectPanel && _selectPanel->visible()) _selectPanel->updateHeadIcons();
    if (layoutBuilt()) changeHeadhandler();
}

void SettingMainView::dispose() {
    // The subscriptions end before the base class takes the page down, so no event reaches it
    // halfway.
    mStageTouch.cancel();
    mNameClosed.cancel();
    mHeadChange.cancel();
    mSure.cancel();
    ContentView::dispose();
}

void SettingMainView::OnStageTouch(engine::events::Event* event) {
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* stage = StageManager::StageProxy::GStage();
    if (!touchEvent || !stage) return;
    const int32_t now = runtime::getTimer();
    // After a touch handled at 1000 ms, one at 1060 is dropped and one at 1100 is looked at. The
    // very first passes because no time is held yet. The time is noted before the fingers are
    // counted, so a touch that is no gesture starts the wait as well.
    if (_lastStageTouchTime && now - *_lastStageTouchTime < GESTURE_INTERVAL_MS) return;
    _lastStageTouchTime = now;
    const size_t fingers = touchEvent->getTouches(stage, engine::events::TouchPhase::MOVED).size();
    const int32_t wanted = Config::ConfigManager::OSType == OS_WINDOWS ? GESTURE_FINGERS_WINDOWS : GESTURE_FINGERS;
    // The count must match exactly: where four fingers are wanted, five moving ones do nothing.
    if (fingers != static_cast<size_t>(wanted)) return;

    auto& layer = GameBase::LayerMgr::LayerMgr::LogLayer;
    // The new state is the opposite of the layer's visibility or, without a layer, of the log
    // switch. That one value then goes to both layers, the switch and the engine's statistics, so
    // they agree afterwards even if they differed before.
    const bool visible = layer ? !layer->visible() : !GameBase::Log::controller::Log::EnableLog;
    if (layer) layer->setVisible(visible);
    GameBase::Log::controller::Log::EnableLog = visible;
    if (::GameLoader::LogLayer) ::GameLoader::LogLayer->setVisible(visible);
    if (auto* engine = StageManager::StageProxy::engine()) engine->setShowStats(visible);
    EnableLogPermamently(visible);
}

void SettingMainView::EnableLogPermamently(bool on) {
    runtime::ByteArray flag;
    // The file holds a single byte, 1 for on and 0 for off.
    flag.writeByte(on ? 1 : 0);
    try {
        ::common::File::FileUtil::quietSave(flag, Config::ConfigManager::EXTERNAL_SD_CARD + LOG_FLAG);
    } catch (const std::exception& e) {
        // A failed write costs only the lasting flag: the log display has already been switched
        // for this run, so the error is logged and goes no further.
        GameBase::Log::controller::Log::Add(std::string("log flag not written: ") + e.what(),
                                            GameBase::Log::controller::Log::WARN);
    }
}

}  // namespace Module::setting::view
