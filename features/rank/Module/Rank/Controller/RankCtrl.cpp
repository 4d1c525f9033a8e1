/*
 * Turns window events into ranking requests and shown pages, and ranking replies into model state.
 * An opening event runs a show method, which first asks for page 0 and then shows the pooled page
 * without waiting for the answer. The hero and fight-point replies come back through the two
 * handlers, which store them in RankMgr and send a change notice for listeners to refresh from.
 * The other lists are requested through GuildController, and no handler here takes their replies.
 * All the subscriptions live in mSubs, so clearing it cuts off both openings and replies.
 */
#include "features/rank/Module/Rank/Controller/RankCtrl.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/rank/Module/Rank/Manager/RankMgr.h"
#include "features/rank/Module/Rank/view/fightPoint/RankFPView.h"
#include "features/rank/Module/Rank/view/guild/RankGuildView.h"
#include "features/rank/Module/Rank/view/guildInter/RankGuildInterView.h"
#include "features/rank/Module/Rank/view/person/RankPersonView.h"
#include "features/rank/Module/Rank/view/yingling/RankYLView.h"
#include "features/rank/Module/Rank/vo/RankEvent.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Rank::Controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using Module::Guild::controller::GuildController;

RankCtrl::RankCtrl()
    : _view(PopKey::UI_RANK_YL),
      _guldView(PopKey::UI_RANK_GUILD),
      _guildInterView(PopKey::UI_RANK_GUILD_INTER),
      _guildPersonView(PopKey::UI_RANK_PERSON),
      _fpView(PopKey::UI_RANK_FP) {
    addEventListeners();
}

RankCtrl::~RankCtrl() = default;

void RankCtrl::addEventListeners() {
    // Binds one page's show event to a member function. The listener captures this, so it must not
    // outlive the controller; holding it in mSubs ties the two together.
    auto listen = [this](int32_t key, void (RankCtrl::*show)()) {
        mSubs +=
            GameDispatcher::addNotify(PopKey::showEvent(key), runtime::Listener([this, show] { (this->*show)(); }));
    };
    listen(PopKey::UI_RANK_YL, &RankCtrl::showView);
    listen(PopKey::UI_RANK_GUILD, &RankCtrl::showGuildView);
    listen(PopKey::UI_RANK_GUILD_INTER, &RankCtrl::showGuildInterView);
    listen(PopKey::UI_RANK_PERSON, &RankCtrl::showPersonView);
    listen(PopKey::UI_RANK_FP, &RankCtrl::showFPView);
    mSubs += on(this, &RankCtrl::handler1304);
    mSubs += on(this, &RankCtrl::handler1305);
}

// Only the constructor adds the listeners, so after this the same instance opens no page by event
// and takes no reply. The pages are left to disposeViewResource.
void RankCtrl::dispose() { mSubs.clear(); }

void RankCtrl::disposeStatic() {
    mSubs.clear();
    ::common::Singleton<RankCtrl>::endIfCurrent(this);
}

void RankCtrl::disposeViewResource() {
    _view.dispose();
    _guldView.dispose();
    _guildInterView.dispose();
    _guildPersonView.dispose();
    _fpView.dispose();
}

void RankCtrl::handler1304(const std::shared_ptr<Socket::rankCmd::SCMD1304>& message) {
    // Stored before the notice goes out, so a listener that reads RankMgr finds the new reply, not
    // the previous one.
    Manager::RankMgr::getInstance()->rank_yl_info = message;
    GameDispatcher::sendNotify(vo::RankEvent::RANK_YL_CHANGE);
}

void RankCtrl::handler1305(const std::shared_ptr<Socket::rankCmd::SCMD1305>& message) {
    Manager::RankMgr::getInstance()->rank_fp_info = message;
    GameDispatcher::sendNotify(vo::RankEvent::RANK_FP_CHANGE);
}

void RankCtrl::send1304(int32_t page) {
    // Without a socket the request is dropped silently and showView still shows the page. The page
    // number travels as 16 bits.
    if (_Socket) _Socket->sendMessage(CMD_HERO_RANK, Socket::Int16(page));
}

void RankCtrl::showView() {
    send1304(FIRST_PAGE);
    _view.show();
}

void RankCtrl::showGuildView() {
    GuildController::getInstance()->send1303(FIRST_PAGE);
    _guldView.show();
}

void RankCtrl::showGuildInterView() {
    const auto& record = Module::Guild::model::GuildManager::getInstance()->helpInfo();
    // A record without a_guildId still sends the request, with guild id 0. With a_guildId->value
    // at 1203 the call is send1301(1203, 0).
    if (record)
        GuildController::getInstance()->send1301(record->a_guildId ? record->a_guildId->value : 0, FIRST_PAGE);
    else
        GameBase::Log::controller::SLOG::WARN("rankings: no guild record; the guild's member ranking is not asked");
    _guildInterView.show();
}

void RankCtrl::showPersonView() {
    GuildController::getInstance()->send1302(FIRST_PAGE);
    _guildPersonView.show();
}

void RankCtrl::showFPView() {
    // The request leaves through GuildController, but its 1305 reply is taken by handler1305 in
    // this class.
    GuildController::getInstance()->send1305(FIRST_PAGE);
    _fpView.show();
}

std::shared_ptr<view::yingling::RankYLView> RankCtrl::heroPage() const { return _view.page(); }
std::shared_ptr<view::fightPoint::RankFPView> RankCtrl::fightPointPage() const { return _fpView.page(); }
std::shared_ptr<view::person::RankPersonView> RankCtrl::personPage() const { return _guildPersonView.page(); }
std::shared_ptr<view::guild::RankGuildView> RankCtrl::guildPage() const { return _guldView.page(); }
std::shared_ptr<view::guildInter::RankGuildInterView> RankCtrl::guildInterPage() const {
    return _guildInterView.page();
}

}  // namespace Module::Rank::Controller
