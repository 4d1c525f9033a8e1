/*
 * Declares a grid cell that keeps the last record given to it, so its labels can be filled
 * whenever its layout is built.
 */
#pragma once
// One cell of the server grid: the server's name and its load word.
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace GameBase::Login::view {

class LoginCellRender : public WindowMgr::view::BaseView {
public:
    static constexpr const char* LAYOUT = "login/login_xflist.ui";
    static constexpr const char* NAME_LABEL = "_N_label_fwqnametext1";
    static constexpr const char* STATE_LABEL = "_N_label_fwqzttext1";
    static constexpr const char* NAME_FONT = "Verdana";

    LoginCellRender();

    const runtime::Value& data() const { return _data; }
    void setData(const runtime::Value& record);
    // Writes nothing while the record is null or the skin is not built.
    void setValue();
    void dispose() override;

    std::string className() const override { return "LoginCellRender"; }

protected:
    void onInitView() override;

private:
    // Null until the first setData, which setValue takes as nothing to show.
    runtime::Value _data = runtime::Value::null();
};

}  // namespace GameBase::Login::view
