/*
 * Wires the rules panel's close element to a bus event, so the panel does not hide itself but
 * leaves that to the listener.
 */
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceInfoView.h"

#include "display/events/Tap.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/XMLEventDefine.h"

namespace Module::YingLingNew::YLAdvance::View {

YLAdvanceInfoView::YLAdvanceInfoView() { setUiRPath(LAYOUT); }

YLAdvanceInfoView::~YLAdvanceInfoView() = default;

void YLAdvanceInfoView::onInitView() {
    if (auto* close = find<engine::display::DisplayObject>("_close"))
        mTouches += engine::events::onTap(*close, [] {
            ::common::Events::GameDispatcher::sendNotify(::common::Events::XMLEventDefine::AUTO_BATTLE_CLOSE);
        });
}

void YLAdvanceInfoView::dispose() {
    // Ends the tap subscription before the base class takes the view down.
    mTouches.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::YLAdvance::View
