#pragma once
// Partial: the call-for-help pop-up opens empty; its message field, cool-down line and sending come later.
// The call-for-help pop-up: a short message asking the guild for heroes.
#include <cstdint>
#include <string>

#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Module::Guild::view {

class GuildHJYB : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 1116;
    static constexpr int32_t STYLE = 2;
    static constexpr const char* LAYOUT = "guild/guild_callforhelp.ui";

    explicit GuildHJYB(int32_t = 0, int32_t = 0, int32_t = 0) : PopContainer(STYLE, 0, 0) {
        setStyle(STYLE);
        setKey(KEY);
        GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(
            GameBase::WindowMgr::model::PopKey::MAINVIEW, KEY);
        setUiRPath(LAYOUT);
    }
    std::string className() const override { return "GuildHJYB"; }
};

}  // namespace Module::Guild::view
