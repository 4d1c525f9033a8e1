/*
 * Opens the guild's pages and pop-ups in answer to notices from the event dispatcher. The
 * constructor ties each page key to a show method, and those methods check membership where a page
 * needs it, then show a held page or toggle a pop-up. Membership comes from GuildManager, while
 * requests to the server go through GuildController. Opening the guild without one leaves a wait
 * on the membership record, and its next change runs the opening again.
 */
#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildApplyView.h"
#include "features/guild/Module/Guild/view/GuildBuildView.h"
#include "features/guild/Module/Guild/view/GuildCKYB.h"
#include "features/guild/Module/Guild/view/GuildCreate.h"
#include "features/guild/Module/Guild/view/GuildHJYB.h"
#include "features/guild/Module/Guild/view/GuildNameChangeView.h"
#include "features/guild/Module/Guild/view/GuildPCYB.h"
#include "features/guild/Module/Guild/view/GuildRank.h"
#include "features/guild/Module/Guild/view/GuildShopView.h"
#include "features/guild/Module/Guild/view/GuildView.h"
#include "features/guild/Module/Guild/view/GuildViewKit.h"
#include "mainscreen/GameBase/Main/model/MainPanelHistory.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Alert.h"

namespace Module::Guild::controller {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using GameBase::Main::model::MainPanelHistory;
using model::GuildManager;

GuildContentCtrl::GuildContentCtrl() {
    using Self = GuildContentCtrl;
    // Binds a page key's show notice to a method without parameters. The subscription goes into
    // mSubs, so clearing that list ends every route at once.
    auto route = [this](int32_t key, void (Self::*handler)()) {
        mSubs += GameDispatcher::addNotify(PopKey::showEvent(key), runtime::Listener(this, handler));
    };
    // This one needs a lambda, because openGuildUI takes an argument and does not fit the route
    // helper.
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::GUILD), runtime::Listener([this] { openGuildUI(0); }));
    route(PopKey::GUILD_MAIN, &Self::showMainView);
    route(PopKey::GUILD_APPLY, &Self::showApplyView);
    route(PopKey::GUILD_CREATE, &Self::showCreateView);
    route(PopKey::GUILD_CKYB, &Self::showCKYB);
    route(PopKey::GUILD_PCYB, &Self::showKPCYB);
    route(PopKey::RANK, &Self::openRankUI);
    route(PopKey::GUILD_BUILD, &Self::showBuildView);
    route(PopKey::GUILD_SHOP, &Self::showShopView);
    mSubs += GameDispatcher::addNotify(event::GuildEvent::SHOW_HJYB, runtime::Listener(this, &Self::showHJYB));
    mSubs += GameDispatcher::addNotify(event::GuildEvent::SHOW_CHANGENAME,
                                       runtime::Listener(this, &Self::showChangeNameView));
    // Creates both singletons now, so that the controller's reply handlers are subscribed before a
    // page sends its first request.
    GuildController::getInstance();
    GuildManager::getInstance();
}

// Defined here, where the page types are complete; the header just forward-declares them.
GuildContentCtrl::~GuildContentCtrl() = default;

// Ends the notices and the pending membership wait. The pages are left alone, which is why
// endSingleton calls disposeViewResource first.
void GuildContentCtrl::dispose() {
    mSubs.clear();
    mHelpWait.cancel();
}

void GuildContentCtrl::disposeViewResource() {
    _applyView.dispose();
    _mainView.dispose();
    _createView.dispose();
    _ckybView.dispose();
    _pcybView.dispose();
    _rankView.dispose();
    // Moved out first, so the member is already empty while the pop-up disposes; a later showHJYB
    // then makes a new one.
    if (auto hjyb = std::move(_hjybView)) hjyb->dispose();
}

// A missing record and a guild id of 0 both count as no guild; GuildController::exitGuild writes
// that 0.
bool GuildContentCtrl::isHasGuild() const {
    const auto& info = GuildManager::getInstance()->helpInfo();
    return info && model::num(info->a_guildId) != 0;
}

bool GuildContentCtrl::guildOrTip() const {
    if (isHasGuild()) return true;
    view::warnTip(Config::LanguageConfig::Get(TEXT_NO_GUILD));
    return false;
}

void GuildContentCtrl::openGuildUI(int32_t) {
    if (GuildManager::getInstance()->hasGuild()) {
        MainPanelHistory::deleteOpenHistory(PopKey::GUILD_CREATE);
        showMainView();
        // The page is shown first and the guild's details are asked for afterwards; the answer
        // reaches the model through handle1110.
        GuildController::getInstance()->send1110();
        return;
    }
    showApplyView();
    GuildController::getInstance()->send1120("");
    // One wait at a time: opening the apply page again does not answer twice.
    mHelpWait.cancel();
    // The new wait is set after the old one is cancelled, so the member holds a single live
    // subscription.
    mHelpWait = GameDispatcher::addNotify(event::GuildEvent::GUILD_HELP_INFO_CHANGE,
                                          runtime::Listener(this, &GuildContentCtrl::guildHelpInfoChange));
    MainPanelHistory::deleteOpenHistory(CHAT_APPLY_KEY);
    MainPanelHistory::deleteOpenHistory(CHAT_HELP_KEY);
    MainPanelHistory::deleteOpenHistory(CHAT_PANEL_KEY);
}

// The wait is cancelled before anything else, because openGuildUI sets a new one if the record
// still shows no guild. Cancelling at the end would drop that fresh wait.
void GuildContentCtrl::guildHelpInfoChange() {
    mHelpWait.cancel();
    GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_GUILD), runtime::Value(PopKey::GUILD));
    openGuildUI(0);
}

void GuildContentCtrl::showMainView() { _mainView.show(); }
void GuildContentCtrl::showApplyView() { _applyView.show(); }
void GuildContentCtrl::showCreateView() { _createView.show(); }
void GuildContentCtrl::showCKYB() { _ckybView.show(); }

// The account comes from the manager, where GuildController::openHelp stored it before sending its
// notice. It must be set before updateView, with the pop-up last, so the page opens with its
// content filled in.
void GuildContentCtrl::showKPCYB() {
    auto& page = _pcybView.take();
    page.setAccountId(GuildManager::getInstance()->helpAccountId());
    page.updateView();
    page.popView();
}

void GuildContentCtrl::openRankUI() {
    if (guildOrTip()) _rankView.show();
}
void GuildContentCtrl::showBuildView() {
    if (guildOrTip()) _buildView.show();
}
void GuildContentCtrl::showShopView() {
    if (guildOrTip()) _shopView.show();
}

void GuildContentCtrl::showHJYB() {
    if (!GameBase::GameMain::Model::EntryMgr::getInstance()->checkOpenAndShowTip(OPEN_HELP)) return;
    if (GuildManager::getInstance()->hasGuild()) {
        if (!_hjybView) _hjybView = std::make_shared<view::GuildHJYB>();
        _hjybView->setIsPop(!_hjybView->isPop());
        return;
    }
    // Without a guild the player is offered to join. Closing the alert with no answer, or with
    // anything but OK, does nothing; openJoinGuild ignores the value passed to it.
    Alert::show(
        Config::LanguageConfig::Get(TEXT_JOIN_FIRST), Alert::OK | Alert::CANCEL,
        [](::common::uiComponents::CloseEvent* answer) {
            if (answer && answer->detail == Alert::OK) GuildController::getInstance()->openJoinGuild(runtime::Value(1));
        },
        true, 370, 200);
}

// Made at the first call and kept; each further call flips it between open and closed.
void GuildContentCtrl::showChangeNameView() {
    if (!_changeNameView) _changeNameView = std::make_shared<view::GuildNameChangeView>();
    _changeNameView->setIsPop(!_changeNameView->isPop());
}

}  // namespace Module::Guild::controller
