#pragma once
// One row of the notice list: the notice's title and an open button.
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace GameBase::Login::view {

class EnterNoticeItem : public WindowMgr::view::BaseView {
public:
    static constexpr const char* LAYOUT = "login/login_enterNoticeItem.ui";
    static constexpr int32_t OPEN_TEXT = 1335;

    explicit EnterNoticeItem(runtime::Value record);
    const runtime::Value& data() const { return _data; }

    std::string className() const override { return "EnterNoticeItem"; }

protected:
    void onInitView() override;

private:
    runtime::Value _data;
};

}  // namespace GameBase::Login::view
