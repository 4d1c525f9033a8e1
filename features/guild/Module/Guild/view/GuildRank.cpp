/*
 * Shows either the guild's members or the open applications, with _type deciding which list is
 * visible and which refresh has an effect. Rankings come from GuildManager and applications from
 * ChatMgr, and a notice from either rebuilds the matching list. Touching a member stores it in
 * selectVo and opens the action menu or the member's heroes, depending on the two posts. A menu
 * choice goes through an alert, and only OK sends the request. mBus holds the notices that stop
 * while the page is pooled, and mSubs holds the listeners that last until dispose.
 */
#include "features/guild/Module/Guild/view/GuildRank.h"

#include <cmath>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/BtnListMenu.h"
#include "features/guild/Module/Guild/view/GuildRankLists.h"
#include "features/guild/Module/Guild/view/GuildRankRankAsks.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/GameBase/chat/view/ChatList.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::Guild::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using Config::LanguageConfig;
using controller::GuildController;
using GameBase::chat::ChatMgr;
using model::GuildManager;
using model::num;

GuildRank::GuildRank() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

GuildRank::~GuildRank() {
    // A pending timer is stopped here too, for a page destroyed without dispose.
    if (_timer) runtime::clearTimeout(_timer);
}

void GuildRank::onInitView() {
    bindTouchEvent(
        "_N_btn_sqsh", [this] { sqshHandler(); }, "_N_btn_ghcy", [this] { manageHandler(); });
    hideLike("_rankpanel");
    hideLike("_N_btn_rankSwitch_1");
    setText("_N_label_rankname_1", LanguageConfig::Get(TEXT_CAPTION));
    _guildRankList2 = std::make_shared<GuildRankList2>(nullptr);
    mSubs += _guildRankList2->addEventListener(
        GuildRankList2::SELECT,
        engine::events::EventListener([this](engine::events::Event* e) { onItemSelectedHandler(e->data()); }));
    if (auto* place = getChildDeeply("_itemContainer"); place && place->parent()) {
        _itemContainer2 = std::make_shared<engine::display::Sprite>();
        _itemContainer2->setX(place->x());
        _itemContainer2->setY(place->y());
        // The index is read anew for each insertion because the first one shifts the placeholder:
        // with the placeholder at 4, the sprite takes 4, the placeholder moves to 5 and the member
        // list goes in at 6.
        place->parent()->addChildAt(_itemContainer2, place->parent()->getChildIndex(place));
        _guildRankList2->setX(place->x());
        _guildRankList2->setY(place->y());
        // Above the placeholder, which would take the rows' touches.
        place->parent()->addChildAt(_guildRankList2, place->parent()->getChildIndex(place) + 1);
    }
    hide("_N_canvas_sh_new");
    _itemList = std::make_shared<GameBase::chat::view::ChatList>(0);
    if (auto* place = getChildDeeply("_N_bitmap_list2")) replaceElement(_itemList, place);
    mSubs += _itemList->addEventListener(
        GameBase::chat::view::ChatList::SELECT,
        engine::events::EventListener([this](engine::events::Event* e) { onItemSelectedHandler(e->data()); }));
    bindTouchEvent(
        "_N_btn_qbtg", [this] { btnAgreeAllTouchHandler(); }, "_N_btn_qbjj", [this] { btnRejectAllTouchHandler(); });
    // Must come after both lists are created, since it sets their visibility and skips a list that
    // is null.
    showRankOrApply();
    listen();
    rankListChange();
    showApplyNew();
    mSubs += addEventListener(engine::events::TouchEvent::TOUCH,
                              engine::events::EventListener([this](engine::events::Event* e) {
                                  auto* touch = static_cast<engine::events::TouchEvent*>(e);
                                  if (auto* ended = touch->getTouch(this, engine::events::TouchPhase::ENDED)) {
                                      // The position is taken relative to the page, which is also
                                      // the menu's parent, so pageTouched can use it for the menu
                                      // directly.
                                      const auto at = ended->getLocation(this);
                                      pageTouched(at.x, at.y);
                                  }
                              }));
    ::common::Seams::Seam<GuildRankRankAsks>::ask().hideChongBangBtn(*this);
}

void GuildRank::listen() {
    // Both onInitView and OnGetFromPool come here; clearing first keeps one registration for each
    // notice, so one change does not rebuild a list twice.
    mBus.clear();
    mBus += GameDispatcher::addNotify(ChatMgr::CHAT_LIST_CHANGE, runtime::Listener(this, &GuildRank::updateApplyList));
    mBus += GameDispatcher::addNotify(event::GuildEvent::GUILD_RANK_LIST_CHANGE,
                                      runtime::Listener(this, &GuildRank::rankListChange));
}

void GuildRank::onActive() {
    GuildController::getInstance()->send1301(0, 0);
    auto chat = ChatMgr::getInstance();
    // The count is set to zero before checkUnRead, so that the check works with the new value.
    chat->setUnreadNumApply(0);
    chat->checkUnRead();
}

void GuildRank::OnGetFromPool() {
    if (_guildRankList2) _guildRankList2->AddListener();
    listen();
    // Notices were not heard while the page was pooled, so the list on view is rebuilt from the
    // current data.
    if (_type == MEMBERS)
        rankListChange();
    else
        updateApplyList();
    ContentView::OnGetFromPool();
}

void GuildRank::OnPutIntoPool() {
    if (_guildRankList2) _guildRankList2->RemoveListener();
    mBus.clear();
    ContentView::OnPutIntoPool();
}

void GuildRank::dispose() {
    mBus.clear();
    // Listeners go before the menu and the lists, so that disposing of those cannot call back into
    // a page that is half taken down.
    mSubs.clear();
    if (_timer) runtime::clearTimeout(_timer);
    _timer = 0;
    if (auto menu = std::move(_listMenu)) menu->dispose();
    if (auto list = std::move(_guildRankList2)) list->dispose();
    if (auto list = std::move(_itemList)) list->dispose();
    ContentView::dispose();
}

void GuildRank::manageHandler() {
    // The type is set first because both calls below read it; in the other order the old list
    // would stay on view and rankListChange would return early.
    _type = MEMBERS;
    showRankOrApply();
    rankListChange();
}

void GuildRank::sqshHandler() {
    _type = APPLICATIONS;
    showRankOrApply();
    updateApplyList();
}

void GuildRank::showRankOrApply() {
    const bool members = _type == MEMBERS;
    showChosen({"_N_btn_ghcy", "_N_btn_sqsh"}, members ? "_N_btn_ghcy" : "_N_btn_sqsh");
    if (_itemList) _itemList->setVisible(!members);
    if (_guildRankList2) _guildRankList2->setVisible(members);
    if (members) {
        hideLike("_N_btn_qbtg");
        hideLike("_N_btn_qbjj");
    } else {
        showLike("_N_btn_qbtg");
        showLike("_N_btn_qbjj");
    }
}

void GuildRank::rankListChange() {
    if (!skin()) return;
    // The menu closes even when the applications are on view or no ranking has arrived, because
    // the checks come after it.
    closeMenu();
    const auto& ranking = GuildManager::getInstance()->rank1301();
    if (_type != MEMBERS || !ranking || !_guildRankList2) return;
    _guildRankList2->setVisible(true);
    auto rows = std::make_shared<runtime::Array>();
    for (const auto& row : ranking->d_rankList) rows->push_back(runtime::Value(row));
    // The list gets a new provider on each change, so no rows of the former ranking remain in its
    // data.
    _guildRankList2->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(std::move(rows)));
    setText("_N_label_rankname_1", LanguageConfig::Get(TEXT_MEMBERS));
    setText("_N_label_ranknumber_1", std::to_string(ranking->c_myRank));
}

void GuildRank::showApplyNew() {
    // One open application is enough to show the badge; at a count of 0 it is hidden.
    const bool waiting = ChatMgr::getInstance()->getListNumByType(GameBase::chat::model::ChatVo::TYPE_APPLY) >= 1;
    if (auto* badge = getChildDeeply("_N_canvas_sh_new")) badge->setVisible(waiting);
}

void GuildRank::updateApplyList() {
    // The badge is refreshed before the type check, so it also follows new applications while the
    // members are on view.
    showApplyNew();
    if (_type != APPLICATIONS || !_itemList) return;
    auto lines = ChatMgr::getInstance()->getListByType(GameBase::chat::model::ChatVo::TYPE_APPLY);
    auto data = std::make_shared<runtime::Array>();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) data->push_back(runtime::Value(*it));
    _itemList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(std::move(data)));
}

void GuildRank::btnAgreeAllTouchHandler() {
    if (!_itemList) return;
    // The applicants are read from the list at the moment of the touch, and with none listed no
    // request is sent.
    _selectList = _itemList->applicants();
    if (!_selectList.empty()) GuildController::getInstance()->send1122(_selectList);
}

void GuildRank::btnRejectAllTouchHandler() {
    if (!_itemList) return;
    _selectList = _itemList->applicants();
    if (!_selectList.empty()) GuildController::getInstance()->send1125(_selectList);
}

void GuildRank::onItemSelectedHandler(const runtime::Value& data) {
    // Both lists report here. A record that is not an SCMD1301Node leaves selectVo null and ends
    // the call, so a member chosen earlier is forgotten as well.
    selectVo = data.as<Socket::rankCmd::SCMD1301Node>();
    if (!selectVo) return;
    const auto& info = GuildManager::getInstance()->helpInfo();
    // Until the help info is there the post counts as 0, which opens no menu. Otherwise both tests
    // must hold: post 4 against 3 gives the menu, while 4 against 4 or 3 against 1 does not.
    const int32_t post = info ? num(info->c_position) : 0;
    if (post > ACTING_POST && post > num(selectVo->d_post)) {
        // At the middle of the row touched last (the page's corner when none was).
        const auto& row = _guildRankList2 ? _guildRankList2->LastTouchedItem() : nullptr;
        if (!row) return showListMenu(0, 0);
        // Half pixels are cut off: a row at y 80 with a height of 75 gives 117.5, so the menu goes
        // to 117.
        return showListMenu(static_cast<int32_t>(std::trunc(row->x() + row->width() / 2)),
                            static_cast<int32_t>(std::trunc(row->y() + row->height() / 2)));
    }
    // No action on this member: the row shows the member's heroes instead.
    if (!::common::uiComponents::LMList::LMScroller::IsMoved())
        YingLingNew::YLSeeOther::controller::YLSeeOtherCtrl::getInstance()->seeOtherInfo(selectVo->b_accountId);
}

void GuildRank::showListMenu(int32_t x, int32_t y) {
    // A menu just opened must not be closed by the touch that opened it, so closing is locked
    // until the timer below runs out.
    _remove = false;
    // The menu is built once and reused; closing it only takes it off the page, so its listener is
    // added a single time.
    if (!_listMenu) {
        _listMenu = std::make_shared<BtnListMenu>();
        _listMenu->setBtnLabels(
            {LanguageConfig::Get(TEXT_REMOVE), LanguageConfig::Get(TEXT_POST_1), LanguageConfig::Get(TEXT_POST_2)});
        mSubs += _listMenu->addEventListener(
            BtnListMenu::SELECTED,
            engine::events::EventListener([this](engine::events::Event* e) { onSelectedMenu(e->data().toInt()); }));
    }
    _listMenu->setX(x);
    _listMenu->setY(y);
    addChild(_listMenu);
    // Opening again restarts the wait, so an older timer cannot unlock closing too early.
    if (_timer) runtime::clearTimeout(_timer);
    _timer = runtime::setTimeout(mSubs.bind([this] { setRemove(); }), ARMING_MS);
}

void GuildRank::setRemove() {
    // The timer has run out, so its id is dropped and not cleared later.
    _timer = 0;
    _remove = true;
}

// The pointer stays set after closing, so the parent is what tells whether the menu is on view.
bool GuildRank::menuShown() const { return _listMenu && _listMenu->parent() == this; }

void GuildRank::closeMenu() {
    if (_listMenu) _listMenu->removeFromParent();
}

void GuildRank::pageTouched(double x, double y) {
    if (!_listMenu) return;
    // The menu moves before the check on _remove. With the menu opened at 0 ms, a touch ending at
    // 20 ms only moves it to that point, while one ending after the 50 ms timer has fired closes
    // it.
    _listMenu->setX(x);
    _listMenu->setY(y);
    if (!_remove) return;
    if (_timer) runtime::clearTimeout(_timer);
    _timer = 0;
    _remove = false;
    closeMenu();
}

void GuildRank::confirm(int32_t text, std::function<void(int32_t account)> action) {
    Alert::show(
        LanguageConfig::Get(text), Alert::OK | Alert::CANCEL,
        Alert::CloseHandler(mSubs.bind([this, action = std::move(action)](::common::uiComponents::CloseEvent* e) {
            // The member selected when OK is pressed, never the player himself.
            if (e && e->detail == Alert::OK && selectVo && selectVo->b_accountId != Config::AccountInfo::id)
                action(selectVo->b_accountId);
            // Runs for OK, for cancel and when the member check fails, so the menu does not stay
            // open after the alert.
            closeMenu();
        })),
        true, ALERT_WIDTH, ALERT_HEIGHT);
}

// The index follows the order of the labels given in showListMenu: 0 removes, 1 and 2 set that
// post. Change both places together.
void GuildRank::onSelectedMenu(int32_t index) {
    auto ctrl = GuildController::getInstance();
    switch (index) {
        case 0:
            return confirm(TEXT_CONFIRM_REMOVE, [ctrl](int32_t account) {
                ctrl->send1135(account);
                const auto& info = GuildManager::getInstance()->helpInfo();
                // Asked for after the removal is sent, so that the list can be brought up to date;
                // the guild id falls back to 0 without help info.
                ctrl->send1301(info ? num(info->a_guildId) : 0, 0);
            });
        case 1: return confirm(TEXT_CONFIRM_POST_1, [ctrl](int32_t account) { ctrl->toAllot(account, 1); });
        case 2: return confirm(TEXT_CONFIRM_POST_2, [ctrl](int32_t account) { ctrl->toAllot(account, 2); });
        default: return;
    }
}

}  // namespace Module::Guild::view
