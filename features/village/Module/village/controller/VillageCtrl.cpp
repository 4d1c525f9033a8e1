/*
 * Connects the village windows, the village model and the server. Events on the bus open and close
 * windows, player actions become socket requests, and most server answers are written into the
 * model and then announced by a change event. Moves and crew changes alter the model before the
 * server answers; two flags remember this, so that message 9002 can have the real state fetched
 * again. Demolition tips wait for the server's confirmation, and repeated asks about finished
 * buildings and mines are held back per id.
 */
#include "features/village/Module/village/controller/VillageCtrl.h"

#include <cmath>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/VillageBuildInfoView.h"
#include "features/village/Module/village/view/VillageBuildSelectView.h"
#include "features/village/Module/village/view/VillageDunAwardView.h"
#include "features/village/Module/village/view/VillageDunChooseView.h"
#include "features/village/Module/village/view/VillageMainView.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/villageCmd/CCMD5001.h"
#include "net/Socket/villageCmd/CCMD5002.h"
#include "net/Socket/villageCmd/CCMD5022.h"
#include "net/Socket/villageCmd/CCMD5026.h"
#include "net/Socket/villageCmd/CCMD5029.h"
#include "net/Socket/villageCmd/CCMD5029Info.h"
#include "net/Socket/villageCmd/CCMD5031.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5004.h"
#include "net/Socket/villageCmd/SCMD5006.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"
#include "net/Socket/villageCmd/SCMD5027.h"
#include "net/Socket/villageCmd/SCMD5028.h"
#include "net/Socket/villageCmd/SCMD5030.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::village::controller {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::manager::TipsManager;
using manager::VillageMgr;
using vo::VillageInstance;
namespace msg = Socket::villageCmd;

namespace {

VillageMgr& model() { return *VillageMgr::getInstance(); }

void notify(const char* type) { GameDispatcher::sendNotify(type); }

// A field absent from the message reads as 0, so a count or rate that was left out overwrites the
// old one with 0.
int32_t val(const runtime::Nullable<Socket::Int16>& field) { return field.has_value() ? field->value : 0; }

// The same event opens a closed window and closes an open one.
template <class View>
void toggle(std::shared_ptr<View>& window) {
    // The window is built on the first event and kept when closed, so the third event reopens the
    // same object.
    if (!window) window = std::make_shared<View>();
    window->setIsPop(!window->isPop());
}

// The crew change of the selected mine for a hero; null when the id does not fit the message.
template <class Request>
std::shared_ptr<Request> crewRequest(Socket::MercId hero) {
    auto m = std::make_shared<Request>();
    m->a_dun = Socket::Int16(model()._curDun);
    // The callers build the request before they touch the crew, so a refused id leaves the model
    // as it was.
    return m->setMercId(hero) ? m : nullptr;
}

template <class View>
void disposeWindow(std::shared_ptr<View>& window) {
    // Clearing the pointer lets toggle() build a new window next time instead of reopening a
    // disposed one.
    if (window) window->dispose();
    window = nullptr;
}

}  // namespace

// Listening starts here, so the first getInstance() is enough to make the village react to events
// and messages.
VillageCtrl::VillageCtrl() { addEventListeners(); }

VillageCtrl::~VillageCtrl() = default;

void VillageCtrl::addEventListeners() {
    // For handlers that need no payload: the event itself is dropped. Every subscription goes into
    // mSubs, because the listeners capture this and must end with the controller.
    auto bus = [this](const char* type, void (VillageCtrl::*handler)()) {
        mSubs += GameDispatcher::addNotify(
            type, runtime::Listener([this, handler](::common::Events::ParamEvent*) { (this->*handler)(); }));
    };
    bus(VillageInstance::VILLAGE_VIEW_OPEN, &VillageCtrl::showView);
    bus(VillageInstance::VILLAGE_CHOOSE_YL_VIEW_OPEN, &VillageCtrl::showChooseYLView);
    bus(VillageInstance::VILLAGE_BUILDING_INFO_OPEN, &VillageCtrl::showBuildingInfoView);
    bus(VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_OPEN, &VillageCtrl::showBuildSelectView);
    bus(VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_CLOSE, &VillageCtrl::colseBuildSelectView);
    // Subscribed apart from the others because finishDun() needs the payload; a null event is
    // passed on as an empty Value.
    mSubs += GameDispatcher::addNotify(
        VillageInstance::FINISH_DUN,
        runtime::Listener([this](::common::Events::ParamEvent* e) { finishDun(e ? e->param : runtime::Value()); }));
    mSubs += on(this, &VillageCtrl::handle5000);
    mSubs += on(this, &VillageCtrl::handle5004);
    mSubs += on(this, &VillageCtrl::handle5006);
    mSubs += on(this, &VillageCtrl::handle5020);
    mSubs += on(this, &VillageCtrl::handle5021);
    mSubs += on(this, &VillageCtrl::handle5027);
    mSubs += on(this, &VillageCtrl::handle5028);
    mSubs += on(this, &VillageCtrl::handle5030);
    mSubs += on(this, &VillageCtrl::handle9002);
}

void VillageCtrl::dispose() {
    // The subscriptions go first, so no handler is called while the base class takes itself down.
    mSubs.clear();
    MGController::dispose();
}

void VillageCtrl::disposeStatic() { ::common::Singleton<VillageCtrl>::endIfCurrent(this); }

void VillageCtrl::disposeViewResource() {
    disposeWindow(_view);
    disposeWindow(_chooseYLView);
    disposeWindow(_selectBuildView);
    disposeWindow(_buildInfoView);
}

// ---- server messages

void VillageCtrl::handle5000(const std::shared_ptr<msg::SCMD5000>& m) {
    // The server's crew replaces the local one, so a later 9002 has nothing to restore.
    mCrewWaits = false;
    model().setDunInfo(*m);
    notify(VillageInstance::DUN_INFO_CHANGE);
}

void VillageCtrl::handle5004(const std::shared_ptr<msg::SCMD5004>& m) {
    model()._miner_num = val(m->a_num);
    notify(VillageInstance::DUN_INFO_CHANGE);
}

void VillageCtrl::handle5006(const std::shared_ptr<msg::SCMD5006>& m) {
    view::VillageDunAwardView::getInstance()->showTip(m->a_list, AWARD_TITLE);
}

void VillageCtrl::handle5020(const std::shared_ptr<msg::SCMD5020>& m) {
    // The list from the server settles any pending move, just as handle5000() does for the crew.
    mMoveWaits = false;
    model().setBuildInfo(*m);
    notify(VillageInstance::BUILD_INFO_CHANGE);
}

void VillageCtrl::handle5021(const std::shared_ptr<msg::SCMD5021>& m) {
    model().deleteBuildInfo(*m);
    notify(VillageInstance::BUILD_INFO_CHANGE);
    // The wood is told once the server has really taken the building down.
    for (const auto& gone : m->a_list) {
        if (!gone) continue;
        auto it = mDemolishing.find(gone->a_id);
        // A building that was not taken down through destory() has no entry here and brings no
        // tip.
        if (it == mDemolishing.end()) continue;
        // Read before the erase, which makes the iterator invalid.
        const int32_t wood = it->second;
        mDemolishing.erase(it);
        TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(demolishedText(wood)), true, -1, -1);
    }
}

std::string VillageCtrl::demolishedText(int32_t wood) {
    return std::string(DEMOLISHED) + std::to_string(wood) + DEMOLISHED_WOOD;
}

void VillageCtrl::handle5027(const std::shared_ptr<msg::SCMD5027>& m) {
    auto& mgr = model();
    mgr._curCanBuild = val(m->a_limit);
    mgr._nextLv = val(m->b_next_lv);
    mgr._nextCanBuild = val(m->c_next_limit);
    notify(VillageInstance::BUILD_INFO_CHANGE);
}

void VillageCtrl::handle5028(const std::shared_ptr<msg::SCMD5028>& m) {
    auto& mgr = model();
    mgr._build_wood_des_rate = val(m->a_build_wood_des_rate);
    mgr._mine_time_des_rate = val(m->b_mine_time_des_rate);
    mgr._mine_wood_add_rate = val(m->c_mine_wood_add_rate);
    notify(VillageInstance::BUILD_INFO_CHANGE);
}

void VillageCtrl::handle5030(const std::shared_ptr<msg::SCMD5030>& m) {
    auto& mgr = model();
    mgr._tool_add_time = m->a_add_time;
    mgr._tool_add_rate = val(m->b_add_rate);
    mgr._tool_auto_time = m->c_auto_time;
    notify(VillageInstance::BUILD_INFO_CHANGE);
}

// The message's content is not read, so it is applied to whatever is pending: remembered
// demolitions lose their tip, and a move or crew change made ahead of the server is replaced by a
// fresh list.
void VillageCtrl::handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>&) {
    mDemolishing.clear();
    // The local change would otherwise stay until some later answer happens to replace it.
    if (mMoveWaits) {
        // Cleared before asking, so a second 9002 does not send the same request again unless
        // another move was made.
        mMoveWaits = false;
        send(CMD_BUILDS);
    }
    if (mCrewWaits) {
        mCrewWaits = false;
        // The same request with 0 that reqDunInfo() makes for the first load.
        sendBody(CMD_DUN, Socket::Int16(0));
    }
}

// ---- windows

void VillageCtrl::showView() {
    toggle(_view);
    auto& mgr = model();
    // The first opening loads everything; after that the window toggles without requests, as the
    // model is kept up to date by the handlers above. The flag lives in the model, so it lasts as
    // long as the model's data does.
    if (mgr._hasReqMine) return;
    reqBuildInfo();
    reqToolInfo();
    reqDunInfo();
    mgr._hasReqMine = true;
}

void VillageCtrl::showChooseYLView() { toggle(_chooseYLView); }
void VillageCtrl::showBuildingInfoView() { toggle(_buildInfoView); }
void VillageCtrl::showBuildSelectView() { toggle(_selectBuildView); }

void VillageCtrl::colseBuildSelectView() {
    // Unlike toggle(), this never builds a window and leaves a closed one closed.
    if (_selectBuildView) _selectBuildView->setIsPop(false);
}

// ---- requests

void VillageCtrl::finishDun(const runtime::Value& payload) {
    int32_t dun = 0;
    if (payload.isNumeric()) {
        const double n = payload.toNumber();
        // Only whole numbers are taken as a mine: 3 is sent as 3, while 2.5 or a payload that is
        // not numeric sends 0.
        if (n == std::trunc(n)) dun = payload.toInt();
    }
    sendBody(CMD_DUN, Socket::Int16(dun));
}

void VillageCtrl::reqDunInfo() {
    sendBody(CMD_DUN, Socket::Int16(0));
    send(CMD_MINER_NUM);
}

void VillageCtrl::reqBuildInfo() {
    send(CMD_BUILDS);
    send(CMD_BUILD_LIMIT);
    send(CMD_RATES);
}

// Keeps a condition that stays true from sending a request at every refresh. With a retry time of
// 5000, an ask at 10000 blocks the same id and record at 12000 and lets it through at 15000. A
// changed record is due at once.
bool VillageCtrl::askDue(FinishedAsks& asks, int32_t id, int64_t record) {
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    auto it = asks.find(id);
    // The last condition covers a server clock that was set back: without it, an ask stamped in
    // the future would block new ones until the clock caught up.
    if (it != asks.end() && it->second.record == record && now - it->second.at < FINISHED_RETRY_MS &&
        now >= it->second.at)
        return false;
    asks[id] = {record, now};
    return true;
}

// The finish time serves as the record, so a building that gets a new finish time is asked about
// without waiting for the retry time.
bool VillageCtrl::reqFinishedBuild(int32_t id, int32_t finishTime) {
    if (!askDue(mFinishedAsks, id, finishTime)) return false;
    reqBuildInfo();
    return true;
}

bool VillageCtrl::reqFinishedDun(msg::SCMD5000Info& info) {
    const int32_t id = val(info.a_id);
    // Both times are packed into one number, the start in the upper 32 bits and the end in the
    // lower: 1 and 2 give 4294967298. The unsigned cast keeps a negative end time from spreading
    // its sign over the start.
    const int64_t record = (static_cast<int64_t>(info.b_start_time) << 32) | static_cast<uint32_t>(info.c_end_time);
    if (!askDue(mFinishedDunAsks, id, record)) return false;
    // The next refreshes see the reward waiting until the server's answer replaces the record.
    info.f_award_num = 1;
    // Goes over the bus, where this controller's own listener turns it into the request through
    // finishDun(). The record is marked before that, so other listeners already see the reward.
    GameDispatcher::sendNotify(VillageInstance::FINISH_DUN, runtime::Value(id));
    return true;
}

void VillageCtrl::sendBody(int32_t id, const MVCBase::MessageBody& body) {
    // Without a socket the request is dropped silently, and the caller is not told.
    if (_Socket) _Socket->sendMessage(id, body);
}

void VillageCtrl::reqToolInfo() { send(CMD_TOOLS); }

void VillageCtrl::startBuild(int32_t pos, int32_t cfgId) {
    auto m = std::make_shared<msg::CCMD5022>();
    m->a_pos = Socket::Int8(pos);
    m->b_id = Socket::Int16(cfgId);
    send(m);
}

void VillageCtrl::lvup(int32_t id) { sendBody(CMD_LVUP, id); }
void VillageCtrl::destory(int32_t id) {
    auto& mgr = model();
    // The wood has to be noted now, since handle5021() removes the building from the model before
    // it shows the tip. An id unknown to the model is still sent, but brings no tip.
    if (auto build = mgr.getBuilding(id))
        if (auto cfg = mgr.cfgOf(*build)) mDemolishing[id] = cfg->get_wood;
    sendBody(CMD_DESTROY, id);
}
void VillageCtrl::clear_cd(int32_t id) { sendBody(CMD_CLEAR_CD, id); }

void VillageCtrl::read_new(const std::vector<int32_t>& ids) {
    auto m = std::make_shared<msg::CCMD5029>();
    m->a_list.clear();
    for (int32_t id : ids) {
        auto info = std::make_shared<msg::CCMD5029Info>();
        info->a_id = id;
        m->a_list.push_back(std::move(info));
    }
    send(m);
}

// Shows the move at once and tells the server afterwards. An id the model does not know changes
// and sends nothing.
void VillageCtrl::move(int32_t id, int32_t pos) {
    auto& mgr = model();
    auto moved = mgr.getBuilding(id);
    if (!moved) return;
    if (auto target = mgr.getBuildingByPos(pos)) {
        // An occupied place means a swap: moving a building from 3 to 5 puts the one at 5 on 3.
        // The old position is copied first because the next line overwrites it. Moving a building
        // onto its own place changes nothing, but is still sent.
        const auto former = moved->c_pos;
        moved->c_pos = target->c_pos;
        target->c_pos = former;
    } else {
        moved->c_pos = Socket::Int8(pos);
    }
    notify(VillageInstance::BUILD_INFO_CHANGE);
    auto m = std::make_shared<msg::CCMD5026>();
    m->a_id = id;
    m->b_pos = Socket::Int8(pos);
    send(m);
    // Stays set until handle5020() brings the server's list or handle9002() asks for it.
    mMoveWaits = true;
}

void VillageCtrl::add_miner(Socket::MercId hero) {
    auto dun = model().getDunInfoById(model()._curDun);
    auto m = crewRequest<msg::CCMD5001>(hero);
    // Both the mine and the request must be there before the crew is changed; otherwise the screen
    // would show a hero the server never hears of.
    if (!dun || !m) return;
    auto role = std::make_shared<msg::SCMD5000Role>();
    // Taken from the request, so the crew shown and the message sent carry the same id.
    role->a_id = m->b_id;
    dun->e_roles.push_back(std::move(role));
    // The hero choice must not offer this hero for another mine before the server answers.
    model().updateUseRoles();
    notify(VillageInstance::DUN_INFO_CHANGE);
    send(m);
    mCrewWaits = true;
}

void VillageCtrl::sub_miner(Socket::MercId hero) {
    auto dun = model().getDunInfoById(model()._curDun);
    auto m = crewRequest<msg::CCMD5002>(hero);
    if (!dun || !m) return;
    std::vector<std::shared_ptr<msg::SCMD5000Role>> kept;
    // Empty entries are dropped along with the hero, while a role without an id is kept, since it
    // cannot be matched to anyone.
    for (const auto& role : dun->e_roles)
        if (role && !(role->a_id.has_value() && role->mercId() == hero)) kept.push_back(role);
    dun->e_roles = std::move(kept);
    model().updateUseRoles();
    notify(VillageInstance::DUN_INFO_CHANGE);
    send(m);
    mCrewWaits = true;
}

// Neither this nor the two requests below touch the model; their effect shows once the server's
// answers arrive.
void VillageCtrl::takeAward(int32_t dun) { sendBody(CMD_TAKE_AWARD, Socket::Int16(dun)); }
void VillageCtrl::dunSpeed(int32_t dun) { sendBody(CMD_DUN_SPEED, Socket::Int16(dun)); }

void VillageCtrl::useTool(int32_t id, int32_t autoFlag) {
    auto m = std::make_shared<msg::CCMD5031>();
    m->a_id = id;
    m->b_auto = Socket::Int8(autoFlag);
    send(m);
}

}  // namespace Module::village::controller
