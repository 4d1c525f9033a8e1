/*
 * Sends the client's welfare requests, each as a command number with no body, a single number, or
 * a message object with several fields. init() asks for the starting state of the hall, and the
 * other methods serve single pages and actions. Nothing is returned here: answers arrive as
 * separate server messages. Two methods also change local state before sending, takeBox() for a
 * take-all and getPayCode() for the pending order.
 */
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"

#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"
#include "net/Socket/welfareCmd/CCMD4011.h"
#include "net/Socket/welfareCmd/CCMD4016.h"
#include "net/Socket/welfareCmd/CCMD4204.h"
#include "services/common/BaseData/BaseInt.h"

namespace Module::Welfare::controller {

using common::BaseData::Int16;
using common::BaseData::Int8;
namespace msg = Socket::welfareCmd;

WelfareRequest::WelfareRequest() = default;

// Asks for each part separately, so the answers fill the model piece by piece. Only the first draw
// kind is requested here; other kinds need their own getQFInfo() call.
void WelfareRequest::init() {
    requestWelfareInfo();
    requestMjInfo();
    requestZFInfo();
    getQFInfo(FIRST_DRAW_KIND);
    requestSWInfo();
    requestJLInfo();
    requestHDGGInfo();
    requestCardInfo();
    requestTiLIInfo();
    requesetFirstCharge();
    getBoxInfo();
    requesetHDValue();
}

void WelfareRequest::requestWelfareInfo() { _Socket->sendMessage(CMD_REWARD_ENTRIES, Int8(0)); }
void WelfareRequest::requestJLInfo() { send(CMD_REWARD_ENTRIES); }
void WelfareRequest::requestZFInfo() { _Socket->sendMessage(CMD_ZF_STATE, Int8(0)); }
void WelfareRequest::runZF(int32_t id) { _Socket->sendMessage(CMD_ZF_RUN, Int8(id)); }
void WelfareRequest::requestSWInfo() { _Socket->sendMessage(CMD_SW_ENTRIES, Int8(0)); }
// This id travels as 16 bits, while runZF() sends its id as 8, so each id has to fit its own
// width.
void WelfareRequest::runSW(int32_t id) { _Socket->sendMessage(CMD_SW_TAKE, Int16(id)); }
void WelfareRequest::getSWAward(int32_t id) { runSW(id); }
void WelfareRequest::requestMjInfo() { _Socket->sendMessage(CMD_DIAMOND_DRAW, Int8(0)); }
void WelfareRequest::runMj() { _Socket->sendMessage(CMD_DIAMOND_RUN, Int8(0)); }
void WelfareRequest::runQF(int32_t kind) { _Socket->sendMessage(CMD_QF_RUN, Int8(kind)); }
void WelfareRequest::requestCardInfo() { send(CMD_NEWCOMER_CARD); }

void WelfareRequest::requestCardAward(int32_t kind, const std::string& code) {
    auto m = std::make_shared<msg::CCMD4011>();
    m->a_type = Socket::Int8(kind);
    m->b_str = code;
    send(std::move(m));
}

void WelfareRequest::requestTiLIInfo() { send(CMD_STAMINA_GIFT); }
void WelfareRequest::requestTiLiAward() { send(CMD_STAMINA_TAKE); }
void WelfareRequest::getQFItems(int32_t kind) { _Socket->sendMessage(CMD_DRAW_ITEMS, Int8(kind)); }
void WelfareRequest::getQFInfo(int32_t kind) { _Socket->sendMessage(CMD_DRAW_POOL, Int8(kind)); }

// Kind and number of draws go out as one byte each, so both have to fit into 8 bits.
void WelfareRequest::runNewQF(int32_t kind, int32_t times) {
    auto m = std::make_shared<msg::CCMD4016>();
    m->a_type = Socket::Int8(kind);
    m->b_times = Socket::Int8(times);
    send(std::move(m));
}

void WelfareRequest::takeQFAward(int32_t kind) { _Socket->sendMessage(CMD_DRAW_TAKE, Int8(kind)); }
void WelfareRequest::getBoxInfo() { _Socket->sendMessage(CMD_AWARD_BOXES, Int8(0)); }

// Id 0 takes all boxes: they are cleared locally before the request goes out, and the controller's
// 9002 handler restores them if the server refuses. Any other id leaves the local list alone until
// the answer.
void WelfareRequest::takeBox(int32_t id) {
    if (id == 0) Module::welfareBox::WelfareBoxManager::getInstance()->clearAllBox();
    _Socket->sendMessage(CMD_TAKE_BOX, id);
}

void WelfareRequest::reqCZAwardInfo() { send(CMD_RECHARGE_AWARDS); }
void WelfareRequest::requestHDGGInfo() { send(CMD_ACTIVITIES); }
void WelfareRequest::requesetFirstCharge() { send(CMD_FIRST_RECHARGE); }

// Turns the chosen goods into the pending order before asking for the pay code. With goods {id: 7}
// and money 30, _order becomes {id: 7, money: 30}; without a goods map it holds the money alone.
void WelfareRequest::getPayCode(int32_t money) {
    runtime::Map order;
    if (auto fields = _goods.getMap()) order = *fields;
    order["money"] = runtime::Value(money);
    _order = runtime::Value::object(std::move(order));
    // The goods are used up by this order, so a later call without new goods does not carry the
    // old fields along.
    _goods = runtime::Value::null();
    auto m = std::make_shared<msg::CCMD4204>();
    m->a_money = money;
    send(std::move(m));
}

void WelfareRequest::requesetHDValue() { send(CMD_ACTIVITY_VALUES); }

}  // namespace Module::Welfare::controller
