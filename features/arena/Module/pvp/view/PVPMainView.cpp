/*
 * Runs the window as a shell around three panels built with it, where tabs 1 and 2 share the
 * report panel and differ only in its type. The chosen tab is kept in _selectIndex; showView turns
 * it into the attached panel and the visible header widgets. Data comes the other way: sendDataCmd
 * asks the server, and bus events lead to updateRobInfo and showArenaInfo, which read what
 * PVPManager holds at that moment. Panels and data can both change before the layout exists, so
 * the refresh methods return early until then and onInitView runs them again.
 */
#include "features/arena/Module/pvp/view/PVPMainView.h"

#include <algorithm>
#include <vector>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/pvp/controller/PVPController.h"
#include "features/arena/Module/pvp/model/PVPEvent.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "features/arena/Module/pvp/view/PVPAwardView.h"
#include "features/arena/Module/pvp/view/PVPReportView.h"
#include "features/arena/Module/pvp/view/PVPRobView.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::pvp::view {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using controller::PVPController;
using model::PVPManager;
using Module::arena::model::val;

PVPMainView::PVPMainView()
    : _robView(std::make_shared<PVPRobView>()),
      _reportView(std::make_shared<PVPReportView>()),
      _awardView(std::make_shared<PVPAwardView>()) {
    setKey(GameBase::WindowMgr::model::PopKey::PVP_ROBMAIN);
    hasReturnBtn = true;
    _atlasName = ATLAS;
    _robView->setY(PANEL_Y);
    _reportView->setY(PANEL_Y);
    setUiRPath(LAYOUT);
}

// The bus listeners capture this, so they must be gone before the window is.
PVPMainView::~PVPMainView() { mBus.clear(); }

void PVPMainView::onInitView() {
    setText("_N_label_expensetxt", LanguageConfig::Get(TEXT_PRICE));
    setText("_N_label_shengyucishu", LanguageConfig::Get(TEXT_ROBS_LEFT));
    setText(BUY_BUTTON, LanguageConfig::Get(TEXT_BUY));
    setText(REFRESH_BUTTON, LanguageConfig::Get(TEXT_REFRESH));
    // Cached before showArenaInfo runs below, because that method does nothing while this pointer
    // is null.
    _kfinfo_txt = t(KF_INFO);
    bindTouchEvent(REFRESH_BUTTON, [] { PVPController::getInstance()->send1900(PVPController::STATE_NEW_TARGETS); });
    updateRobInfo();
    showArenaInfo();
    // Replays the stored tab, so one picked before the layout was built is shown now.
    setSelectIndex(_selectIndex);
    _buyBtn = b(BUY_BUTTON);
    bindTouchEvent(BUY_BUTTON, [this] { buyRobTime(); });
}

void PVPMainView::tempHideSomeUi(bool visible) {
    setVisible({KF_INFO, "_N_label_shengyucishu", COUNTER, "_N_canvas_mainBg_1"}, visible);
}

void PVPMainView::showArenaInfo() {
    // The event and OnGetFromPool can both get here before onInitView has found the label.
    if (!_kfinfo_txt) return;
    if (!Module::arena::model::ArenaManager::instance()->isStartArena()) {
        _kfinfo_txt->setText("");
        return;
    }
    const auto& week = PVPManager::getInstance()->weekAward();
    // With no weekly data yet the line keeps its text; WEEK_AWARD_INFO_CHANGE calls this method
    // again.
    if (!week) return;
    // The setting is a bracketed list in text form, so the brackets are stripped before it is
    // split at the commas.
    std::string close = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_ARENA_CLOSE).toString();
    close.erase(
        std::remove_if(close.begin(), close.end(), [](char c) { return c == '[' || c == ']' || c == '{' || c == '}'; }),
        close.end());
    // "[21,30,0]" shows as 21:30.
    std::vector<std::string> parts;
    // Stops after two fields or at the last comma: "21,30,0" gives "21" and "30" and the rest is
    // never read. Even an empty string yields one empty part, so parts[0] below is valid.
    for (size_t start = 0;;) {
        const size_t comma = close.find(',', start);
        parts.push_back(close.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos || parts.size() == 2) break;
        start = comma + 1;
    }
    const std::string clock = parts.size() == 2 ? parts[0] + ":" + parts[1] : parts[0];
    _kfinfo_txt->setText(LanguageConfig::substitute(
        TEXT_ARENA_LINE,
        {runtime::Value(PVPAwardView::weekRank(week->a_rank)),
         runtime::Value(Module::arena::model::ArenaManager::instance()->rankLimit()), runtime::Value(clock)}));
}

void PVPMainView::buyRobTime() { PVPController::getInstance()->buyRob(); }

void PVPMainView::showPanel(const std::shared_ptr<engine::display::DisplayObject>& panel) {
    // The other panels leave first, so at most one is attached. The parent checks make a repeated
    // call for the same tab harmless: the panel in place is neither removed nor added twice.
    for (const std::shared_ptr<engine::display::DisplayObject>& other :
         {std::static_pointer_cast<engine::display::DisplayObject>(_robView),
          std::static_pointer_cast<engine::display::DisplayObject>(_reportView),
          std::static_pointer_cast<engine::display::DisplayObject>(_awardView)})
        if (other != panel && other->parent() == this) other->removeFromParent();
    if (panel->parent() != this) addChild(panel);
}

void PVPMainView::showView() {
    if (!layoutBuilt()) return;
    // Undoes the hiding that tab 3 does, whichever tab was open before; case 3 then hides the same
    // widgets again.
    tempHideSomeUi(true);
    switch (_selectIndex) {
        case 0: showPanel(_robView); break;
        case 1:
        case 2:
            // Sent only when the defence tab is opened with new defence reports counted; the
            // attack tab shares this branch but never sends it.
            if (_selectIndex == 2 && PVPManager::getInstance()->newDefendReportNum() > 0)
                PVPController::getInstance()->send1908();
            showPanel(_reportView);
            _reportView->setType(_selectIndex == 1 ? PVPManager::REPORT_ATTACK : PVPManager::REPORT_DEFEND);
            break;
        case 3:
            tempHideSomeUi(false);
            showPanel(_awardView);
            PVPController::getInstance()->send1906();
            break;
        default: break;
    }
    setVisible({REFRESH_BUTTON}, _selectIndex == 0);
}

void PVPMainView::updateRobInfo() {
    const auto& info = PVPManager::getInstance()->robInfo();
    if (!info || !layoutBuilt()) return;
    // The award panel takes the whole page, so a rob update arriving while it is open must not
    // bring the counter or buy button back.
    if (_selectIndex == 3) {
        hideLike("_shengyucishu");
        hideLike("_expense");
        hide(BUY_BUTTON);
        return;
    }
    const int32_t free = val(info->a1_freeRobNum);
    const int32_t total = val(info->a2_totalRobNum);
    const int32_t current = val(info->a3_currentRobNum);
    // With no free rob left, the whole group is shown if total is positive or exactly -1; for
    // other totals the caption stays and the counter goes.
    if (free < 1 && (total > 0 || total == -1)) {
        showLike("_shengyucishu");
    } else if (free < 1) {
        showLike("_N_label_shengyucishu");
        hideLike("_N_label_shengyucishu2");
    } else {
        showLike("_shengyucishu");
    }
    hideLike("_expense");
    setText("_N_label_expensenumber", std::to_string(info->b_shuijingNum));
    // The right-hand number is total minus current: free 3, total 10 and current 4 read "3/6".
    setText(COUNTER, std::to_string(free) + "/" + std::to_string(total - current));
    // Caption, counter and button switch together. At free 0 the counter just written is hidden
    // and the buy button takes over.
    if (free != 0) {
        hide(BUY_BUTTON);
        setText("_N_label_shengyucishu", LanguageConfig::Get(TEXT_ROBS_LEFT));
        show(COUNTER);
    } else {
        setText("_N_label_shengyucishu", LanguageConfig::Get(TEXT_NO_FREE_ROB));
        hide(COUNTER);
        show(BUY_BUTTON);
    }
}

// The index is stored first because showView reads it, and because it must survive when showView
// returns early for want of a layout.
void PVPMainView::setSelectIndex(int32_t value) {
    _selectIndex = value;
    showView();
}

void PVPMainView::onActive() {
    ContentView::onActive();
    sendDataCmd();
}

// Asks for both the rob info and the weekly award. It runs on each activation and again on
// EVENT_VIP_CHANGE.
void PVPMainView::sendDataCmd() {
    PVPController::getInstance()->send1900(PVPController::STATE_INFO);
    PVPController::getInstance()->send1906();
}

void PVPMainView::OnGetFromPool() {
    _robView->OnGetFromPool();
    _reportView->OnGetFromPool();
    _awardView->OnGetFromPool();
    // Clearing before subscribing keeps a second call without OnPutIntoPool in between from
    // registering each listener twice.
    mBus.clear();
    mBus += GameDispatcher::addNotify(model::PVPEvent::ROB_INFO_CHANGE, runtime::Listener([this] { updateRobInfo(); }));
    mBus += GameDispatcher::addNotify(::common::Events::MGEvents::EVENT_VIP_CHANGE,
                                      runtime::Listener([this] { sendDataCmd(); }));
    mBus += GameDispatcher::addNotify(model::PVPEvent::WEEK_AWARD_INFO_CHANGE,
                                      runtime::Listener([this] { showArenaInfo(); }));
    // Events sent while the window was pooled were not heard, so the arena line is rebuilt from
    // the current data.
    showArenaInfo();
    ContentView::OnGetFromPool();
}

// Listeners go first, so no event refreshes the window while its panels are being put away.
void PVPMainView::OnPutIntoPool() {
    mBus.clear();
    _robView->OnPutIntoPool();
    _reportView->OnPutIntoPool();
    _awardView->OnPutIntoPool();
    ContentView::OnPutIntoPool();
}

// Since dispose is overridden to do nothing, this is the way to release the panels, and the base
// version has to be called by its qualified name.
void PVPMainView::destroy() {
    mBus.clear();
    _robView->dispose();
    _reportView->dispose();
    _awardView->dispose();
    ContentView::dispose();
}

}  // namespace Module::pvp::view
