/*
 * Sends the guild and ranking requests over the socket and takes their replies into GuildManager.
 * Two records carry most of the state: the membership record from 1100 and the chat record from
 * 1130, which init asks for and which later, smaller messages edit in place. Handlers that edit a
 * record return early while it is missing. After a chat change publishChat hands the list on to
 * the chat store. A tick on the engine's juggler compares loans with the server time and announces
 * the ended ones through the dispatcher, whose listeners here remove them from the manager.
 */
#include "features/guild/Module/Guild/controller/GuildController.h"

#include <algorithm>
#include <utility>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/DisplayObjectContainer.h"
#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/GameBase/chat/control/ChatViewCtr.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/GameBase/chat/view/ChatApplyView.h"
#include "features/social/GameBase/chat/view/ChatHelpView.h"
#include "features/social/GameBase/chat/view/ChatPanel.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/guildCmd/CCMD1120.h"
#include "net/Socket/guildCmd/CCMD1121.h"
#include "net/Socket/guildCmd/CCMD1122.h"
#include "net/Socket/guildCmd/CCMD1123.h"
#include "net/Socket/guildCmd/CCMD1124.h"
#include "net/Socket/guildCmd/CCMD1125.h"
#include "net/Socket/guildCmd/CCMD1134.h"
#include "net/Socket/guildCmd/CCMD1135.h"
#include "net/Socket/guildCmd/CCMD1150.h"
#include "net/Socket/guildCmd/CCMD1151.h"
#include "net/Socket/guildCmd/CCMD1152.h"
#include "net/Socket/guildCmd/CCMD1153.h"
#include "net/Socket/guildCmd/CCMD1154.h"
#include "net/Socket/guildCmd/CCMD1155.h"
#include "net/Socket/guildCmd/CCMD1164.h"
#include "net/Socket/guildCmd/CCMD1165.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1105.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1123.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1132.h"
#include "net/Socket/guildCmd/SCMD1133.h"
#include "net/Socket/guildCmd/SCMD1134.h"
#include "net/Socket/guildCmd/SCMD1135.h"
#include "net/Socket/guildCmd/SCMD1151.h"
#include "net/Socket/guildCmd/SCMD1152.h"
#include "net/Socket/guildCmd/SCMD1154.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/guildCmd/SCMD1164.h"
#include "net/Socket/guildCmd/SCMD1165.h"
#include "net/Socket/rankCmd/CCMD1301.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/AwardTip2.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Guild::controller {

using ::common::Events::GameDispatcher;
using ::common::Events::ParamEvent;
using Config::LanguageConfig;
using GameBase::chat::ChatMgr;
using GameBase::chat::model::ChatVo;
using GameBase::Log::controller::SLOG;
using GameBase::WindowMgr::model::PopKey;
using model::num;
using model::text;
namespace msg = Socket::guildCmd;
namespace rank = Socket::rankCmd;

// Puts the controller's tick on the engine's juggler without the juggler
// owning the controller.
class GuildController::Tick : public engine::animation::IAnimatable {
public:
    // Holds a plain pointer, so the controller must call detach before it goes away.
    explicit Tick(GuildController* owner) : mOwner(owner) {}
    // After detach the owner is null and a further tick does nothing, even if the juggler still
    // holds this object.
    void advanceTime(double seconds) override {
        if (mOwner) mOwner->advanceTime(seconds);
    }
    void detach() { mOwner = nullptr; }

private:
    GuildController* mOwner;
};

namespace {

// A chat view counts as shown while it exists and sits in the display list.
bool shown(const engine::display::DisplayObject* view) { return view && view->parent(); }

// Switches on the social area's marker on the main screen; handle1131 uses it for help calls and
// ordinary chat.
void raiseSocialMarker() {
    GameDispatcher::sendNotify(
        GameBase::Main::event::MainStatusEvent::NEW_TIP_STATUS_CHANGE,
        runtime::Value::object({{"type", runtime::Value(ChatMgr::SOCIAL_AREA)}, {"show", runtime::Value(true)}}));
}

// The first line of a kind from one account, in the chat record's order.
std::vector<std::shared_ptr<msg::SCMD1131>>::iterator firstLine(msg::SCMD1130& chat, int32_t kind, int32_t account) {
    // Null lines are skipped, and end() comes back when nothing fits, so callers must compare
    // before they dereference. As handle1131 inserts at the front, the later of two live lines
    // from one account is found first.
    return std::find_if(chat.a_chatList.begin(), chat.a_chatList.end(), [&](const auto& line) {
        return line && num(line->c_type) == kind && line->a_accountId == account;
    });
}

// A name set into coloured-text markup, where "#" separates the segments.
std::string markupSafe(std::string name) {
    // A "#" inside a name would start a new segment and shift the colours after it. For example
    // "A#B" becomes "AB".
    name.erase(std::remove(name.begin(), name.end(), '#'), name.end());
    return name;
}

// These are values of a chat line's c_type: handle1133 looks for the first kind, handle1132 for
// the second.
constexpr int32_t KIND_APPLICATION = 1;
constexpr int32_t KIND_HELP = 2;

}  // namespace

// Subscribes one handler per reply type. All subscriptions go into mSubs, which lets dispose end
// them together.
GuildController::GuildController() : _manager(model::GuildManager::getInstance()) {
    mSubs += on(this, &GuildController::handle1100);
    mSubs += on(this, &GuildController::handle1105);
    mSubs += on(this, &GuildController::handle1110);
    mSubs += on(this, &GuildController::handle1120);
    mSubs += on(this, &GuildController::handle1123);
    mSubs += on(this, &GuildController::handle1130);
    mSubs += on(this, &GuildController::handle1131);
    mSubs += on(this, &GuildController::handle1132);
    mSubs += on(this, &GuildController::handle1133);
    mSubs += on(this, &GuildController::handle1134);
    mSubs += on(this, &GuildController::handle1135);
    mSubs += on(this, &GuildController::handle1301);
    mSubs += on(this, &GuildController::handle1302);
    mSubs += on(this, &GuildController::handle1303);
    mSubs += on(this, &GuildController::handle1151);
    mSubs += on(this, &GuildController::handle1152);
    mSubs += on(this, &GuildController::handle1154);
    mSubs += on(this, &GuildController::handle1155);
    mSubs += on(this, &GuildController::handle1164);
    mSubs += on(this, &GuildController::handle1165);
    // A missing event is passed on as a default value, so the handler itself need not deal with a
    // null pointer.
    mSubs += GameDispatcher::addNotify(
        event::GuildEvent::GUILD_BHELP_TIME_END,
        runtime::Listener([this](ParamEvent* e) { guildBHelpTimeEnd(e ? e->param : runtime::Value()); }));
    mSubs += GameDispatcher::addNotify(event::GuildEvent::GUILD_HELP_TIME_END, runtime::Listener([this](ParamEvent* e) {
                                           guildHelpTimeEnd(e ? e->param : runtime::Value());
                                       }));
    // The juggler shares ownership of the tick, not of the controller, so it cannot keep the
    // controller alive. With no juggler the tick is not run and no loan end is announced from
    // here.
    mTick = std::make_shared<Tick>(this);
    if (auto* juggler = engine::core::Engine::juggler()) mSubs += juggler->add(mTick);
}

// Someone else may still own the tick, so its pointer back to this object has to be cut here.
GuildController::~GuildController() {
    if (mTick) mTick->detach();
}

// Stops replies, notices and ticks before the base class clean-up. The constructor is the one
// place that subscribes, so a disposed controller stays silent. The destructor may detach again,
// which merely sets the same null pointer.
void GuildController::dispose() {
    mSubs.clear();
    if (mTick) mTick->detach();
    MGController::dispose();
}

// Turns an array value into plain ids in the same order, so [3, 7] gives 3 and 7. Anything that is
// not an array gives an empty list.
std::vector<int32_t> GuildController::idsOf(const runtime::Value& param) {
    std::vector<int32_t> ids;
    if (!param.isArray()) return ids;
    for (const auto& id : *param.getArray()) ids.push_back(id.toInt());
    return ids;
}

// ---- requests ----

void GuildController::init() {
    // The membership and chat records are the base that later messages edit: until they arrive,
    // handle1105, 1131, 1132 and 1133 drop what they receive.
    send1100();
    send1130();
}

// These plain requests carry a single zero byte as their body and need no message object.
void GuildController::send1100() { _Socket->sendMessage(CMD_GUILD_STATE, Socket::Int8(0)); }

void GuildController::send1110() { _Socket->sendMessage(CMD_GUILD_INFO, Socket::Int8(0)); }

void GuildController::send1130() { _Socket->sendMessage(CMD_GUILD_CHAT, Socket::Int8(0)); }

void GuildController::send1120(const std::string& search) {
    auto message = std::make_shared<msg::CCMD1120>();
    message->a_search = search;
    send(message);
}

void GuildController::send1121(int32_t guildId) {
    auto message = std::make_shared<msg::CCMD1121>();
    // Guild ids travel as 16-bit fields, here and in send1301, while account ids are 32-bit.
    message->a_guildId = Socket::Int16(guildId);
    send(message);
}

void GuildController::send1122(const std::vector<int32_t>& accountIds) {
    auto message = std::make_shared<msg::CCMD1122>();
    // Emptied first, so that the message carries just the given ids; several applicants can be
    // accepted in one request.
    message->a_agreeList.clear();
    for (int32_t id : accountIds) message->a_agreeList.emplace_back(id);
    send(message);
}

// The counterpart of send1122, with the ids going into the reject list instead.
void GuildController::send1125(const std::vector<int32_t>& accountIds) {
    auto message = std::make_shared<msg::CCMD1125>();
    message->a_rejectList.clear();
    for (int32_t id : accountIds) message->a_rejectList.emplace_back(id);
    send(message);
}

void GuildController::send1123(const std::string& content) {
    auto message = std::make_shared<msg::CCMD1123>();
    message->a_content = content;
    send(message);
}

void GuildController::send1124(int32_t accountId, const std::vector<int32_t>& heroIds) {
    auto message = std::make_shared<msg::CCMD1124>();
    message->a_accountId = accountId;
    // Replaces the whole list with the given heroes, converting each id to the list's element
    // type.
    message->b_mercList.assign(heroIds.begin(), heroIds.end());
    send(message);
}

void GuildController::send1134(int32_t type, const std::string& name, int32_t icon) {
    auto message = std::make_shared<msg::CCMD1134>();
    message->a_type = Socket::Int8(type);
    message->b_name = name;
    // The content has no parameter here and goes out as an empty string.
    message->c_content = std::string();
    message->d_icon = Socket::Int8(icon);
    send(message);
}

void GuildController::send1135(int32_t exit) {
    auto message = std::make_shared<msg::CCMD1135>();
    message->a_exit = exit;
    // Remembered because handle1135 reads just a result from the reply. It needs this value to
    // tell the player's own leaving, 0, from the removal of a member. It is set before the send,
    // so it is in place when the reply comes.
    mLastExit = exit;
    send(message);
}

void GuildController::send1136(const std::string& text) { _Socket->sendMessage(CMD_GUILD_SAY, text); }

// A guild id of 0 stands for the player's own guild. With own guild 57, send1301(0, 2) asks for
// page 2 of guild 57.
void GuildController::send1301(int32_t guildId, int32_t page) {
    if (guildId == 0) {
        // The own id can be read just from the membership record. Before that arrives nothing is
        // sent, and a log line is left.
        const auto& membership = _manager->helpInfo();
        if (!membership) {
            SLOG::WARN("guild member ranking not asked: no membership record yet");
            return;
        }
        guildId = num(membership->a_guildId);
    }
    auto message = std::make_shared<rank::CCMD1301>();
    message->a_guildId = Socket::Int16(guildId);
    message->b_page = Socket::Int16(page);
    send(message);
}

void GuildController::send1302(int32_t page) { _Socket->sendMessage(CMD_PLAYER_RANK, Socket::Int16(page)); }

void GuildController::send1303(int32_t page) { _Socket->sendMessage(CMD_GUILD_RANK, Socket::Int16(page)); }

void GuildController::send1305(int32_t page) { _Socket->sendMessage(CMD_RANK_1305, Socket::Int16(page)); }

void GuildController::toBuild(int32_t type) {
    auto message = std::make_shared<msg::CCMD1150>();
    message->a_type = Socket::Int8(type);
    send(message);
}

void GuildController::toGetShopList() { send(std::make_shared<msg::CCMD1151>()); }

// The goods id needs 32 bits; the type is a single byte. handle1152 reports the purchase by the
// goods id in the reply.
void GuildController::toBuyGoods(int32_t goodsId, int32_t type) {
    auto message = std::make_shared<msg::CCMD1152>();
    message->a_goodsId = Socket::Int32(goodsId);
    message->b_type = Socket::Int8(type);
    send(message);
}

void GuildController::toAllot(int32_t accountId, int32_t type) {
    auto message = std::make_shared<msg::CCMD1153>();
    message->a_accountId = Socket::Int32(accountId);
    message->b_type = Socket::Int8(type);
    send(message);
}

void GuildController::toGuildNotic(const std::string& content) {
    auto message = std::make_shared<msg::CCMD1154>();
    message->a_contenStr = content;
    send(message);
}

// The count says how many notice entries to ask for and travels as 16 bits. The reply goes to the
// manager through handle1155.
void GuildController::toGetBuildNotic(int32_t count) {
    auto message = std::make_shared<msg::CCMD1155>();
    message->a_showNoticNum = Socket::Int16(count);
    send(message);
}

// The hero offer's tip reaches this through answerHelp, with the lender's account that handle1123
// gave to the tip.
void GuildController::toAcceptOrRejectHelp(int32_t type, int32_t accountId) {
    auto message = std::make_shared<msg::CCMD1164>();
    message->a_type = Socket::Int8(type);
    message->b_accountID = Socket::Int32(accountId);
    send(message);
}

void GuildController::toChangeGuildName(const std::string& name) {
    auto message = std::make_shared<msg::CCMD1165>();
    message->a_newGuildName = name;
    send(message);
}

// ---- other operations ----

void GuildController::publishChat() { ChatMgr::getInstance()->setChatList(_manager->chatList()); }

// Shows a short text tip. The handlers use it for good news too, such as a purchase in handle1152.
void GuildController::warn(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                       -1, -1);
}

// Clears the local guild state without asking the server; handle1135 calls it once leaving has
// succeeded. The records are edited in place, and either may still be missing. The page is opened
// last, so that openGuildUI asks for membership after the guild id has become 0.
void GuildController::exitGuild() {
    if (const auto& membership = _manager->helpInfo()) membership->a_guildId = Socket::Int16(0);
    if (const auto& chat = _manager->chatInfo()) chat->a_chatList.clear();
    // The chat store must be told as well, or its list would stay as it was at the last publish.
    publishChat();
    _manager->setNoticInfo(nullptr);
    GuildContentCtrl::getInstance()->openGuildUI(0);
}

// The argument is not used; the notice opens the guild's content area on its guild tab.
void GuildController::openJoinGuild(const runtime::Value&) {
    GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_GUILD), runtime::Value(PopKey::GUILD));
}

void GuildController::openCKYB() {
    GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_CKYB), runtime::Value(PopKey::GUILD_CKYB));
}

// Account and cost text are stored before the notice is sent, because the page reads them from the
// manager as it opens. Without a map they fall back to account 0 and the text "0".
void GuildController::openHelp(const runtime::Value& param) {
    const bool given = param.isMap();
    // Kept in the manager for GuildContentCtrl::showKPCYB, which hands it to the page.
    _manager->setHelpAccountId(given ? param.get("accountId").toInt() : 0);
    _manager->maxCost = given ? param.get("maxCost").toString() : "0";
    GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_PCYB), runtime::Value(PopKey::GUILD_PCYB));
}

// Ignores the elapsed seconds and compares with the server time, so slow or skipped frames do not
// shift the end of a loan. Each list announces at most one ended loan per tick; three that end
// together are handled over successive ticks.
void GuildController::advanceTime(double) {
    // The listeners rebuild the list being walked: each walk ends at its event.
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    for (const auto& vo : _manager->timerHelpList) {
        if (!vo.timeEnd(now)) continue;
        GameDispatcher::sendNotify(event::GuildEvent::GUILD_HELP_TIME_END, runtime::Value(vo.mercId));
        // Must follow the notice directly: its listeners may have replaced the list, so neither vo
        // nor the loop's iterator may be used again.
        break;
    }
    // The second list is walked on its own, so an ended loan in the first does not hold this one
    // back.
    for (const auto& vo : _manager->timerBHelpList) {
        if (!vo.timeEnd(now)) continue;
        GameDispatcher::sendNotify(event::GuildEvent::GUILD_BHELP_TIME_END, runtime::Value(vo.mercId));
        break;
    }
}

// Runs from the notice that advanceTime sends, which lets other listeners hear of the same loan
// end.
void GuildController::guildHelpTimeEnd(const runtime::Value& heroId) { _manager->deleteHelpInfo(heroId.toInt()); }

void GuildController::guildBHelpTimeEnd(const runtime::Value& heroId) { _manager->deletebHelpInfo(heroId.toInt()); }

// ---- handlers ----

void GuildController::handle1100(const std::shared_ptr<msg::SCMD1100>& message) {
    // The record is stored first; the two timer lists are then read back from the manager, so that
    // advanceTime walks the loans as they stand after this message.
    _manager->setHelpInfo(message);
    _manager->timerHelpList = _manager->getMyMercList(false);
    _manager->timerBHelpList = _manager->bHelpList();
}

void GuildController::handle1105(const std::shared_ptr<msg::SCMD1105>& message) {
    const auto& membership = _manager->helpInfo();
    if (!membership) return;
    // Changes the one field in the shared record, which GuildAnswers::callTime reads. The rest of
    // the membership stays as it was.
    membership->h_callTime = message->a_callTime;
}

void GuildController::handle1110(const std::shared_ptr<msg::SCMD1110>& message) { _manager->setMyGuildInfo(message); }

void GuildController::handle1120(const std::shared_ptr<msg::SCMD1120>& message) {
    _manager->setGuildList(message->a_list);
}

// Shows the offer of a hero by another player as a tip that can be answered. A hero with no
// configuration is dropped without a tip, since there would be no name or star colour to show.
void GuildController::handle1123(const std::shared_ptr<msg::SCMD1123>& message) {
    auto& heroes = *YingLingNew::Start::model::YLStartManager::getInstance();
    auto cfg = heroes.getMercInitCfgVo(num(message->c_cfg));
    if (!cfg) return;
    // Cleaned once here, because the name is used both in the tip's title and inside a main role's
    // name.
    const std::string lender = markupSafe(text(message->b_name));
    std::string heroName = cfg->name;
    const auto& mains = heroes.getmainRoles();
    // Main roles are named after their player, so they take cfgName, a pattern with a mark where
    // the lender's name belongs. Other heroes keep the plain name.
    if (std::find(mains.begin(), mains.end(), cfg->mainId) != mains.end()) {
        heroName = cfg->cfgName;
        const std::string mark = PROTAGONIST_MARK;
        // The search goes on behind the inserted name, so a lender's name that holds the mark
        // itself cannot make the loop run forever. With a mark M and lender Bo, "M of M" becomes
        // "Bo of M"; the search resumes at 2, finds 6 and gives "Bo of Bo".
        for (size_t at = heroName.find(mark); at != std::string::npos; at = heroName.find(mark, at + lender.size()))
            heroName.replace(at, mark.size(), lender);
    }
    const int32_t account = num(message->a_account);
    // The markup gives a text and then its colour: lender Bo yields "#Bo#0xffcc00#" followed by
    // the language text. The second line colours the hero's name by its stars and ends in, say, "
    // Lv.30" for level 30. The account goes along so that an answer can name the lender.
    Module::sysTips::tips::AwardTip2::getInstance().showTip(
        "#" + lender + "#0xffcc00#" + LanguageConfig::Get(TEXT_OFFERS_HERO),
        "#" + heroName + "#" + ::common::Consts::Color::StarColorStr(cfg->star) + "# Lv." +
            std::to_string(num(message->d_lv)),
        true, account);
}

void GuildController::handle1130(const std::shared_ptr<msg::SCMD1130>& message) {
    // Replaces the whole chat record, unlike handle1131, which adds a single line to it.
    _manager->setChatInfo(message);
    publishChat();
}

// Adds a live chat line, publishes the list and counts the line as unread if its window is not
// shown. Lines that come before the chat record are dropped and not counted.
void GuildController::handle1131(const std::shared_ptr<msg::SCMD1131>& message) {
    const auto& chat = _manager->chatInfo();
    if (!chat) return;
    auto& lines = chat->a_chatList;
    // The newest line goes to the front, which leaves the oldest at the back for the trimming
    // below.
    lines.insert(lines.begin(), message);
    while (lines.size() > model::GuildManager::MAX_CHAT_RECORD) {
        // The manager's entry for the line has to go first, while lines.back() still names it;
        // after pop_back that would be a different line.
        _manager->removeChatVo(lines.back());
        lines.pop_back();
    }
    publishChat();
    auto vo = _manager->getChatVo(message);
    auto& store = *ChatMgr::getInstance();
    auto& views = *GameBase::chat::control::ChatViewCtr::getInstance();
    // Each type has its own unread counter and its own window. An application raises just its
    // counter, whereas help calls and ordinary chat also raise the social marker. Other types are
    // stored but not counted.
    switch (vo->type) {
        case ChatVo::TYPE_APPLY:
            if (!shown(views.chatApply().get())) store.setUnreadNumApply(store.unreadNumApply() + 1);
            break;
        case ChatVo::TYPE_CALLHELP:
            if (!shown(views.chatHelp().get())) {
                store.setUnreadNumHelp(store.unreadNumHelp() + 1);
                raiseSocialMarker();
            }
            break;
        case ChatVo::TYPE_NORMAL:
            if (!shown(views.chatPanel().get())) {
                store.setUnreadNumNormal(store.unreadNumNormal() + 1);
                raiseSocialMarker();
            }
            break;
        default: break;
    }
}

// Updates the progress of an account's call for help. The list is published even if no line was
// found.
void GuildController::handle1132(const std::shared_ptr<msg::SCMD1132>& message) {
    const auto& chat = _manager->chatInfo();
    if (!chat) return;
    auto at = firstLine(*chat, KIND_HELP, message->a_accountId);
    if (at != chat->a_chatList.end()) {
        // Copies the shared pointer, so the line outlives the erase below and can still be handed
        // to removeChatVo.
        auto line = *at;
        line->e_param1 = message->b_helpPoint;
        line->f_param2 = message->c_totalHelpPoint;
        const int32_t got = num(line->e_param1);
        const int32_t needed = num(line->f_param2);
        // A call that has reached its goal leaves the chat: 3 of 10 stays, 10 of 10 is removed.
        if (got >= needed) {
            chat->a_chatList.erase(at);
            _manager->removeChatVo(line);
        }
        // The same text field that openHelp fills now holds the progress, for example "3/10". It
        // is written for a finished call too, from the values read before the erase.
        _manager->maxCost = std::to_string(got) + "/" + std::to_string(needed);
    }
    publishChat();
}

void GuildController::handle1133(const std::shared_ptr<msg::SCMD1133>& message) {
    const auto& chat = _manager->chatInfo();
    if (!chat) return;
    auto at = firstLine(*chat, KIND_APPLICATION, message->a_accountId);
    // Stores the application's new state in its line and keeps the line in the list; an unknown
    // account changes nothing.
    if (at != chat->a_chatList.end()) (*at)->e_param1 = message->b_param1;
    publishChat();
}

void GuildController::handle1134(const std::shared_ptr<msg::SCMD1134>&) {}

void GuildController::handle1135(const std::shared_ptr<msg::SCMD1135>& message) {
    // Any result other than 1 counts as a failure and leaves the local guild state untouched.
    if (num(message->a_result) != 1) {
        warn(LanguageConfig::Get(TEXT_LEAVE_FAILED));
        return;
    }
    // A removed member's success is not the player's own leaving.
    if (mLastExit != 0) return;
    // The state is cleared and the apply page opened before the farewell tip is shown.
    exitGuild();
    warn(LanguageConfig::Get(TEXT_LEFT));
}

// The three ranking replies are handed to the manager whole, each into its own slot.
void GuildController::handle1301(const std::shared_ptr<rank::SCMD1301>& message) { _manager->setRank1301(message); }

void GuildController::handle1302(const std::shared_ptr<rank::SCMD1302>& message) { _manager->setRank1302(message); }

void GuildController::handle1303(const std::shared_ptr<rank::SCMD1303>& message) { _manager->setRank1303(message); }

void GuildController::handle1151(const std::shared_ptr<msg::SCMD1151>& message) { _manager->setShopGoodsInfo(message); }

void GuildController::handle1152(const std::shared_ptr<msg::SCMD1152>& message) {
    // The reply is read for its goods id, so the name comes from the item table. An item without
    // an entry there gives no tip.
    auto item = Module::Item::Main::ItemManager::getInstance()->get_cfg(num(message->a_goodsId));
    if (item) warn(LanguageConfig::Get(TEXT_BOUGHT) + item->name);
}

void GuildController::handle1154(const std::shared_ptr<msg::SCMD1154>& message) {
    // Type 1 reports the notice as saved and 2 as refused; any other value passes silently.
    const int32_t type = num(message->a_type);
    if (type == 1)
        warn(LanguageConfig::Get(TEXT_NOTICE_SAVED));
    else if (type == 2)
        warn(LanguageConfig::Get(TEXT_NOTICE_REFUSED));
}

void GuildController::handle1155(const std::shared_ptr<msg::SCMD1155>& message) { _manager->setNoticInfo(message); }

void GuildController::handle1164(const std::shared_ptr<msg::SCMD1164>& message) {
    // Answers to toAcceptOrRejectHelp: 1 shows the accepted text, 2 the rejected one, and other
    // values show nothing.
    const int32_t type = num(message->a_type);
    if (type == 1)
        warn(LanguageConfig::Get(TEXT_HELP_ACCEPTED));
    else if (type == 2)
        warn(LanguageConfig::Get(TEXT_HELP_REJECTED));
}

void GuildController::handle1165(const std::shared_ptr<msg::SCMD1165>& message) {
    // Every type except 1 counts as a failed renaming. Both constants are passed to warn as they
    // are, without a language lookup, and the stored guild name is not changed here.
    warn(num(message->a_type) == 1 ? TEXT_RENAMED : TEXT_RENAME_FAILED);
}

}  // namespace Module::Guild::controller
