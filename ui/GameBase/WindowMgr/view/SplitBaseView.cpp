/*
 * Stores the new status before dispatching SPLIT_COMPLETED, so a listener that reads splitStatus()
 * already sees it; asking for the status already held announces it again.
 */
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

#include "platform/runtime/lang/Error.h"

namespace GameBase::WindowMgr::view {

void SplitBaseView::splitBorn() {
    if (_splitLock) throw runtime::Error(LOCKED_BORN);
    changeStatusAndCompleted(SPLIT_BORN);
}

void SplitBaseView::splitBack() {
    if (_splitLock) throw runtime::Error(LOCKED_BACK);
    changeStatusAndCompleted(SPLIT_BACK);
}

void SplitBaseView::changeStatusAndCompleted(int32_t status) {
    _splitStatus = status;
    dispatchEventWith(SPLIT_COMPLETED);
}

}  // namespace GameBase::WindowMgr::view
