#pragma once
// The notice panel: two lines and a confirm button over a dark full-screen mask,
// on the top layer, outside the window stack. It tells why a server cannot be
// entered; the button takes it away, and a later notice shows it again.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class Scale9Button;
}

namespace Module::sysTips::tips {

class SysNotic1 : public GameBase::WindowMgr::view::PopContainer {
    VELMORA_SINGLETON(SysNotic1, Shared, getInstance, Process)
public:
    static constexpr const char* LAYOUT = "welfare/welfare_sys_notic1.ui";
    static constexpr int32_t TEXT_CONFIRM = 723;

    // resetInstance() takes the panel off and disposes it (tests, a full restart).
    void endSingleton();

    SysNotic1();
    ~SysNotic1() override;

    virtual void showNotic(const std::string& text1, const std::string& text2);

    const std::string& firstText() const { return _str1; }
    const std::string& secondText() const { return _str2; }

    std::string className() const override { return "SysNotic1"; }

protected:
    virtual void initLoad();
    virtual void initEventListener();
    virtual void onTouch(engine::events::TouchEvent* event);
    void onInitView() override;

private:
    engine::text::TextField* _txt1 = nullptr;
    engine::text::TextField* _txt2 = nullptr;
    common::uiComponents::Scale9Button* _btn = nullptr;
    std::string _str1;
    std::string _str2;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::sysTips::tips
