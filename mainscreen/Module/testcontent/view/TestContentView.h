#pragma once
// The two developer sample content pages: the smallest working example of a
// pooled page in the content area (content type -100, tabs -1 and 1).
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::testcontent::view {

class TestContentView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = -1;
    static constexpr const char* LAYOUT = "testContent.ui";

    TestContentView();

    std::string className() const override { return "TestContentView"; }
};

class TestContentView2 : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 1;
    static constexpr int32_t CONTENT_TYPE = -100;
    static constexpr int32_t WELCOME_TEXT = 294;
    static constexpr const char* WELCOME = "_M_txt_welcome";
    static constexpr const char* BACKGROUND = "_M_cvs_bg";
    static constexpr const char* COUNT_BUTTON = "_T_btn_t";
    static constexpr const char* CLEAR_BUTTON = "_L_btn_l";

    TestContentView2();

    // Set the count of tab 1 of the sample type: 99, or cleared.
    void logout();
    void lClick();

    std::string className() const override { return "TestContentView2"; }

protected:
    void onInitView() override;
};

}  // namespace Module::testcontent::view
