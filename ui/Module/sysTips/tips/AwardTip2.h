#pragma once
// Two lines of coloured text on the top layer. The plain form has one confirm
// button; the request form answers a guild member's help request with accept
// or reject (sent through AwardTip2Asks, which the guild answers).
#include <cstdint>
#include <memory>
#include <string>

#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class Image;
}
namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class Scale9Button;
}

namespace Module::sysTips::tips {

class AwardTip2 : public GameBase::WindowMgr::view::ModuleBaseView {
    VELMORA_SINGLETON(AwardTip2, Ref, getInstance, Process)
public:
    // resetInstance() takes the tip off the screen first.
    void endSingleton();
    static constexpr const char* LAYOUT = "welfare/welfare_award_tips2.ui";
    static constexpr int32_t TEXT_CONFIRM = 723;

    AwardTip2();
    ~AwardTip2() override;
    std::string className() const override { return "AwardTip2"; }

    void showTip(const std::string& str1, const std::string& str2, bool special, int32_t accountId);
    bool isOpen() const;
    // The markup of the last tip's lines (0, 1) and the account its buttons answer.
    const std::string& lineText(int index) const { return index == 0 ? _str1 : _str2; }
    int32_t accountId() const { return _accountId; }
    const std::shared_ptr<common::Consts::ColorTxt>& line(int index) const { return index == 0 ? _txt1 : _txt2; }

protected:
    void onInitView() override;

private:
    void drawBg();
    void onTouchHandler();
    void acceptHandler();
    void rejectHandler();
    void answer(int32_t value);
    void close();

    std::string _str1;
    std::string _str2;
    bool _ispecial = false;
    int32_t _accountId = 0;
    std::shared_ptr<common::Consts::ColorTxt> _txt1;
    std::shared_ptr<common::Consts::ColorTxt> _txt2;
    common::uiComponents::Scale9Button* _acceptBtn = nullptr;
    common::uiComponents::Scale9Button* _rejectBtn = nullptr;
    common::uiComponents::Scale9Button* _ensureBtn = nullptr;
    std::shared_ptr<engine::display::Image> _img;
};

}  // namespace Module::sysTips::tips
