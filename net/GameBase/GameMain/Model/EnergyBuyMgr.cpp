/*
 * Runs the purchase of stamina as a talk between the server and alert boxes. TryBuyEnergy asks for
 * the terms, Handler2502 turns a terms message into an offer or a refusal, and an OK on an offer
 * sends the purchase through OnRealBuy and RealBuyEnergy. Refusals that a recharge could solve
 * lead to GoCharge instead. Two flags steer this: _notEnoughEnergy picks the short offer whatever
 * the result type, and _exitNoEnergyAlert keeps that offer from being stacked.
 */
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgrVipAsks.h"
#include "net/Socket/economyCmd/SCMD2502.h"
#include "net/Socket/economyCmd/SCMD2503.h"
#include "services/common/Events/GameDispatcher.h"

namespace GameBase::GameMain::Model {

namespace {

std::string offerText(int32_t number) { return Config::LanguageConfig::Get(number); }

// The table's text with its first "100" (the stamina a purchase gives) replaced.
std::string withStamina(int32_t number, const std::string& stamina) {
    std::string t = offerText(number);
    size_t at = t.find(EnergyBuyMgr::STAMINA_PLACEHOLDER);
    // The length comes from the placeholder, so a shorter or longer number fits: with 60, "100"
    // becomes "60". A text without the placeholder stays as it is.
    if (at != std::string::npos) t.replace(at, std::string_view(EnergyBuyMgr::STAMINA_PLACEHOLDER).size(), stamina);
    return t;
}

std::string staminaText() {
    runtime::Value v = EntryMgr::getInstance()->getSysValue(EnergyBuyMgr::SYS_VALUE_STAMINA);
    // A missing setting gives an empty text, so withStamina then takes the placeholder out.
    return v.isNullish() ? "" : v.toString();
}

}  // namespace

EnergyBuyMgr::EnergyBuyMgr() : _Socket(MVCBase::ISocket::shared()) { AddSocketListener(); }

EnergyBuyMgr::~EnergyBuyMgr() = default;

void EnergyBuyMgr::dispose() {
    // This also drops the SCMD2503 listener, which AddSocketListener added from the constructor.
    mSubs.clear();
    _notEnoughEnergy = false;
    _exitNoEnergyAlert = false;
}

void EnergyBuyMgr::AddSocketListener() {
    mSubs += _Socket->on<Socket::economyCmd::SCMD2503>(this, &EnergyBuyMgr::Handler2503);
}

EnergyBuyMgr::CloseHandler EnergyBuyMgr::bound(void (EnergyBuyMgr::*handler)(const AlertClose*)) {
    // An alert may close after the manager is gone (tests reset it).
    return mSubs.bind([this, handler](const AlertClose* event) { (this->*handler)(event); });
}

void EnergyBuyMgr::alert(const std::string& message, int32_t flags, CloseHandler onClose, bool modal,
                         const runtime::Value& labels) {
    common::Seams::Seam<EnergyBuyMgrUiAsks>::ask().showAlert(message, flags, std::move(onClose), modal, ALERT_WIDTH,
                                                             ALERT_HEIGHT, labels);
}

void EnergyBuyMgr::Handler2502(const std::shared_ptr<Socket::economyCmd::SCMD2502>& message) {
    using Socket::economyCmd::SCMD2502;
    if (!message) return;
    int32_t cost = message->d_Cost->value;
    const int32_t both = ALERT_OK + ALERT_CANCEL;
    if (_notEnoughEnergy) {
        // The offer is on screen already. Without an alert box nothing would
        // ever close it, so the mark waits for one.
        if (_exitNoEnergyAlert) return;
        // Set before the alert is shown, so that a close arriving during the call is not
        // overwritten by a late true.
        _exitNoEnergyAlert = common::Seams::Seam<EnergyBuyMgrUiAsks>::provided();
        alert(offerText(TEXT_SHORT) + std::to_string(cost) + withStamina(TEXT_SHORT_TAIL, staminaText()), both,
              bound(&EnergyBuyMgr::OnRealBuy), true);
        return;
    }
    switch (message->a_ResultType->value) {
        case SCMD2502::RESULT_NO_DIAMOND:
            alert(offerText(TEXT_NO_DIAMOND), both, bound(&EnergyBuyMgr::GoCharge), true,
                  runtime::Value::object({{"OKLabel", runtime::Value(offerText(TEXT_NO_DIAMOND_OK))},
                                          {"CancelLabel", runtime::Value(offerText(TEXT_NO_DIAMOND_CANCEL))},
                                          {"pay", runtime::Value(cost)}}));
            break;
        case SCMD2502::RESULT_HAS_ENERGY:
            // This tail takes the stamina as a parameter of the text, while the tails given to
            // withStamina carry a literal number to replace.
            alert(offerText(TEXT_HAS_ENERGY) + std::to_string(cost) +
                      Config::LanguageConfig::substitute(TEXT_HAS_ENERGY_TAIL, {runtime::Value(staminaText())}),
                  both, bound(&EnergyBuyMgr::OnRealBuy), true);
            break;
        case SCMD2502::RESULT_NO_ENERGY:
            alert(offerText(TEXT_NO_ENERGY) + std::to_string(cost) + withStamina(TEXT_NO_ENERGY_TAIL, staminaText()),
                  both, bound(&EnergyBuyMgr::OnRealBuy), true);
            break;
        case SCMD2502::RESULT_NO_TIME_CAN_CHARGE: {
            int32_t added = message->c_AddedTime->value;
            // The text names the next VIP level: a role at level 3 reads 4. The number of added
            // times appears only when it is not 0.
            std::string vip = std::to_string(common::Seams::Seam<EnergyBuyMgrVipAsks>::ask().vipLevel() + 1);
            std::string body = added == 0 ? offerText(TEXT_NO_TIME_VIP) + vip + offerText(TEXT_NO_TIME_VIP_TAIL)
                                          : offerText(TEXT_NO_TIME_MORE) + vip + offerText(TEXT_NO_TIME_MORE_MID) +
                                                std::to_string(added) + offerText(TEXT_NO_TIME_MORE_TAIL);
            alert(body, both, bound(&EnergyBuyMgr::GoCharge), true,
                  runtime::Value::object({{"OKLabel", runtime::Value(offerText(TEXT_NO_TIME_OK))},
                                          {"CancelLabel", runtime::Value(offerText(TEXT_NO_TIME_CANCEL))}}));
            break;
        }
        case SCMD2502::RESULT_NO_TIME_NO_CHARGE:
            alert(offerText(TEXT_NO_TIME_NO_CHARGE), ALERT_OK, nullptr, false);
            break;
        default: break;
    }
}

void EnergyBuyMgr::GoCharge(const AlertClose* event) {
    // Cancel does nothing, and neither does an OK whose event carries no param.
    if (!event || event->detail != ALERT_OK || event->param.isNullish()) return;
    common::Events::GameDispatcher::sendNotify(EVENT_SHOW_RECHARGE, runtime::Value(RECHARGE_PAGE_KEY));
    Log::controller::SLOG::DEBUG(LOG_GO_CHARGE);
}

void EnergyBuyMgr::OnRealBuy(const AlertClose* event) {
    if (event && event->detail == ALERT_OK) RealBuyEnergy();
    // Cleared on cancel and on a null event too, or the short offer could not come again.
    // Cancelling leaves _notEnoughEnergy set, so the next terms message shows that offer once
    // more.
    _exitNoEnergyAlert = false;
}

void EnergyBuyMgr::Handler2503() { Log::controller::SLOG::DEBUG(LOG_BOUGHT); }

void EnergyBuyMgr::TryBuyEnergy() {
    // The flag is dropped before the request, so the answer is judged by its result type. A caller
    // that wants the short offer must set the flag after this call.
    _notEnoughEnergy = false;
    _Socket->send(CMD_TERMS);
}

void EnergyBuyMgr::RealBuyEnergy() {
    _notEnoughEnergy = false;
    _Socket->send(CMD_BUY);
}

void EnergyBuyMgr::setClientKnowNotEnoughEnergy(bool flag) { _notEnoughEnergy = flag; }

}  // namespace GameBase::GameMain::Model
