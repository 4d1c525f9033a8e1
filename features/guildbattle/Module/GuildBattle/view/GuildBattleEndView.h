/*
 * Declares a pop-up that turns the manager's rankings into display rows and hands them to two
 * lists of the same type. The rows are kept as members beside the lists, so they can be read
 * without going through the display. Showing and hiding go through setIsPop, which also switches
 * the subscriptions on and off.
 */
#pragma once
// The guild battle's result window (key 105): the final places of the
// player's guild and of the player and both rankings. It stands above the
// main view or the battle scene, and refreshes on ranking changes while shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::uiComponents {
class BitmapEx;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}

namespace Module::GuildBattle::view {
namespace list {
class GuildBattleEndList;
struct GuildBattleEndRow;
}  // namespace list

class GuildBattleEndView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 105;
    // Second parent window, besides the main view, under which the constructor registers this one
    // as a child.
    static constexpr int32_t SCENE_KEY = 23;
    static constexpr const char* LAYOUT = "guild/guild_battle_result.ui";
    static constexpr const char* BACKGROUND = "Assets/singleTexture/contentbg/23.png";
    // Sent on each opening, after the manager's result flag is set.
    static constexpr const char* MAINPAGE_OPEN_CHANGE = "mainpage_open_change";
    // Marks the row whose id matches the player's guild or account; other rows use OTHER_COLOR.
    static constexpr uint32_t OWN_COLOR = 0x00FF00;
    static constexpr uint32_t OTHER_COLOR = 0xFFFFFF;
    static constexpr int32_t TEXT_TITLE = 1546;
    static constexpr int32_t TEXT_GUILD_TITLE = 1079;
    static constexpr int32_t TEXT_SELF_TITLE = 1541;
    static constexpr int32_t TEXT_CLOSE = 1410;
    static constexpr int32_t TEXT_GUILD_PLACE = 566;
    static constexpr int32_t TEXT_SELF_PLACE = 567;
    // The three LEFT texts enclose a guild's num and point, in that order; TEXT_OUT_TAIL follows
    // the points alone when num is below 1.
    static constexpr int32_t TEXT_LEFT_HEAD = 568;
    static constexpr int32_t TEXT_LEFT_MID = 569;
    static constexpr int32_t TEXT_LEFT_TAIL = 570;
    static constexpr int32_t TEXT_OUT_TAIL = 571;
    static constexpr int32_t TEXT_MEMBER_TAIL = 572;

    GuildBattleEndView();
    ~GuildBattleEndView() override;
    std::string className() const override { return "GuildBattleEndView"; }
    void dispose() override;

    // May be called before the layout is built; the refresh is then left to onInitView.
    void setIsPop(bool value) override;
    void updateInfo();
    void toubtn();

    // The rows the two lists show (guilds, members).
    const std::vector<std::shared_ptr<const list::GuildBattleEndRow>>& guildRows() const { return mGuildRows; }
    const std::vector<std::shared_ptr<const list::GuildBattleEndRow>>& memberRows() const { return mMemberRows; }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();

    common::uiComponents::Scale9Button* _btn = nullptr;
    engine::text::TextField* _txt1 = nullptr;
    engine::text::TextField* _txt2 = nullptr;
    std::shared_ptr<list::GuildBattleEndList> _list1;
    std::shared_ptr<list::GuildBattleEndList> _list2;
    // True while mEvents holds the two ranking subscriptions. addEvent and removeEvent must change
    // both together.
    bool _hasAddEvent = false;
    common::uiComponents::BitmapEx* _bg = nullptr;
    // Replaced on every updateInfo, so references from guildRows see new contents after a refresh.
    std::vector<std::shared_ptr<const list::GuildBattleEndRow>> mGuildRows;
    std::vector<std::shared_ptr<const list::GuildBattleEndRow>> mMemberRows;
    // Listeners here hold a plain pointer to the view, so they must be cleared before it goes.
    runtime::Subscriptions mEvents;
};

}  // namespace Module::GuildBattle::view
