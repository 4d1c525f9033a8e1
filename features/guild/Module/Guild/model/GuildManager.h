#pragma once
// The guild's model: the last record of each guild reply (membership and loans,
// the player's guild, the guild search, the donation notices, the chat lines,
// the three ranking pages, the shop state), the chat lines' display records,
// the reinforcement lists with their loan ends, and the four guild tables, read
// once. Every change is announced on the bus.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "features/guild/Module/Guild/model/GuildMercVo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::guildCmd {
class SCMD1100;
class SCMD1110;
class SCMD1120Info;
class SCMD1130;
class SCMD1131;
class SCMD1151;
class SCMD1151Info;
class SCMD1155;
}  // namespace Socket::guildCmd
namespace Socket::rankCmd {
class SCMD1301;
class SCMD1302;
class SCMD1303;
}  // namespace Socket::rankCmd
namespace GameBase::chat::model {
class ChatVo;
}

namespace Module::Guild::model {

namespace vo {
class GuildBuildCostVo;
class GuildDevoteLvVo;
class GuildShopVo;
}  // namespace vo

class GuildManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(GuildManager, Shared, getInstance, Account)
public:
    using Line = std::shared_ptr<Socket::guildCmd::SCMD1131>;
    using ChatLine = std::shared_ptr<GameBase::chat::model::ChatVo>;
    using MercList = std::vector<GuildMercVo>;
    using ShopList = std::vector<std::shared_ptr<vo::GuildShopVo>>;

    static constexpr const char* LEVEL_FILE = "guild_Level_up.xml";
    static constexpr const char* BUILD_FILE = "guild_build_cost.xml";
    static constexpr const char* NORMAL_SHOP_FILE = "guild_normal_shop.xml";
    static constexpr const char* SPECIAL_SHOP_FILE = "guild_special_shop.xml";
    // Chat lines shown (and turned into display records) at most.
    static constexpr size_t MAX_CHAT_LINES = 50;
    // Chat lines kept at most: those shown and as many behind them, for lines
    // that come into view when a finished call for help leaves. New lines push
    // the oldest out.
    static constexpr size_t MAX_CHAT_RECORD = 2 * MAX_CHAT_LINES;
    static constexpr const char* ICON_TEXTURE = "guild_icon_logo";

    // Post prefixes and the texts of the chat lines' kinds.
    static constexpr int32_t TEXT_POST_5 = 597;
    static constexpr int32_t TEXT_POST_4 = 598;
    static constexpr int32_t TEXT_POST_3 = 599;
    static constexpr int32_t TEXT_APPLIES = 600;
    static constexpr int32_t TEXT_ACCEPT = 601;
    static constexpr int32_t TEXT_REJECT = 602;
    static constexpr int32_t TEXT_ACCEPTED = 603;
    static constexpr int32_t TEXT_REJECTED = 604;
    static constexpr int32_t TEXT_CLOSED = 605;
    static constexpr int32_t TEXT_CALLS_HELP = 606;
    static constexpr int32_t TEXT_HELP = 607;
    static constexpr int32_t TEXT_JOINED = 608;
    static constexpr int32_t TEXT_NOTICE_OPEN = 609;
    static constexpr int32_t TEXT_NOTICE_3 = 610;
    static constexpr int32_t TEXT_NOTICE_4 = 1731;
    static constexpr int32_t TEXT_NOTICE_5 = 1732;

    GuildManager();
    ~GuildManager() override;

    std::string className() const override { return "GuildManager"; }
    // The account's reset: the loan lists, the notices (announced), the display
    // records and the membership record go; the other records stay until the
    // next first data replace them.
    void dispose() override;

    const std::shared_ptr<Socket::guildCmd::SCMD1100>& helpInfo() const { return _helpInfo; }
    // Raises "guild_help_info_change", except for one guildless record over another.
    void setHelpInfo(std::shared_ptr<Socket::guildCmd::SCMD1100> info);
    const std::shared_ptr<Socket::guildCmd::SCMD1110>& myGuildInfo() const { return _myGuildInfo; }
    void setMyGuildInfo(std::shared_ptr<Socket::guildCmd::SCMD1110> info);
    const std::vector<std::shared_ptr<Socket::guildCmd::SCMD1120Info>>& guildList() const { return _guildList; }
    void setGuildList(std::vector<std::shared_ptr<Socket::guildCmd::SCMD1120Info>> list);
    const std::shared_ptr<Socket::guildCmd::SCMD1155>& noticInfo() const { return _noticInfo; }
    void setNoticInfo(std::shared_ptr<Socket::guildCmd::SCMD1155> info);
    const std::shared_ptr<Socket::rankCmd::SCMD1301>& rank1301() const { return _rank1301; }
    void setRank1301(std::shared_ptr<Socket::rankCmd::SCMD1301> page);
    const std::shared_ptr<Socket::rankCmd::SCMD1302>& rank1302() const { return _rank1302; }
    void setRank1302(std::shared_ptr<Socket::rankCmd::SCMD1302> page);
    const std::shared_ptr<Socket::rankCmd::SCMD1303>& rank1303() const { return _rank1303; }
    void setRank1303(std::shared_ptr<Socket::rankCmd::SCMD1303> page);
    const std::shared_ptr<Socket::guildCmd::SCMD1130>& chatInfo() const { return _chatInfo; }
    void setChatInfo(std::shared_ptr<Socket::guildCmd::SCMD1130> info) { _chatInfo = std::move(info); }
    int32_t helpAccountId() const { return _helpAccountId; }
    void setHelpAccountId(int32_t id) { _helpAccountId = id; }

    // Progress of the help request the send-help page answers: points "/" total.
    std::string maxCost;
    // Loans the frame tick watches: of the player's heroes, and of heroes lent to the player.
    MercList timerHelpList;
    MercList timerBHelpList;

    bool hasGuild() const;
    int32_t getMyDevote() const;

    // The display records of the first lines of the chat record (none without a guild).
    std::vector<ChatLine> chatList();
    // The line's display record: the one it had while it lives, else a new one.
    ChatLine getChatVo(const Line& line);
    void removeChatVo(const Line& line);
    size_t cachedChatLines() const { return _cacheChatVoDic.size(); }

    // Heroes lent to the player, one record per hero.
    MercList bHelpList() const;
    // The player's heroes for lending, running loans marked; not lent first,
    // then by level, star and cost, highest first.
    MercList getMyMercList(bool excludeDeployed);
    // Take one hero off the loans (of the player's / lent to the player) and
    // rebuild the tick's list; the server's next record replaces both.
    void deleteHelpInfo(int32_t heroId);
    void deletebHelpInfo(int32_t heroId);

    // The loan of one of the player's heroes as the hero pages see it: the
    // borrower's name and the loan's end while the loan runs (of several
    // running loans naming the hero, the last), else a record with time 0.
    GuildMercVo getHelpInfo(int32_t heroId) const;

    static std::string getGuildIconTextureName(int32_t icon);

    // ---- donation and shop ----
    // Guild devote needed for a guild level (0 without a row).
    int32_t getNextDevoteByLv(int32_t level);
    // Every donation kind by ascending id.
    std::vector<std::shared_ptr<vo::GuildBuildCostVo>> getBuildCosts();
    ShopList getNormalShopListArr();
    ShopList getSpecialShopListArr();
    // The row of a goods id in the normal (1) or special (2) shop; null otherwise.
    std::shared_ptr<vo::GuildShopVo> getServerInfoByTypeAndId1(int32_t type, int32_t goodsId);
    const std::shared_ptr<Socket::guildCmd::SCMD1151>& shopGoodsInfo() const { return _shopGoodsInfo; }
    // Raises "GUILD_SHOP_LIST_UPDATE", also for the same state.
    void setShopGoodsInfo(std::shared_ptr<Socket::guildCmd::SCMD1151> info);
    std::vector<std::shared_ptr<Socket::guildCmd::SCMD1151Info>> getShopListByType(int32_t type) const;

private:
    struct CachedLine {
        std::weak_ptr<Socket::guildCmd::SCMD1131> line;
        ChatLine vo;
    };
    using ShopDic = std::map<int32_t, std::shared_ptr<vo::GuildShopVo>>;

    void fillChatVo(GameBase::chat::model::ChatVo& vo, const Socket::guildCmd::SCMD1131& line) const;
    const ShopDic& shopDic(int32_t type);

    std::shared_ptr<Socket::guildCmd::SCMD1100> _helpInfo;
    std::shared_ptr<Socket::guildCmd::SCMD1110> _myGuildInfo;
    std::vector<std::shared_ptr<Socket::guildCmd::SCMD1120Info>> _guildList;
    std::shared_ptr<Socket::guildCmd::SCMD1155> _noticInfo;
    std::shared_ptr<Socket::guildCmd::SCMD1130> _chatInfo;
    // One display record per line object, so two lines of one second, member and
    // kind keep their own texts; only the shown lines are kept.
    std::unordered_map<const Socket::guildCmd::SCMD1131*, CachedLine> _cacheChatVoDic;
    std::shared_ptr<Socket::rankCmd::SCMD1301> _rank1301;
    std::shared_ptr<Socket::rankCmd::SCMD1302> _rank1302;
    std::shared_ptr<Socket::rankCmd::SCMD1303> _rank1303;
    int32_t _helpAccountId = 0;

    std::optional<std::map<int32_t, std::shared_ptr<vo::GuildDevoteLvVo>>> _guildLvUpDic;
    std::optional<std::map<int32_t, std::shared_ptr<vo::GuildBuildCostVo>>> _guildBuildDic;
    std::optional<ShopDic> _guilNormalShopDic;
    std::optional<ShopDic> _guildSpecialShopDic;
    std::shared_ptr<Socket::guildCmd::SCMD1151> _shopGoodsInfo;
};

}  // namespace Module::Guild::model
