#pragma once
// Home page line-up page 1: the battle line-up, the captain (position 1) in
// slot 1 and the next four by position in slots 2 to 5.
#include "mainscreen/Module/mainpage/view/MainMatePage.h"

namespace common::uiComponents {
class BitmapEx;
}

namespace Module::mainpage::view {

class MainMate1 : public MainMatePage {
public:
    static constexpr const char* LAYOUT = "main/main_mate1.ui";
    static constexpr int32_t TEAM = 1;
    static constexpr int32_t CAPTAIN_TYPE = 2;
    static constexpr int32_t MEMBER_TYPE = 3;

    MainMate1();
    std::string className() const override { return "MainMate1"; }

    void updateInfo() override;
    void blick(double value, bool show) override;

protected:
    void initPage() override;
    int32_t selectType(int32_t slot) const override { return slot == 1 ? CAPTAIN_TYPE : MEMBER_TYPE; }

private:
    common::uiComponents::BitmapEx* _mateTips = nullptr;
};

}  // namespace Module::mainpage::view
