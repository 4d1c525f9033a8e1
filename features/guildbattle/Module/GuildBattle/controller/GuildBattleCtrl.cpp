/*
 * Turns guild battle server replies into model state and window events into pages. The constructor
 * subscribes to messages 1142 to 1148 and to four bus events; the request methods return nothing,
 * and their answers arrive later in the handlers, which write into the shared GuildBattleMgr. Its
 * _is_in_battle flag decides whether the result window may show at once or has to wait on a timer.
 * That timer and the subscriptions call back into this object, so both must end before it does.
 */
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "features/guildbattle/Module/GuildBattle/GuildBattleInstance.h"
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrlTowerAsks.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleEndView.h"
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleEnterView.h"
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleInfoView.h"
#include "features/guildbattle/Module/WireFields.h"
#include "net/Socket/guildCmd/SCMD1142.h"
#include "net/Socket/guildCmd/SCMD1143.h"
#include "net/Socket/guildCmd/SCMD1144.h"
#include "net/Socket/guildCmd/SCMD1145.h"
#include "net/Socket/guildCmd/SCMD1146.h"
#include "net/Socket/guildCmd/SCMD1147.h"
#include "net/Socket/guildCmd/SCMD1148.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::GuildBattle::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using manager::GuildBattleMgr;
namespace msg = ::Socket::guildCmd;

namespace {
GuildBattleMgr& model() { return *GuildBattleMgr::getInstance(); }
}  // namespace

GuildBattleCtrl::GuildBattleCtrl()
    : _view(KEY_RULES), _mainView(KEY_INFO), _changeView(KEY_EXCHANGE, [] {
          // This page needs its own factory because its constructor takes the exchange type and
          // the window key.
          return std::make_shared<Fairy::view::change::FairyChangeView>(EXCHANGE_TYPE, KEY_EXCHANGE);
      }) {
    addEventListeners();
}

GuildBattleCtrl::~GuildBattleCtrl() {
    // The timer's lambda holds a bare this, so a timer left running would call into a destroyed
    // controller.
    if (TimeID) runtime::clearTimeout(TimeID);
    mSubs.clear();
}

// Stops the timer and all listening but leaves the pages to disposeViewResource. Subscribing
// happens in the constructor alone, so a disposed controller hears nothing more and a new instance
// is needed.
void GuildBattleCtrl::dispose() {
    if (TimeID) runtime::clearTimeout(TimeID);
    TimeID = 0;
    mSubs.clear();
}

void GuildBattleCtrl::disposeViewResource() {
    _view.dispose();
    _mainView.dispose();
    _changeView.dispose();
    // Moving the pointer out empties the member first, so code reached from the window's dispose
    // finds no end view here; the reset then drops one that was created meanwhile.
    if (auto end = std::move(_endView)) end->dispose();
    _endView.reset();
}

void GuildBattleCtrl::addEventListeners() {
    mSubs += on(this, &GuildBattleCtrl::handler1142);
    mSubs += on(this, &GuildBattleCtrl::handler1143);
    mSubs += on(this, &GuildBattleCtrl::handler1144);
    mSubs += on(this, &GuildBattleCtrl::handler1145);
    mSubs += on(this, &GuildBattleCtrl::handler1146);
    mSubs += on(this, &GuildBattleCtrl::handler1147);
    mSubs += on(this, &GuildBattleCtrl::handler1148);
    // Bus listeners go into the same mSubs as the message handlers, so one clear ends both kinds.
    auto route = [this](const std::string& type, void (GuildBattleCtrl::*handler)()) {
        mSubs += GameDispatcher::addNotify(type, runtime::Listener(this, handler));
    };
    route(PopKey::showEvent(KEY_RULES), &GuildBattleCtrl::showView);
    route(PopKey::showEvent(KEY_INFO), &GuildBattleCtrl::showMainView);
    route(GuildBattleInstance::SHOW_GUILD_BATTLE_END, &GuildBattleCtrl::showEndView);
    route(PopKey::showEvent(KEY_EXCHANGE), &GuildBattleCtrl::showChangeView);
}

// The state travels as an Int8, so a new state value has to fit into one signed byte.
void GuildBattleCtrl::send_state(int32_t state) { _Socket->sendMessage(CMD_STATE, ::common::BaseData::Int8(state)); }

// Lowering the flag does not itself open a waiting result window; show_late notices it at its next
// check, up to four seconds later.
void GuildBattleCtrl::send_leave_battle() {
    model()._is_in_battle = false;
    send(CMD_LEAVE);
}

// The two answers come separately, in handler1142 and handler1143, so one list can be new while
// the other is still the previous one.
void GuildBattleCtrl::request_rank() {
    send(CMD_GUILD_RANK);
    send(CMD_MEMBER_RANK);
}

void GuildBattleCtrl::request_info() {
    send(CMD_LIVES);
    send(CMD_PARTICIPANTS);
    send(CMD_PROGRESS);
}

bool GuildBattleCtrl::inBattle() const { return model()._is_in_battle; }

// Records are refilled by position, so the cells showing them keep theirs.
void GuildBattleCtrl::handler1142(const std::shared_ptr<msg::SCMD1142>& m) {
    auto& mgr = model();
    const auto& old = mgr.RankArr();
    GuildBattleMgr::GRanks ranks;
    ranks.reserve(m->c_list.size());
    // The player's own guild rank and id are stored ahead of the list, so they are already current
    // when setRankArr takes it.
    mgr._my_guild_rank = num(m->b_my_rank);
    mgr._my_guild_id = num(m->a_my_guild_id);
    for (size_t i = 0; i < m->c_list.size(); ++i) {
        const auto& row = m->c_list[i];
        if (!row) continue;
        // Position i reuses the old record if there is one, otherwise a new one is made. With 3
        // old records and 5 rows, rows 0 to 2 refill and rows 3 and 4 allocate. Every field must
        // be assigned below, or a reused record would keep another guild's value.
        auto info = i < old.size() && old[i] ? old[i] : std::make_shared<vo::GuildBattleGRankInfo>();
        info->id = num(row->a_id);
        info->name = text(row->b_name);
        info->num = num(row->d_res);
        info->point = num(row->c_point);
        ranks.push_back(std::move(info));
    }
    mgr.setRankArr(std::move(ranks));
}

void GuildBattleCtrl::handler1143(const std::shared_ptr<msg::SCMD1143>& m) {
    auto& mgr = model();
    const auto& old = mgr.MyRankArr();
    GuildBattleMgr::MRanks ranks;
    ranks.reserve(m->b_list.size());
    mgr._my_rank = num(m->a_my_rank);
    for (size_t i = 0; i < m->b_list.size(); ++i) {
        const auto& row = m->b_list[i];
        if (!row) continue;
        // Same reuse as in handler1142: the record belongs to the position, not to the member, so
        // all fields are overwritten.
        auto info = i < old.size() && old[i] ? old[i] : std::make_shared<vo::GuildBattleMRankInfo>();
        info->id = num(row->a_id);
        info->name = text(row->b_name);
        info->guild_name = text(row->d_guild_name);
        info->lives = num(row->e_lives);
        info->point = num(row->c_point);
        ranks.push_back(std::move(info));
    }
    mgr.setMyRankArr(std::move(ranks));
}

void GuildBattleCtrl::handler1144(const std::shared_ptr<msg::SCMD1144>& m) {
    model()._life = num(m->a_times);
    // Lives and participants share this one event, so a listener can't tell from it which of the
    // two changed.
    GameDispatcher::sendNotify(GuildBattleInstance::GUILD_BATTLE_INFO_CHANGE);
}

void GuildBattleCtrl::handler1145(const std::shared_ptr<msg::SCMD1145>& m) {
    model()._num = num(m->a_num);
    GameDispatcher::sendNotify(GuildBattleInstance::GUILD_BATTLE_INFO_CHANGE);
}

// The server sends the log newest first; the model keeps it oldest first.
void GuildBattleCtrl::handler1146(const std::shared_ptr<msg::SCMD1146>& m) {
    auto& mgr = model();
    const auto& old = mgr.ProgressArr();
    GuildBattleMgr::Progress log;
    log.reserve(m->a_list.size());
    // Walking backwards turns rows C, B, A into a log of A, B, C, which lets handler1147 add a
    // fresh entry through appendProgress without reordering.
    for (auto it = m->a_list.rbegin(); it != m->a_list.rend(); ++it) {
        const auto& row = *it;
        if (!row) continue;
        // The index counts entries kept so far, not wire rows, so a skipped null row leaves no gap
        // in the reuse of old entries.
        const size_t i = log.size();
        // Log entries have the type of the live 1147 message, so entries from the full list and
        // single news share one list.
        auto entry = i < old.size() && old[i] ? old[i] : std::make_shared<msg::SCMD1147>();
        entry->a_name = text(row->a_name);
        entry->b_guild_name = text(row->b_guild_name);
        entry->c_state = row->c_state;
        log.push_back(std::move(entry));
    }
    mgr.setProgressArr(std::move(log));
}

void GuildBattleCtrl::handler1147(const std::shared_ptr<msg::SCMD1147>& m) {
    model().appendProgress(m);
}

void GuildBattleCtrl::handler1148(const std::shared_ptr<msg::SCMD1148>& m) {
    const int32_t scene = num(m->a_scene);
    auto scenes = GameBase::MinorFight::model::MSSceneManger::getInstance();
    // A scene of copy type 12 or 16 is handed to the tower, and the return keeps the guild
    // battle's own scene id unchanged.
    if (scenes->isSpecialType(TOWER_COPY_TYPE, scene) || scenes->isSpecialType(HALL_COPY_TYPE, scene)) {
        ::common::Seams::Seam<GuildBattleCtrlTowerAsks>::ask().setSceneID(scene);
        return;
    }
    model().setSceneID(scene);
}

void GuildBattleCtrl::showView() { _view.show(); }
void GuildBattleCtrl::showMainView() { _mainView.show(); }

void GuildBattleCtrl::showChangeView() {
    // tryTake may give no page, in which case the request does nothing.
    if (auto* page = _changeView.tryTake()) page->popView();
}

// During a battle the request becomes a wait; otherwise each call flips the window, so a second
// call closes it.
void GuildBattleCtrl::showEndView() {
    if (model()._is_in_battle) {
        show_late();
        return;
    }
    if (!_endView) _endView = std::make_shared<view::GuildBattleEndView>();
    _endView->setIsPop(!_endView->isPop());
}

// Checks again every 4000 ms until the battle is over, then hands back to showEndView. If the
// result is asked for at 0 s and the battle ends at 5 s, the check at 4 s waits again and the one
// at 8 s shows the window.
void GuildBattleCtrl::show_late() {
    // Clearing the earlier timer keeps at most one pending: repeated requests during a battle
    // restart the wait and lead to one flip of the window, not several that would cancel out.
    if (TimeID) runtime::clearTimeout(TimeID);
    TimeID = 0;
    if (model()._is_in_battle) {
        TimeID = runtime::setTimeout(
            [this] {
                // This timer has already fired, so its id is forgotten before show_late could try
                // to clear it.
                TimeID = 0;
                show_late();
            },
            SHOW_LATE_MS);
        return;
    }
    showEndView();
}

}  // namespace Module::GuildBattle::controller
