// The settings side of the fuzz entry typed_fields (tests/fuzz/MessageEntry.cpp,
// which may name no feature): the bug report window as its controller opens it,
// its fields and its send button.
#include <vector>

#include "features/settings/Module/setting/controller/SettingViewCtrl.h"
#include "features/settings/Module/setting/view/BugReportView.h"

namespace fuzz::features {

void openBugReport();
// The report, phone and QQ fields once the window is built; none before.
std::vector<textinput::controls::TextInput*> bugReportFields();
void sendBugReport();

namespace {

Module::setting::view::BugReportView* window() {
    const auto& view = Module::setting::controller::SettingViewCtrl::getInstance()->bugView();
    return view.get();
}

}  // namespace

void openBugReport() { Module::setting::controller::SettingViewCtrl::getInstance()->showBugReportView(); }

std::vector<textinput::controls::TextInput*> bugReportFields() {
    auto* view = window();
    if (!view || !view->contentField()) return {};
    return {view->contentField(), view->telField(), view->qqField()};
}

void sendBugReport() {
    if (auto* view = window()) view->_N_btn_fsTouchHandler();
}

}  // namespace fuzz::features
