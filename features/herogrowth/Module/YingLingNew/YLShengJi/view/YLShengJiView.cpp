#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"

namespace Module::YingLingNew::YLShengJi::view {

YLShengJiView::YLShengJiView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
}

}  // namespace Module::YingLingNew::YLShengJi::view
