#pragma once
// The older album's bonus-kind menu: five entries, each raising
// "tuJianSelectType" with its kind (0 to 4).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Module::tujian::view {

class TuJianMenu : public GameBase::WindowMgr::view::BaseView {
public:
    static constexpr const char* LAYOUT = "tujian/choose.ui";
    static constexpr const char* ENTRY = "_N_btn_panelchoose_";
    static constexpr int32_t ENTRIES = 5;

    TuJianMenu();
    ~TuJianMenu() override;
    std::string className() const override { return "TuJianMenu"; }
    void dispose() override;

    // The kind of an entry's name ("_N_btn_panelchoose_1" is 0), -1 for any other name.
    static int32_t kindOf(const std::string& name);
    static void choose(const std::string& name);

protected:
    void onInitView() override;

private:
    runtime::Subscriptions mTouches;
};

}  // namespace Module::tujian::view
