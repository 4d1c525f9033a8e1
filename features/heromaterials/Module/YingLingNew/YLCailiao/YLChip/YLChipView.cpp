/*
 * Fragment page that keeps its list in step with the item store. The list is created once the
 * layout is ready and filled at once; after that, bus events rebuild all the rows through
 * updateList while the page listens.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLChip/YLChipView.h"

#include <vector>

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoItemRules.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLChip/YLChipList.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::YLCailiao::YLChip {

using ::common::Events::GameDispatcher;
using Start::controller::YLCommonEvent;

YLChipView::YLChipView() : YLMaterialPage(KEY) { loadLayouts(YLChipItem::LAYOUT, LAYOUT); }

void YLChipView::onInitView() {
    placeList(std::make_shared<YLChipList>(), LIST_X, LIST_Y);
    updateList();
}

void YLChipView::updateList() {
    // An event or caller can get here before onInitView has placed the list.
    if (!list()) return;
    std::vector<YLChipItem::Row> rows;
    // Only the table rows are passed on, without their counts, since each YLChipItem counts its
    // own fragments when it draws.
    for (const auto& line : YLCailiaoItemRules::chipList()) rows.push_back(line.row);
    YLCailiaoViews::fill(*list(), YLCailiaoViews::boxed(rows), false);
}

void YLChipView::listen(runtime::Subscriptions& bus) {
    auto refresh = [this] { updateList(); };
    bus += GameDispatcher::addNotify(::Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener(refresh));
    bus += GameDispatcher::addNotify(YLCailiaoViews::GUILD_HELP_TIME_END, runtime::Listener(refresh));
    // A successful compose only shows the result here; the rows are rebuilt by the three events
    // above.
    bus += GameDispatcher::addNotify(YLCommonEvent::MERC_STUFF_CP_SUCCESS,
                                     runtime::Listener([] { Manager::YLCailiaoRules::showComposed(); }));
}

}  // namespace Module::YingLingNew::YLCailiao::YLChip
