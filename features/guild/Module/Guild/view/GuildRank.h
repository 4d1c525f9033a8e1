#pragma once
// The guild members page (tab 130): the guild's members with an action menu
// for a member of a lower post (remove, or change the post) when the player's
// post is above 3, or the open applications with accept-all and reject-all. A
// member row without the menu shows that member's heroes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::display {
class Sprite;
}
namespace Socket::rankCmd {
class SCMD1301Node;
}
namespace GameBase::chat::view {
class ChatList;
}

namespace Module::Guild::view {

class BtnListMenu;
class GuildRankList2;

class GuildRank : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 130;
    static constexpr const char* LAYOUT = "guild/guild_rank.ui";
    static constexpr int32_t MEMBERS = 1;
    static constexpr int32_t APPLICATIONS = 2;
    static constexpr int32_t TEXT_CAPTION = 1361;
    static constexpr int32_t TEXT_MEMBERS = 591;
    static constexpr int32_t TEXT_REMOVE = 588;
    static constexpr int32_t TEXT_POST_1 = 1731;
    static constexpr int32_t TEXT_POST_2 = 1732;
    static constexpr int32_t TEXT_CONFIRM_REMOVE = 589;
    static constexpr int32_t TEXT_CONFIRM_POST_1 = 1746;
    static constexpr int32_t TEXT_CONFIRM_POST_2 = 1747;
    // Posts above this may act on members of a lower post.
    static constexpr int32_t ACTING_POST = 3;
    static constexpr double ARMING_MS = 50;
    static constexpr int32_t ALERT_WIDTH = 370;
    static constexpr int32_t ALERT_HEIGHT = 200;

    GuildRank();
    ~GuildRank() override;
    std::string className() const override { return "GuildRank"; }

    void onActive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    void manageHandler();
    void sqshHandler();
    void btnAgreeAllTouchHandler();
    void btnRejectAllTouchHandler();
    void onItemSelectedHandler(const runtime::Value& data);
    void onSelectedMenu(int32_t index);
    void rankListChange();
    void updateApplyList();
    void showApplyNew();
    void showListMenu(int32_t x, int32_t y);
    // A touch on the page ended at (x, y) of the page.
    void pageTouched(double x, double y);

    int32_t type() const { return _type; }
    const std::shared_ptr<GuildRankList2>& memberList() const { return _guildRankList2; }
    const std::shared_ptr<GameBase::chat::view::ChatList>& applyList() const { return _itemList; }
    const std::shared_ptr<BtnListMenu>& listMenu() const { return _listMenu; }
    const std::shared_ptr<Socket::rankCmd::SCMD1301Node>& selected() const { return selectVo; }
    bool menuShown() const;

protected:
    void onInitView() override;

private:
    void showRankOrApply();
    void closeMenu();
    void setRemove();
    void listen();
    void confirm(int32_t text, std::function<void(int32_t account)> action);

    int32_t _type = MEMBERS;
    std::shared_ptr<GuildRankList2> _guildRankList2;
    std::shared_ptr<GameBase::chat::view::ChatList> _itemList;
    std::vector<int32_t> _selectList;
    std::shared_ptr<BtnListMenu> _listMenu;
    std::shared_ptr<Socket::rankCmd::SCMD1301Node> selectVo;
    bool _remove = false;
    uint32_t _timer = 0;
    std::shared_ptr<engine::display::Sprite> _itemContainer2;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Guild::view
