#pragma once
// The founding page: two kinds of founding (member limit and cost each), five
// emblems (4 and 5 only for the second kind) and the guild's name.
#include <cstdint>
#include <string>

#include "features/guild/Module/Guild/view/GuildViewKit.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::Guild::view {

class GuildCreate : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 1117;
    static constexpr const char* LAYOUT = "guild/guild_create.ui";
    static constexpr int32_t NAME_MAX_CHARS = 7;
    static constexpr int32_t TEXT_PROMPT = 584;
    static constexpr int32_t TEXT_PROMPT_AGAIN = 585;
    static constexpr const char* LOG_NO_NAME = "还没输入公会名";
    // Member limits and costs of the two kinds, and the unit of the first cost.
    static constexpr int32_t SYS_COST_1 = 16;
    static constexpr int32_t SYS_COST_2 = 17;
    static constexpr int32_t SYS_MEMBERS_1 = 57;
    static constexpr int32_t SYS_MEMBERS_2 = 58;
    static constexpr int32_t COST_UNIT = 10000;
    static constexpr int32_t EMBLEMS = 5;
    // Emblems above this one need the second kind.
    static constexpr int32_t PLAIN_EMBLEMS = 3;

    GuildCreate();
    std::string className() const override { return "GuildCreate"; }

    void onActive() override;
    void dispose() override;

    // Kind 1 or 2; choosing the kind already chosen changes nothing.
    void chooseKind(int32_t kind);
    void chooseEmblem(int32_t icon);
    void createHandler();

    int32_t kind() const { return mKind; }
    int32_t icon() const { return _icon; }
    const PromptField& nameField() const { return _txtInput; }

protected:
    void onInitView() override;

private:
    // Kind 1 offers emblems 1 to 3 and picks 1; kind 2 offers all and picks 4.
    void checkSelected();

    PromptField _txtInput;
    int32_t mKind = 1;
    // When the last founding went out: a double tap founds once.
    int32_t mSentAtMs = 0;
    bool mSent = false;
    int32_t _icon = 1;
};

}  // namespace Module::Guild::view
