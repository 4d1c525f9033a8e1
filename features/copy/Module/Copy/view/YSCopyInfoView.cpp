#include "features/copy/Module/Copy/view/YSCopyInfoView.h"

#include "features/copy/Module/Copy/Entry/model/CopyVo.h"

namespace Module::Copy::view {

YSCopyInfoView::YSCopyInfoView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

YSCopyInfoView::~YSCopyInfoView() = default;

}  // namespace Module::Copy::view
