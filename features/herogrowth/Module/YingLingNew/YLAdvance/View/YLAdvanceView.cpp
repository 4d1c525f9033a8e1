#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceView.h"

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/controller/YLAdvanceCtrl.h"
#include "net/Socket/yinglingCmd/SCMD1557.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::YLAdvance::View {

using ::common::Events::GameDispatcher;
using Start::controller::YLCommonEvent;

YLAdvanceView::YLAdvanceView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
}

YLAdvanceView::~YLAdvanceView() = default;

std::string YLAdvanceView::resultText(const Socket::yinglingCmd::SCMD1557& result) {
    return "进阶成功!实际提升" + std::to_string(result.a_times->value) + "次," + "花费" +
           std::to_string(result.b_cost) + "钻石";
}

void YLAdvanceView::onActive() {
    ContentView::onActive();
    controller::YLAdvanceCtrl::getInstance()->reqCost();
}

void YLAdvanceView::OnGetFromPool() {
    mBus.clear();
    // The rolls and the prices are drawn by the page's own work; until then they only arrive.
    mBus += GameDispatcher::addNotify(YLCommonEvent::MERC_SHOW_ADVANCE_RUN, runtime::Listener([] {}));
    mBus += GameDispatcher::addNotify(YLCommonEvent::MERC_ADVANCE_COST_CHANGE, runtime::Listener([] {}));
    ContentView::OnGetFromPool();
}

void YLAdvanceView::OnPutIntoPool() {
    mBus.clear();
    ContentView::OnPutIntoPool();
}

void YLAdvanceView::dispose() {
    mBus.clear();
    ContentView::dispose();
}

}  // namespace Module::YingLingNew::YLAdvance::View
