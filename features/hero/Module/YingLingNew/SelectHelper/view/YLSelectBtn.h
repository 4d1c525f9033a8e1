#pragma once
// One button of the picker's sort menu; a tap announces its sort code on the bus.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Module::YingLingNew::SelectHelper::view {

class YLSelectBtn : public GameBase::WindowMgr::view::BaseView {
public:
    static constexpr const char* LAYOUT = "yingling/yingling_select_btn.ui";

    explicit YLSelectBtn(int32_t type);
    void setInfo(int32_t type);
    int32_t type() const { return _type; }
    std::string className() const override { return "YLSelectBtn"; }

protected:
    void onInitView() override;

private:
    void onTouchHandler(engine::events::Event* e);

    int32_t _type = 0;
    ::common::uiComponents::Scale9Button* _btn = nullptr;
    runtime::Subscription mTouch;
};

}  // namespace Module::YingLingNew::SelectHelper::view
