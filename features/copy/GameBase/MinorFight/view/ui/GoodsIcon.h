#pragma once
// One item of a reward row: picture, quality frame and count. A tap opens the
// item's comparison window.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace GameBase::MinorFight::view::ui {

class GoodsIcon : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "common/commonGoods.ui";
    static constexpr const char* SKIN_NAME = "commonGoodsSkin";
    static constexpr const char* SHOW_COMPARE = "only_show_ui_equip_compare";
    static constexpr int32_t SIZE = 98;

    GoodsIcon();

    void setGoodsInfo(const runtime::Value& entry);
    const runtime::Value& goodsInfo() const { return _goodsInfo; }

    void commonGoodsSkinTouchHandler();
    std::string className() const override { return "GoodsIcon"; }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    void draw();

    runtime::Value _goodsInfo = runtime::Value::null();
};

}  // namespace GameBase::MinorFight::view::ui
