#pragma once
// The guild messages' controller: builds every guild request and the guild's
// ranking requests, puts every guild reply into the model, keeps the chat line
// store and its unread counters up to date, shows the outcomes as tips, watches
// the ends of hero loans every frame and opens guild pages through the bus.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::guildCmd {
class SCMD1100;
class SCMD1105;
class SCMD1110;
class SCMD1120;
class SCMD1123;
class SCMD1130;
class SCMD1131;
class SCMD1132;
class SCMD1133;
class SCMD1134;
class SCMD1135;
class SCMD1151;
class SCMD1152;
class SCMD1154;
class SCMD1155;
class SCMD1164;
class SCMD1165;
}  // namespace Socket::guildCmd
namespace Socket::rankCmd {
class SCMD1301;
class SCMD1302;
class SCMD1303;
}  // namespace Socket::rankCmd

namespace Module::Guild::model {
class GuildManager;
}

namespace Module::Guild::controller {

class GuildController : public MVCBase::MGController {
    VELMORA_SINGLETON(GuildController, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_GUILD_STATE = 1100;
    static constexpr int32_t CMD_GUILD_INFO = 1110;
    static constexpr int32_t CMD_GUILD_CHAT = 1130;
    static constexpr int32_t CMD_GUILD_SAY = 1136;
    static constexpr int32_t CMD_PLAYER_RANK = 1302;
    static constexpr int32_t CMD_GUILD_RANK = 1303;
    static constexpr int32_t CMD_RANK_1305 = 1305;

    static constexpr int32_t TEXT_LEFT = 612;
    static constexpr int32_t TEXT_LEAVE_FAILED = 613;
    static constexpr int32_t TEXT_OFFERS_HERO = 1215;
    static constexpr int32_t TEXT_BOUGHT = 1730;
    static constexpr int32_t TEXT_NOTICE_SAVED = 1749;
    static constexpr int32_t TEXT_NOTICE_REFUSED = 1750;
    static constexpr int32_t TEXT_HELP_ACCEPTED = 1844;
    static constexpr int32_t TEXT_HELP_REJECTED = 1845;
    static constexpr const char* TEXT_RENAMED = "公会名称修改成功";
    static constexpr const char* TEXT_RENAME_FAILED = "公会名称修改失败";
    // In a protagonist's configured name, the place of the player's name.
    static constexpr const char* PROTAGONIST_MARK = "主角";
    // Content areas of the guild, the received-help page and the send-help page.
    static constexpr int32_t CONTENT_GUILD = 1100;
    static constexpr int32_t CONTENT_CKYB = 1104;
    static constexpr int32_t CONTENT_PCYB = 1106;

    GuildController();
    ~GuildController() override;

    std::string className() const override { return "GuildController"; }
    void dispose() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GuildController>::endIfCurrent(this); }

    // The account ids an application line's actions carry.
    static std::vector<int32_t> idsOf(const runtime::Value& param);

    // ---- requests ----
    // Asks for the player's guild state and the guild chat.
    void init();
    void send1100();
    void send1110();
    void send1130();
    void send1120(const std::string& search);
    void send1121(int32_t guildId);
    void send1122(const std::vector<int32_t>& accountIds);
    void send1125(const std::vector<int32_t>& accountIds);
    void send1123(const std::string& content);
    void send1124(int32_t accountId, const std::vector<int32_t>& heroIds);
    void send1134(int32_t type, const std::string& name, int32_t icon);
    // 0 leaves the guild; a member's account id removes that member.
    void send1135(int32_t exit);
    void send1136(const std::string& text);
    // Guild 0 is the player's own; without a membership record nothing goes.
    void send1301(int32_t guildId, int32_t page);
    void send1302(int32_t page);
    void send1303(int32_t page);
    void send1305(int32_t page);
    void toBuild(int32_t type);
    void toGetShopList();
    void toBuyGoods(int32_t goodsId, int32_t type);
    void toAllot(int32_t accountId, int32_t type);
    void toGuildNotic(const std::string& content);
    // Asks for the latest `count` building notices.
    void toGetBuildNotic(int32_t count);
    // 1 accepts, 0 rejects the heroes a member lent.
    void toAcceptOrRejectHelp(int32_t type, int32_t accountId);
    void toChangeGuildName(const std::string& name);

    // ---- other operations ----
    // Ends the membership on this side: the chat empties, the notices go, the
    // apply page shows.
    void exitGuild();
    void openJoinGuild(const runtime::Value& ignored = runtime::Value::null());
    void openCKYB();
    // Opens the send-help page for a help request ({accountId, maxCost}).
    void openHelp(const runtime::Value& param = runtime::Value::null());
    // The frame tick: at most one loan end per list and frame.
    void advanceTime(double seconds);

    // ---- handlers ----
    void handle1100(const std::shared_ptr<Socket::guildCmd::SCMD1100>& message);
    void handle1105(const std::shared_ptr<Socket::guildCmd::SCMD1105>& message);
    void handle1110(const std::shared_ptr<Socket::guildCmd::SCMD1110>& message);
    void handle1120(const std::shared_ptr<Socket::guildCmd::SCMD1120>& message);
    void handle1123(const std::shared_ptr<Socket::guildCmd::SCMD1123>& message);
    void handle1130(const std::shared_ptr<Socket::guildCmd::SCMD1130>& message);
    void handle1131(const std::shared_ptr<Socket::guildCmd::SCMD1131>& message);
    void handle1132(const std::shared_ptr<Socket::guildCmd::SCMD1132>& message);
    void handle1133(const std::shared_ptr<Socket::guildCmd::SCMD1133>& message);
    void handle1134(const std::shared_ptr<Socket::guildCmd::SCMD1134>& message);
    void handle1135(const std::shared_ptr<Socket::guildCmd::SCMD1135>& message);
    void handle1301(const std::shared_ptr<Socket::rankCmd::SCMD1301>& message);
    void handle1302(const std::shared_ptr<Socket::rankCmd::SCMD1302>& message);
    void handle1303(const std::shared_ptr<Socket::rankCmd::SCMD1303>& message);
    void handle1151(const std::shared_ptr<Socket::guildCmd::SCMD1151>& message);
    void handle1152(const std::shared_ptr<Socket::guildCmd::SCMD1152>& message);
    void handle1154(const std::shared_ptr<Socket::guildCmd::SCMD1154>& message);
    void handle1155(const std::shared_ptr<Socket::guildCmd::SCMD1155>& message);
    void handle1164(const std::shared_ptr<Socket::guildCmd::SCMD1164>& message);
    void handle1165(const std::shared_ptr<Socket::guildCmd::SCMD1165>& message);

private:
    class Tick;

    void guildHelpTimeEnd(const runtime::Value& heroId);
    void guildBHelpTimeEnd(const runtime::Value& heroId);
    void publishChat();
    static void warn(const std::string& text);

    std::shared_ptr<model::GuildManager> _manager;
    std::shared_ptr<Tick> mTick;
    // The last leave request's argument: a member's id means a removal, whose
    // success is not the player's own leaving.
    int32_t mLastExit = 0;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Guild::controller
