#pragma once
// One hero of a reward row: cost, star frame, head picture, rank badge and
// career mark of the hero's table record. A tap opens the hero's details.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace GameBase::MinorFight::view::ui {

class MercIcon : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "common/commonMerc.ui";
    static constexpr const char* SKIN_NAME = "commonMercSkin";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t SIZE = 98;

    MercIcon();

    // The entry {id, num}; a null one is kept without drawing.
    void setMerc(const runtime::Value& entry);
    const runtime::Value& merc() const { return _mercObject; }

    void commonMercSkinTouchHandler();
    std::string className() const override { return "MercIcon"; }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    void draw();

    runtime::Value _mercObject = runtime::Value::null();
};

}  // namespace GameBase::MinorFight::view::ui
