#pragma once
// One notice row: title, description, time text, icon, the corner tag and the
// activity's red-dot count. A tap opens what the notice names: the window of
// key 40 directly, the content area holding its window key, its web address
// (http and https only), or its tip text.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Welfare::module {
class WelfareNoticeVo;
}

namespace Module::Welfare::components {

class GGCellRender : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "welfare/welfare_content_item.ui";
    static constexpr const char* PICTURE_FOLDER = "Assets/GoodsIcon/welfare/";
    static constexpr int32_t TEXT_TIME_CAPTION = 1563;
    static constexpr int32_t TEXT_INFO_CAPTION = 1564;
    // The window key opened directly rather than through its content area.
    static constexpr int32_t LOGIN_REWARDS_KEY = 40;

    GGCellRender();
    ~GGCellRender() override;
    std::string className() const override { return "GGCellRender"; }

    static std::string picturePath(int32_t number) { return PICTURE_FOLDER + std::to_string(number) + ".png"; }

    void setCellInfo(const runtime::Value& value);
    void updateView(std::shared_ptr<module::WelfareNoticeVo> notice);
    const std::shared_ptr<module::WelfareNoticeVo>& info() const { return _info; }
    // What a tap on the row does (the tap that ended a list drag does nothing).
    void tap();

protected:
    void onInitView() override;

private:
    std::shared_ptr<module::WelfareNoticeVo> _info;
    runtime::Subscription mTouch;
};

}  // namespace Module::Welfare::components
