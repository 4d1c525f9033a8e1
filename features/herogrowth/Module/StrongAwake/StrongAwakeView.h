#pragma once
// The hint on how to grow stronger, shown over a lost dungeon's result: the
// leading hero, a random hint and one button per feature that fits the
// player's level. A button closes the result and opens its feature; the tick
// box switches the hint off until the game restarts.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace engine::events {
class TouchEvent;
}

namespace Module::StrongAwake {

namespace vo {
class StrongAwakeBtnVo;
}

class StrongAwakeView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "strongAwake/tip_failing.ui";
    static constexpr const char* BTN_PREFIX = "_N_btn_";
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";
    static constexpr const char* VILLAGE_VIEW_OPEN = "VILLAGE_VIEW_OPEN";
    // The link that leads to the village instead of a content area.
    static constexpr int32_t VILLAGE_LINK = 358;

    StrongAwakeView();
    ~StrongAwakeView() override;
    std::string className() const override { return "StrongAwakeView"; }

    // Fills the hint for the player's level; nothing before the layout is built.
    void updateInfo();
    // Closes the dungeon result the hint sits on (set by the result).
    std::function<void()> closeResult;

    // Button name to the row it shows, for the current fill only.
    const std::map<std::string, std::shared_ptr<vo::StrongAwakeBtnVo>>& dataDic() const { return _dataDic; }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    void _N_btn_TouchHandler(engine::events::TouchEvent* event);
    void notShowHandler();

    std::map<std::string, std::shared_ptr<vo::StrongAwakeBtnVo>> _dataDic;
    std::shared_ptr<common::Consts::ColorTxt> _descColorText;
    engine::text::TextField* _nameTf = nullptr;
};

}  // namespace Module::StrongAwake
