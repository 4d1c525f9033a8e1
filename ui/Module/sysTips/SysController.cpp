/*
 * Answers the server's system messages: result codes, warnings, flags, notice text and broadcasts.
 * The constructor subscribes the handlers, which turn a message into a tip, a dialog, a
 * notification or a question to another feature through its Seam. Two pieces of state outlast a
 * message: _dic caches flag values for getTypeValue, and _show is up while the copy offer dialog
 * waits for buyCopy.
 */
#include "ui/Module/sysTips/SysController.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "net/Socket/economyCmd/SCMD2502.h"
#include "net/Socket/sysCmd/CCMD9005.h"
#include "net/Socket/sysCmd/CCMD9006.h"
#include "net/Socket/sysCmd/SCMD4300.h"
#include "net/Socket/sysCmd/SCMD4301.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/sysCmd/SCMD9003.h"
#include "net/Socket/sysCmd/SCMD9004.h"
#include "net/Socket/sysCmd/SCMD9005.h"
#include "net/Socket/sysCmd/SCMD9011.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/SysCallRankAsks.h"
#include "ui/Module/sysTips/SysGuildAsks.h"
#include "ui/Module/sysTips/SysLoginAsks.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"
#include "ui/Module/sysTips/tips/CloseNoticeTip.h"
#include "ui/Module/sysTips/tips/SysNotic.h"
#include "ui/Module/sysTips/tips/SysNoticTop.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::sysTips {

using common::Events::GameDispatcher;
using common::Seams::Seam;
using common::uiComponents::Alert;
using common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using GameBase::GameMain::Model::EnergyBuyMgr;
using GameBase::Log::controller::SLOG;
using runtime::Value;
namespace msg = Socket::sysCmd;

namespace {

// A null field reads as 0, so a message without its code or type is handled like one that carries
// 0.
template <class T>
int32_t bitsOf(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

std::string textOf(const runtime::Nullable<std::string>& field) { return field.isNull() ? std::string() : *field; }

// A whole decimal number (surrounding blanks allowed); nothing for any other text.
std::optional<int32_t> decimal(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // std::from_chars accepts a minus sign but no plus, so the plus is skipped by hand.
    if (begin < end && text[begin] == '+') ++begin;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    // The whole text must be used up: " +90 " gives 90, while "90s" stops early, "3000000000" is
    // out of range and a blank text has no digits; those three give nothing.
    if (begin == end || ec != std::errc() || ptr != text.data() + end) return std::nullopt;
    return value;
}

}  // namespace

// Clears the cached flags and the dialog mark but leaves the socket subscriptions; onRemove is
// what drops those.
void SysController::endSingleton() {
    dispose();
    _show = false;
}

SysController::SysController() {
    _dic.clear();
    onRegist();
}

SysController::~SysController() = default;

void SysController::onRegist() { addSocketListener(); }

void SysController::onRemove() { delSocketListener(); }

// The subscriptions gather in mSubs so that delSocketListener can end them together. Calling this
// again without that would add to the ones already held.
void SysController::addSocketListener() {
    using Self = SysController;
    mSubs += on(this, &Self::handler9002);
    mSubs += on(this, &Self::handler9003);
    mSubs += on(this, &Self::handler9004);
    mSubs += on(this, &Self::handler9005);
    mSubs += on(this, &Self::handler9011);
    mSubs += on(this, &Self::handler4300);
    mSubs += on(this, &Self::handler4301);
}

void SysController::delSocketListener() { mSubs.clear(); }

void SysController::dispose() { _dic.clear(); }

void SysController::warn(const std::string& text) {
    common::uiComponents::manager::TipsManager::show(tips::WarnTip::NAME, Value(text), true, -1, -1);
}

// ---- result codes ----

void SysController::handler9002(const std::shared_ptr<msg::SCMD9002>& message) {
    const int32_t code = bitsOf(message->a_ErrCode);
    switch (code) {
        case msg::SCMD9002::ERROR_LOGIN_OTHERPLACE:
            return;
        case CODE_GO_ALCHEMY: showAlchemy(); return;
        case CODE_NO_STAMINA:
            EnergyBuyMgr::GetInstance().setClientKnowNotEnoughEnergy(false);
            send(CMD_STAMINA_TERMS);
            return;
        case CODE_NO_DIAMOND:
        case CODE_NO_DIAMOND_2:
            showBuy();
            return;
        case CODE_NOT_IN_GUILD:
            // The seam is tested first, so without a guild feature the code is only logged.
            if (Seam<SysGuildAsks>::provided())
                Seam<SysGuildAsks>::ask().exitGuild();
            else
                SLOG::WARN("not in a guild any more, but no guild to leave");
            return;
        case CODE_BUY_COPY:
            showCopyOffer();
            return;
        case CODE_FLOAT_TEXT: {
            // The item id comes from a system value, not from the message, and the floating text
            // is that item's description. An unknown item is logged and nothing floats.
            const int32_t id = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_VALUE_FLOAT_ITEM).toInt();
            auto item = tips::AwardRecords::findItem(id);
            if (!item) {
                SLOG::WARN("floating text: no item " + std::to_string(id));
                return;
            }
            GameDispatcher::sendNotify(EVENT_FLOAT_TEXT,
                                       Value::object({{"txt", Value(item->describe)},
                                                      {"bold", Value(true)},
                                                      {"fontSize", Value(26)},
                                                      {"delay", Value(0.7)},
                                                      {"ty", Value(350)},
                                                      {"alpha", Value(0)},
                                                      {"color", Value(0x00FF00)}}));
            return;
        }
        case CODE_CALL_REWARD_TAKEN: Seam<SysCallRankAsks>::ask().setCallRewardTaken(CALL_RANK_KIND, true); return;
        case 4802:
        case 4803:
        case 4804:
        case 4900:
            return;  // answered by their own features
        default:
            warn(textOf(message->b_Content));
    }
}

// Opens at most one offer at a time: _show goes up here and comes down in buyCopy, so a repeated
// code is ignored while the dialog is open.
void SysController::showCopyOffer() {
    if (_show) return;
    auto offer = Seam<SysCopyAsks>::ask().copyOffer();
    // Without the terms no dialog opens, so nothing would ever clear the flag:
    // it stays down and a later offer can still show.
    if (!offer) {
        SLOG::WARN("copy entry offer without the copy's entry terms");
        return;
    }
    _show = true;
    // The price follows the opening text and the number of added entries follows TEXT_COPY_BUY,
    // which also serves as the label of the yes button.
    const std::string text = LanguageConfig::Get(TEXT_COPY_OFFER) + std::to_string(offer->price) +
                             LanguageConfig::Get(TEXT_COPY_DIAMOND) + LanguageConfig::Get(TEXT_COPY_BUY) +
                             std::to_string(offer->added) + LanguageConfig::Get(TEXT_COPY_TIMES) + "?";
    Alert::show(text, Alert::YES | Alert::CANCEL, [this](CloseEvent* event) { buyCopy(event); }, true, 370, 200,
                Value::object({{Alert::YES_LABEL_KEY, Value(LanguageConfig::Get(TEXT_COPY_BUY))}}));
}

void SysController::buyCopy(CloseEvent* event) {
    // Lowered before the checks, so that cancelling also lets the next offer show.
    _show = false;
    if (!event || event->detail != Alert::YES) return;
    // The terms are asked for again instead of being kept from showCopyOffer, because the copy may
    // have ended while the dialog was open. The scene id sent is then the current one.
    auto offer = Seam<SysCopyAsks>::ask().copyOffer();
    if (!offer) {
        SLOG::WARN("copy entry purchase without a current copy");
        return;
    }
    _Socket->sendMessage(CMD_BUY_COPY, MVCBase::MessageBody(offer->sceneId));
}

// Only YES leads on to alchemy; a null event or another button does nothing.
void SysController::back106(CloseEvent* event) {
    if (event && event->detail == Alert::YES) GameDispatcher::sendNotify(EVENT_SHOW_ALCHEMY);
}

void SysController::showAlchemy() {
    Alert::show(
        LanguageConfig::Get(TEXT_ALCHEMY), Alert::YES | Alert::CANCEL, [this](CloseEvent* event) { back106(event); },
        true, 370, 200, Value::object({{Alert::YES_LABEL_KEY, Value(LanguageConfig::Get(TEXT_ALCHEMY_YES))}}));
}

// Builds a 2502 answer locally and hands it to the handler for that message, so a lack of diamonds
// reported by 9002 takes the same path as one reported by 2502. The result type carries the
// meaning and the other three fields are zero. This method itself sends nothing to the server.
void SysController::showBuy() {
    using Socket::economyCmd::SCMD2502;
    auto answer = std::make_shared<SCMD2502>();
    answer->a_ResultType = Socket::Int8(SCMD2502::RESULT_NO_DIAMOND);
    answer->b_ChargeNum = Socket::Int32(0);
    answer->c_AddedTime = Socket::Int8(0);
    answer->d_Cost = Socket::Int32(0);
    auto& energy = EnergyBuyMgr::GetInstance();
    energy.setClientKnowNotEnoughEnergy(false);
    energy.Handler2502(answer);
}

// ---- warnings ----

void SysController::handler9003(const std::shared_ptr<msg::SCMD9003>& message) {
    // A null id reads as 0 and is looked up like any other; when no item is found the warning goes
    // to the log and no tip appears.
    const int32_t id = bitsOf(message->a);
    auto item = tips::AwardRecords::findItem(id);
    if (!item) {
        SLOG::WARN("item warning for unknown item " + std::to_string(id));
        return;
    }
    warn(item->name + LanguageConfig::Get(TEXT_ITEM_WARNING));
}

void SysController::handler9004(const std::shared_ptr<msg::SCMD9004>& message) { warn(textOf(message->content)); }

// ---- server flags ----

void SysController::handler9005(const std::shared_ptr<msg::SCMD9005>& message) {
    const int32_t type = bitsOf(message->a_type);
    const int32_t value = message->b_value;
    // Stored before any notification, so a listener that calls getTypeValue gets the new value.
    // Flags of other types are cached here and announced to nobody.
    _dic[type] = value;
    if (type == FLAG_NEW_GOODS) {
        // Anything above zero counts as new goods: a value of 3 sends msgNum 6, while 0 or a
        // negative value sends 0.
        const bool fresh = value > 0;
        GameDispatcher::sendNotify(EVENT_TAB_MSG, Value::object({{"type", Value(5)},
                                                                 {"key", Value(63)},
                                                                 {"msgNum", Value(fresh ? 6 : 0)}}));
        // The menu tip is shared with IsShowMenuTip_ZH, so the status sent is the two joined by
        // or: a value of 0 still sends show as true while the other flag is up. The global must be
        // set before the status is worked out.
        common::Consts::Global::IsShowMenuTip_SYS = fresh;
        GameDispatcher::sendNotify(
            EVENT_TIP_STATUS,
            Value::object({{"type", Value(5)},
                           {"show", Value(common::Consts::Global::IsShowMenuTip_SYS ||
                                          common::Consts::Global::IsShowMenuTip_ZH)}}));
    } else if (type == FLAG_SUMMON) {
        GameDispatcher::sendNotify(EVENT_SUMMON_CHANGE);
    }
}

// Returns nothing; the cache changes only when handler9005 receives a value. The type travels as
// an Int16, so it has to fit 16 bits.
void SysController::reqTypeValue(int32_t type) {
    auto request = std::make_shared<msg::CCMD9005>();
    request->type = Socket::Int16(type);
    send(request);
}

// The cache is not touched here, so getTypeValue keeps giving the old value until a 9005 message
// brings the new one.
void SysController::setTypeValue(int32_t type, int32_t value) {
    auto request = std::make_shared<msg::CCMD9006>();
    request->type = Socket::Int16(type);
    request->value = value;
    send(request);
}

// Gives 0 both for a flag never received and for one received as 0, so callers cannot tell the two
// apart. Using find leaves the cache without an entry for unknown types.
int32_t SysController::getTypeValue(int32_t type) const {
    auto it = _dic.find(type);
    return it == _dic.end() ? 0 : it->second;
}

// ---- notices ----

void SysController::requestNotice() { send(CMD_NOTICE_LIST); }

// The text is passed on to the login feature and not kept here; when that feature is not provided
// it is dropped with a warning.
void SysController::handler9011(const std::shared_ptr<msg::SCMD9011>& message) {
    if (Seam<SysLoginAsks>::provided())
        Seam<SysLoginAsks>::ask().noticeText(textOf(message->a_noticeStr));
    else
        SLOG::WARN("notice list without login data to keep it");
}

// Broadcasts of other types join the scrolling notices' stack, while a shutdown needs a time in
// c_other for its own tip.
void SysController::handler4300(const std::shared_ptr<msg::SCMD4300>& message) {
    const std::string content = textOf(message->b_Content);
    if (bitsOf(message->a_type) != BROADCAST_SHUTDOWN) {
        tips::SysNotic::getInstance()->stackNotic(content);
        return;
    }
    const std::string moment = textOf(message->c_other);
    auto leftTime = decimal(moment);
    // Read before the tip is touched, so a bad time leaves a tip already on show as it was. "120"
    // sets leftTime to 120, while "2 min" or a missing time is logged and the notice text is not
    // shown either.
    if (!leftTime) {
        SLOG::ERROR("shutdown notice ignored: its time is not a number: \"" + moment + "\"");
        return;
    }
    auto tip = tips::CloseNoticeTip::getInstance();
    // The tip is a shared instance, so a later shutdown notice overwrites the text and time of an
    // earlier one. Both are set before showTip so that it starts from the new values.
    tip->desc = content;
    tip->leftTime = *leftTime;
    tip->showTip();
}

// Top notices are stacked only while no copy scene is up.
void SysController::handler4301(const std::shared_ptr<msg::SCMD4301>& message) {
    if (Seam<SysCopyAsks>::ask().copySceneUp()) return;  // dropped, not kept for later
    tips::SysNoticTop::getInstance()->stackNotic(textOf(message->c_content));
}

}  // namespace Module::sysTips
