#pragma once
// The rows of the three guild ranking lists: a guild (GuildRankItem1, layout
// guild_guildrank), a member of one guild (GuildRankItem2, guild_insiderank)
// and a player across guilds (GuildRankItem3, guild_overallrank). The row of
// the player, or of the player's guild, is green, the others white.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Socket::rankCmd {
class SCMD1301Node;
class SCMD1302Node;
class SCMD1303Node;
}  // namespace Socket::rankCmd

namespace Module::Guild::view {

// What the three rows share: the record, the font of the first label and the colouring.
template <class Record>
class GuildRankItem : public GameBase::WindowMgr::view::BaseView {
public:
    static constexpr const char* FONT = "Verdana";
    static constexpr uint32_t OWN_COLOR = 0x00FF00;
    static constexpr uint32_t OTHER_COLOR = 0xFFFFFF;

    const std::shared_ptr<Record>& vo() const { return _vo; }
    void UpdateInfo(std::shared_ptr<Record> record) {
        _vo = std::move(record);
        if (skin()) fill();
    }

protected:
    // The row class sets its layout once it is whole: a layout already loaded builds at once.
    explicit GuildRankItem(std::shared_ptr<Record> record) : _vo(std::move(record)) {}
    virtual void fill() = 0;
    // Green for the player's own row (its rank is the record's `myRank`), else white.
    void colour(const std::vector<const char*>& labels, int32_t myRank);

    std::shared_ptr<Record> _vo;
};

class GuildRankItem1 : public GuildRankItem<Socket::rankCmd::SCMD1303Node> {
public:
    static constexpr const char* LAYOUT = "guild/guild_guildrank.ui";
    static constexpr int32_t TEXT_HONOUR = 1346;
    static constexpr int32_t BADGE_RANKS = 3;
    static constexpr const char* RANK_BADGE = "guild_icon_rank_";

    explicit GuildRankItem1(std::shared_ptr<Socket::rankCmd::SCMD1303Node> record);
    std::string className() const override { return "GuildRankItem1"; }

protected:
    void onInitView() override;
    void fill() override;
};

class GuildRankItem2 : public GuildRankItem<Socket::rankCmd::SCMD1301Node> {
public:
    static constexpr const char* LAYOUT = "guild/guild_insiderank.ui";
    static constexpr int32_t TEXT_LAST_LOGIN = 1641;
    static constexpr int32_t TEXT_AGO = 782;
    static constexpr int32_t TEXT_NOW = 783;
    static constexpr const char* POST_BADGE = "guild_icon_post_";

    explicit GuildRankItem2(std::shared_ptr<Socket::rankCmd::SCMD1301Node> record);
    std::string className() const override { return "GuildRankItem2"; }

    // "Last login" and how long ago, or "now" for a moment not yet past.
    static std::string gettimeStr(int32_t lastLogin);
    // The post badge of posts 5, 4 and 3 ("" for others).
    static std::string postBadge(int32_t post);

protected:
    void onInitView() override;
    void fill() override;
};

class GuildRankItem3 : public GuildRankItem<Socket::rankCmd::SCMD1302Node> {
public:
    static constexpr const char* LAYOUT = "guild/guild_overallrank.ui";
    static constexpr int32_t TEXT_CAPTION = 1352;
    static constexpr int32_t TEXT_EXPLORED = 593;

    explicit GuildRankItem3(std::shared_ptr<Socket::rankCmd::SCMD1302Node> record);
    std::string className() const override { return "GuildRankItem3"; }

    // A touch that ends on the row, unless it dragged the list, shows the player's heroes.
    void seeInfo();

protected:
    void onInitView() override;
    void fill() override;

private:
    runtime::Subscription mTouch;
};

}  // namespace Module::Guild::view
