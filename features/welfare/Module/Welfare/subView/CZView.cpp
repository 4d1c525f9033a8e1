/*
 * Updates the list only once the skin exists, but reports completion and calls the SDK either way.
 */
#include "features/welfare/Module/Welfare/subView/CZView.h"

#include "login/GameBase/platform/PlatformSDK.h"

namespace Module::Welfare::subView {

void CZView::dataBuilder() {
    if (skin()) updateList();
    onDataCompleted();
    GameBase::platform::PlatformSDK::getInstance().spicialCall(SHOW_BINDING_VIEW);
}

}  // namespace Module::Welfare::subView
