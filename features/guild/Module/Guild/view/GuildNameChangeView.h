#pragma once
// The rename pop-up: a new guild name for a price in diamonds, confirmed
// through the spend tip; with too few diamonds an alert offers the recharge page.
#include <cstdint>
#include <memory>
#include <string>

#include "features/guild/Module/Guild/view/GuildViewKit.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::uiComponents {
class CloseEvent;
}
namespace engine::display {
class Image;
}

namespace Module::Guild::view {

class GuildNameChangeView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 1121;
    static constexpr int32_t STYLE = 2;
    static constexpr const char* LAYOUT = "guild/guild_changename.ui";
    static constexpr int32_t NAME_MAX_CHARS = 10;
    static constexpr int32_t SYS_PRICE = 193;
    // The price's currency in the spend tip: diamonds.
    static constexpr int32_t CURRENCY = 3;
    static constexpr int32_t TEXT_PROMPT = 1868;
    static constexpr int32_t TEXT_EMPTY = 1869;
    static constexpr int32_t TEXT_SAME = 1871;
    static constexpr int32_t TEXT_LOW_BALANCE = 1138;
    static constexpr int32_t TEXT_TO_CHARGE = 1139;
    static constexpr int32_t TEXT_NOT_NOW = 1140;
    static constexpr int32_t CONTENT_CHARGE = 5;

    // The arguments are not used: the pop-up is always style 2 at the default size.
    explicit GuildNameChangeView(int32_t style = 0, int32_t width = 0, int32_t height = 0);
    ~GuildNameChangeView() override;
    std::string className() const override { return "GuildNameChangeView"; }

    void setIsPop(bool value) override;
    void dispose() override;

    void ensureHandler();
    void tipHide(const std::string& button);
    void GoCharge(::common::uiComponents::CloseEvent* event);

    const PromptField& nameField() const { return _txtInput; }
    const std::string& newName() const { return mNewName; }

protected:
    void onInitView() override;

private:
    void resetField();
    static int32_t price();

    std::shared_ptr<engine::display::Image> _mask;
    PromptField _txtInput;
    std::string mNewName;
};

}  // namespace Module::Guild::view
