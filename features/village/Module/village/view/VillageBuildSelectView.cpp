/*
 * Runs the window for choosing a new building. Once the layout is in place, onInitView puts the
 * list into it, fills header and rows and opens the window. While open, the village's change event
 * refreshes only the header; the rows are rebuilt on opening. The request to build is made by the
 * row itself, not here.
 */
#include "features/village/Module/village/view/VillageBuildSelectView.h"

#include <algorithm>

#include "display/text/TextField.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/view/VillageBuildSelectList.h"
#include "features/village/Module/village/vo/VillageBuildCfg.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::village::view {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using manager::VillageMgr;

VillageBuildSelectView::VillageBuildSelectView(int32_t, int32_t, int32_t) : PopContainer(1, 0, 0) {
    setKey(PopKey::VILLAGE_CHOOSE_BUILD);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW,
                                                                              PopKey::VILLAGE_CHOOSE_BUILD);
    loadClass({CLASS_LAYOUT}, runtime::Delegate<>(mCalls.bind([this] { setUiRPath(LAYOUT); })));
}

VillageBuildSelectView::~VillageBuildSelectView() = default;

// Equal types give 1 in both directions. The caller tests only for a result below 0, so neither
// counts as smaller, which keeps the ordering valid for the sort.
int32_t VillageBuildSelectView::sortBuilding(const vo::VillageBuildCfg& a, const vo::VillageBuildCfg& b) {
    auto& mgr = *VillageMgr::getInstance();
    const bool openA = mgr.getBuildNumByType(a.type) < a.max_num;
    const bool openB = mgr.getBuildNumByType(b.type) < b.max_num;
    // Openness outweighs type: type 5 with 0 of 1 standing comes before type 3 with 2 of 2.
    if (openA != openB) return openA ? -1 : 1;
    return a.type < b.type ? -1 : 1;
}

void VillageBuildSelectView::onInitView() {
    _list = std::make_shared<VillageBuildSelectList>();
    // The list takes the place of the layout's placeholder; without one it is added straight to
    // the skin.
    if (auto* placeholder = find<engine::display::DisplayObject>("lv0_list"))
        replaceElement(_list, placeholder);
    else
        skin()->addChild(_list);
    _wood = find<engine::text::TextField>("_N_label_info2");
    _land = find<engine::text::TextField>("_N_label_buildnum");
    _main_lv = find<engine::text::TextField>("_N_label_govlv");
    _listBg = find<::common::uiComponents::BitmapEx>("_N_canvas_listtab");
    bindTouchEvent("_N_btn_close", [this] { close(); });
    updateInfo();
    updateList();
    drawBg();
    setIsPop(true);
}

void VillageBuildSelectView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Before the layout is ready there is nothing to fill; onInitView repeats the opening at its
    // end.
    if (!skin()) return;
    if (!value) return removeEvent();
    addEvent();
    updateInfo();
    // Counts against the limits may have changed while the window was closed, and they affect both
    // the labels and the order.
    updateList();
}

void VillageBuildSelectView::addEvent() {
    // Keeps repeated openings, including the one from onInitView, from adding a second listener.
    mEvents.clear();
    mEvents += GameDispatcher::addNotify(vo::VillageInstance::DUN_INFO_CHANGE,
                                         runtime::Listener([this](::common::Events::ParamEvent*) { updateInfo(); }));
}

void VillageBuildSelectView::removeEvent() { mEvents.clear(); }

void VillageBuildSelectView::drawBg() { drawBackdrop(_img, skin().get(), BACKDROP); }

void VillageBuildSelectView::updateInfo() {
    if (!skin()) return;
    fillOnce(*this, _listBg, LIST_BG, mListBgShown);
    auto& mgr = *VillageMgr::getInstance();
    putText(_wood, std::to_string(Module::Economy::EconomyManager::getInstance().economy().build_wood));
    const auto count = static_cast<int32_t>(mgr.getBuildings().size());
    const int32_t land = mgr.getLand();
    // Green means there is room left: 7 of 8 is green, 8 of 8 is red.
    putText(_land, std::to_string(count) + "/" + std::to_string(land), count < land ? GREEN : RED);
    putText(_main_lv, std::to_string(mgr.getMainLv()));
}

void VillageBuildSelectView::updateList() {
    if (!_list) return;
    auto kinds = VillageMgr::getInstance()->getFirstBuilds();
    // Null entries must go before sorting, because the comparison dereferences both sides. This
    // works on a local copy of the list.
    std::erase(kinds, nullptr);
    // The stable sort keeps kinds that compare as equal in the manager's order.
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return sortBuilding(*a, *b) < 0; });
    auto rows = std::make_shared<runtime::Array>();
    for (const auto& cfg : kinds) rows->emplace_back(cfg);
    _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(rows));
}

void VillageBuildSelectView::close() { setIsPop(false); }

}  // namespace Module::village::view
