/*
 * Sends plunder requests and feeds the server's replies into PVPManager, whose setters tell the
 * views. A rob or revenge first passes the checks on free and total robs; the 1902 reply then
 * stores the report id and switches to the battle scene. Leaving that scene asks for the result
 * with the stored id, and the 1903 reply clears the id and raises the result event. Two ids carry
 * this state between messages: the manager's reportId for a fight awaiting its result, and
 * _revengeId for a report whose revenge awaits its fight.
 */
#include "features/arena/Module/pvp/controller/PVPController.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/SceneType.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/pvp/model/PVPEvent.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/pvpCmd/CCMD1901.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1902.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::pvp::controller {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using Config::LanguageConfig;
using GameBase::MinorFight::controller::MinorController;
using model::PVPManager;
using Module::arena::model::val;

namespace {

void warn(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                       -1, -1);
}

PVPManager& manager() { return *PVPManager::getInstance(); }

}  // namespace

PVPController::PVPController() {
    mSubs += on(this, &PVPController::handle1900);
    // This handler takes no message argument from which a command could be told, so it is
    // registered with its number.
    mSubs += on(CMD_BUY_ROB, this, &PVPController::handle1901);
    mSubs += on(this, &PVPController::handle1902);
    mSubs += on(this, &PVPController::handle1903);
    mSubs += on(this, &PVPController::handle1904);
    mSubs += on(this, &PVPController::handle1906);
    mSubs += on(this, &PVPController::handle1907);
    mSubs += on(this, &PVPController::handle9002);
    mSubs += GameDispatcher::addNotify(GameBase::MinorFight::event::SceneEvent::EXIT_SCENE,
                                       runtime::Listener(this, &PVPController::handleExitScene));
}

PVPController::~PVPController() = default;

void PVPController::init() {
    send1900(STATE_INFO);
    send1904();
}

void PVPController::send1900(int32_t kind) { _Socket->sendMessage(CMD_PLUNDER_STATE, ::common::BaseData::Int8(kind)); }

void PVPController::send1901() { send(std::make_shared<Socket::pvpCmd::CCMD1901>()); }

// Sorts the player's state into three cases. With 0 free and 0 total robs it warns with the
// caller's text; with 2 free it returns true; with 0 free and 3 total it offers a purchase and
// returns false. A purchase does not resume the blocked request: the player has to ask again once
// the new state has arrived.
bool PVPController::mayRob(int32_t noRobText) {
    const auto& info = manager().robInfo();
    // Until the first 1900 reply there is no state to judge by, so the request is dropped without
    // a warning.
    if (!info) return false;
    if (val(info->a1_freeRobNum) == 0 && val(info->a2_totalRobNum) == 0) {
        warn(LanguageConfig::Get(noRobText));
        return false;
    }
    if (val(info->a1_freeRobNum) > 0) return true;
    offerPurchase();
    return false;
}

void PVPController::buyRob() {
    const auto& info = manager().robInfo();
    if (!info || val(info->a1_freeRobNum) > 0) return;
    offerPurchase();
}

// Reads the rob information without a null check, so callers must have made sure it is there, as
// mayRob and buyRob do.
void PVPController::offerPurchase() {
    const auto& info = manager().robInfo();
    const int32_t price = info->b_shuijingNum;
    const auto& money = Module::Economy::EconomyManager::getInstance().economy();
    // Both currencies count together: with a price of 50, 30 crystals and 20 diamonds are enough,
    // while 30 and 19 bring the warning.
    if (money.crystal + money.diamond < price) {
        warn(LanguageConfig::Get(TEXT_NO_MONEY));
        return;
    }
    // Clearing lets go of the handler bound for an earlier confirmation before a new one is bound.
    // The handler captures this, which is why it is held through mAlerts, a member of this
    // controller.
    mAlerts.clear();
    Alert::show(LanguageConfig::substitute(TEXT_BUY, {runtime::Value(price), runtime::Value(val(info->e_canBuyNum))}),
                Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](::common::uiComponents::CloseEvent* e) { onBuyAnswer(e); })),
                true, ALERT_WIDTH, ALERT_HEIGHT);
}

void PVPController::onBuyAnswer(::common::uiComponents::CloseEvent* answer) {
    // Only an explicit OK spends crystals; a confirmation closed any other way buys nothing.
    if (answer && answer->detail == Alert::OK) send1901();
}

void PVPController::send1902(int32_t accountId) {
    // Being busy is checked before the robs, so a player who cannot start a fight now is not
    // offered a purchase for it.
    if (!MinorController::getInstance()->isFree()) {
        warn(LanguageConfig::Get(TEXT_BUSY));
        return;
    }
    if (mayRob(TEXT_NO_ROB)) _Socket->sendMessage(CMD_ROB, accountId);
}

void PVPController::send1903() {
    if (manager().reportId == 0) return;
    _Socket->sendMessage(CMD_RESULT, manager().reportId);
}

void PVPController::send1904() { send(CMD_PLUNDER_REPORTS); }

void PVPController::send1905(int32_t reportId) {
    if (!mayRob(TEXT_NO_REVENGE)) return;
    // Set only once the checks have passed. If a blocked revenge left its id here, the next plain
    // rob's 1902 reply would delete that report.
    _revengeId = reportId;
    _Socket->sendMessage(CMD_REVENGE, reportId);
}

void PVPController::send1906() { send(CMD_WEEK_AWARD); }

// setAllReportRead changes the flags in place and raises no event. Assigning the same list again
// is what makes setReportList announce the change and send the new count, which is then 0.
void PVPController::send1908() {
    manager().setAllReportRead();
    manager().setReportList(manager().reportList());
    _Socket->sendMessage(CMD_READ_REPORTS, ::common::BaseData::Int8(0));
}

void PVPController::handle1900(const std::shared_ptr<Socket::pvpCmd::SCMD1900>& msg) { manager().setRobInfo(msg); }

// The purchase reply brings no data here, so the rob state is requested anew to pick up the
// changed counts and price.
void PVPController::handle1901() { send1900(STATE_INFO); }

// Answers both a rob and a revenge; a nonzero _revengeId tells them apart. The id is copied and
// zeroed before the report is deleted, because deleting raises list events whose listeners should
// find no revenge pending.
void PVPController::handle1902(const std::shared_ptr<Socket::pvpCmd::SCMD1902>& msg) {
    if (_revengeId != 0) {
        const int32_t done = _revengeId;
        _revengeId = 0;
        manager().deleteReport(done);
    }
    // Stored before the scene switch, since handleExitScene and send1903 do nothing while this id
    // is 0.
    manager().reportId = msg->b_reportId;
    MinorController::getInstance()->switchScene(val(msg->a_sceneId));
}

void PVPController::handle1903(const std::shared_ptr<Socket::pvpCmd::SCMD1903>& msg) {
    manager().setAward(msg);
    // Cleared before the event goes out: showing the result leaves the scene, and an EXIT_SCENE
    // raised then must not find the id and request the same result again.
    manager().reportId = 0;
    GameDispatcher::sendNotify(model::PVPEvent::SHOW_PVP_RESULT, runtime::Value(msg));
}

void PVPController::handle1904(const std::shared_ptr<Socket::pvpCmd::SCMD1904>& msg) {
    manager().setReportList(msg->a_reportList);
}

void PVPController::handle1906(const std::shared_ptr<Socket::pvpCmd::SCMD1906>& msg) { manager().setWeekAward(msg); }

// A pushed report counts only when flagged new. It goes into a copy of the list, in front, and the
// copy is assigned through setReportList so that the events and the count follow.
void PVPController::handle1907(const std::shared_ptr<Socket::pvpCmd::SCMD1904Node>& msg) {
    if (val(msg->i_isNew) != 1) return;
    PVPManager::ReportList list = manager().reportList();
    list.insert(list.begin(), msg);
    manager().setReportList(std::move(list));
}

void PVPController::handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& msg) {
    // A refused revenge keeps its report.
    _revengeId = 0;
    // Other error codes show nothing here, and a refusal without text is shown as an empty
    // warning.
    if (val(msg->a_ErrCode) == ERR_REFUSED) warn(msg->b_Content.value_or(""));
}

void PVPController::handleExitScene() {
    if (manager().reportId == 0) return;
    auto scenes = GameBase::MinorFight::model::MSSceneManger::getInstance();
    // The scene id may have no copy record, so the pointer is tested before its type. Leaving a
    // scene of another type keeps reportId and sends nothing.
    auto copy = scenes->getCopyVo(scenes->sceneId);
    if (copy && copy->type == GameBase::MinorFight::model::SceneType::PVP) send1903();
}

}  // namespace Module::pvp::controller
