#pragma once
// The guild battle's rules page (tab 103 of content 39): six lines of rules
// and a button to the information page.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class Scale9Button;
}

namespace Module::GuildBattle::view {

class GuildBattleEnterView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 103;
    static constexpr const char* LAYOUT = "guild/guild_fight.ui";
    static constexpr int32_t TEXT_FIRST_RULE = 1547;
    static constexpr int32_t RULE_LINES = 6;
    static constexpr int32_t TEXT_BUTTON = 1553;
    static constexpr const char* INFO_CONTENT_EVENT = "evt_show_content_40";
    static constexpr int32_t INFO_KEY = 104;

    GuildBattleEnterView();
    std::string className() const override { return "GuildBattleEnterView"; }
    void toubtn();

protected:
    void onInitView() override;

private:
    common::uiComponents::Scale9Button* _btn = nullptr;
    // Declared, never bound nor read.
    [[maybe_unused]] engine::text::TextField* _txt = nullptr;
};

}  // namespace Module::GuildBattle::view
