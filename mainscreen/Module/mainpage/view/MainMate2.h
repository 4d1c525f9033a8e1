#pragma once
// Home page line-up page 2: the companions, in five slots that open with the
// account level, and the button to the companion screen.
#include "mainscreen/Module/mainpage/view/MainMatePage.h"

namespace engine::events {
class TouchEvent;
}

namespace Module::mainpage::view {

class MainMate2 : public MainMatePage {
public:
    static constexpr const char* LAYOUT = "main/main_mate2.ui";
    static constexpr int32_t TEAM = 2;
    static constexpr int32_t MATE_TYPE = 16;
    static constexpr int32_t MATE_CONTENT = 44;
    static constexpr int32_t TITLE_TEXT = 1098;
    static constexpr int32_t UNLOCK_TEXT = 691;

    MainMate2();
    std::string className() const override { return "MainMate2"; }

    void updateInfo() override;
    void openMate(engine::events::TouchEvent* event = nullptr);

protected:
    void initPage() override;
    int32_t selectType(int32_t) const override { return MATE_TYPE; }
};

}  // namespace Module::mainpage::view
