#pragma once
// One row of the friends list (layout "friend/lianxiren_list.ui"): head picture,
// name, level, the figure beside its caption, and the give and receive stamina
// buttons. A button tap is the button's only: it never counts as a row tap, and
// the button keeps its state until the server confirms.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::friend_::view {

class LianXiRenCellRender : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "friend/lianxiren_list.ui";
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";
    static constexpr const char* FONT = "Verdana";
    static constexpr const char* GIVE_BUTTON = "_L_btn_zengsong";
    static constexpr const char* TAKE_BUTTON = "_L_btn_lingqu";
    static constexpr int32_t TEXT_QUEUE = 1389;
    static constexpr int32_t TEXT_GIVE = 1390;
    static constexpr int32_t TEXT_TAKE = 1391;
    // setTiLiState's button types.
    static constexpr int32_t GIVE = 1;
    static constexpr int32_t TAKE = 2;

    LianXiRenCellRender();
    ~LianXiRenCellRender() override;
    std::string className() const override { return "LianXiRenCellRender"; }

    const runtime::Value& data() const { return _data; }
    void setData(const runtime::Value& value);
    void updateView();
    // Enables the selected button exactly when `state` is 1.
    void setTiLiState(int32_t type, int32_t state);
    bool buttonEnabled(int32_t type) const;
    void addEvent();
    void delEvent();
    void dispose() override;

protected:
    void onInitView() override;

private:
    void onButton(int32_t type, engine::events::TouchEvent& event);

    runtime::Value _data = runtime::Value::null();
    runtime::Subscriptions mButtons;
};

}  // namespace Module::friend_::view
