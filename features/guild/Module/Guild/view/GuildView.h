#pragma once
// The main guild page: the guild's name, emblem, leader, members, rank, honour,
// exploration and notice, with the buttons to the help pages, the guild battle,
// the guild boss and leaving. Posts above 3 edit the notice and rename the guild.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace textinput::controls {
class TextInput;
}

namespace Module::Guild::view {

class GuildView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 1100;
    static constexpr const char* LAYOUT = "guild/guild_main.ui";
    static constexpr const char* FONT = "Verdana";
    static constexpr int32_t NOTICE_MAX_CHARS = 15;
    static constexpr double NOTICE_FONT_SIZE = 30;
    static constexpr uint32_t NOTICE_COLOR = 0xFFCD00;
    static constexpr double NOTICE_Y_SHIFT = 8;
    // Posts above this one edit the notice and rename the guild.
    static constexpr int32_t EDITING_POST = 3;
    static constexpr int32_t TEXT_EMPTY_NOTICE = 1748;
    static constexpr int32_t TEXT_NOTICE_SAME = 1751;
    static constexpr int32_t TEXT_NOTICE_EMPTY = 1752;
    static constexpr int32_t TEXT_LEAVE = 594;
    static constexpr int32_t TEXT_NO_GUILD = 1729;
    // Content areas the buttons open: the guild battle and the guild boss.
    static constexpr int32_t CONTENT_BATTLE = 40;
    static constexpr int32_t BATTLE_TAB = 104;
    static constexpr int32_t CONTENT_BOSS = 64;
    static constexpr int32_t BOSS_TAB = 1120;
    // A tap this soon after the page came is the second half of a double tap
    // on the page before (the founding page's button sits where leaving does).
    static constexpr int32_t SETTLE_MS = 600;

    GuildView();
    ~GuildView() override;
    std::string className() const override { return "GuildView"; }

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;
    void dispose() override;

    void updateGuildInfo();
    void toNoticHandler();
    void toChangeNameHandler();
    void _L_btn_hjyb_1TouchHandler();
    void _R_btn_ckyb_1TouchHandler();
    void _B_btn_battleTouchHandler();
    void _B_btn_bossTouchHandler();
    void _B_btn_exit_1TouchHandler();

    const std::shared_ptr<textinput::controls::TextInput>& noticInput() const { return _noticInput; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<textinput::controls::TextInput> _noticInput;
    runtime::Subscription mInfoChange;
    int32_t mShownAtMs = 0;
};

}  // namespace Module::Guild::view
