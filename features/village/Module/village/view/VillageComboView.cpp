/*
 * Switches one page between a list of combos and the levels of a chosen one by toggling the
 * visibility of three children that are built once. A selected row goes through clickCard, which
 * stores the combo id, fills the level list from it and then changes the mode. A touch that ends
 * on the top row leads back through showBig. The rows are taken from VillageMgr whenever a list is
 * filled.
 */
#include "features/village/Module/village/view/VillageComboView.h"

#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/VillageComboBItem.h"
#include "features/village/Module/village/view/VillageComboBList.h"
#include "features/village/Module/village/view/VillageComboSList.h"
#include "features/village/Module/village/vo/VillageBuildComboVo.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::village::view {

using manager::VillageMgr;

VillageComboView::VillageComboView() {
    _showType = LIST_MODE;
    // The two row layouts are loaded one after the other before the page sets its own, so they are
    // there when onInitView creates the rows.
    loadClass({BIG_LAYOUT}, runtime::Delegate<>(mCalls.bind([this] {
                  loadClass({SMALL_LAYOUT}, runtime::Delegate<>(mCalls.bind([this] { setUiRPath(LAYOUT); })));
              })));
}

VillageComboView::~VillageComboView() = default;

void VillageComboView::onInitView() {
    _listB = std::make_shared<VillageComboBList>();
    _listS = std::make_shared<VillageComboSList>();
    _sItem = std::make_shared<VillageComboBItem>();
    skin()->addChild(_sItem);
    skin()->addChild(_listB);
    skin()->addChild(_listS);
    // The top row takes the same place as the first list, which works because setShowType never
    // shows both. The level list starts LEVELS_BELOW further down: with the anchor at y 50 it
    // stands at y 150.
    if (auto* anchor = find<engine::display::DisplayObject>("list_big")) {
        _listB->setX(anchor->x());
        _listB->setY(anchor->y());
        _sItem->setX(anchor->x());
        _sItem->setY(anchor->y());
        _listS->setX(anchor->x());
        _listS->setY(anchor->y() + LEVELS_BELOW);
    }
    mCalls += _sItem->addEventListener(engine::events::TouchEvent::TOUCH,
                                       engine::events::EventListener(this, &VillageComboView::showBig));
    mCalls += _listB->addEventListener(
        ::common::uiComponents::LMList::LMList::SELECT,
        engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            if (auto combo = VillageComboBList::comboOf(data)) clickCard(combo);
        }));
    _bg = find<::common::uiComponents::BitmapEx>("_N_mainbg");
    setShowType(LIST_MODE);
    updateInfo();
}

void VillageComboView::updateInfo() {
    if (!skin()) return;
    fillOnce(*this, _bg, BG, mBgShown);
    UpdateBList();
}

void VillageComboView::UpdateBList() {
    if (!_listB) return;
    auto rows = std::make_shared<runtime::Array>();
    // The first level stands for its whole combo, since the row needs only the title and the id
    // from it; a combo without levels gets no row.
    for (const auto& family : VillageMgr::getInstance()->getComboArrArr())
        if (!family.empty()) rows->push_back(mBoxes.of(family.front()));
    _listB->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(rows));
}

void VillageComboView::setShowType(int32_t value) {
    _showType = value;
    const bool list = value == LIST_MODE;
    if (_listB) _listB->setVisible(list);
    if (_listS) _listS->setVisible(!list);
    if (_sItem) _sItem->setVisible(!list);
}

void VillageComboView::clickCard(const std::shared_ptr<vo::VillageBuildComboVo>& vo) {
    if (!vo) return;
    // The id has to be set before UpdateSList, which reads it; the level list is filled while
    // still hidden and shown afterwards.
    _curComboID = vo->id;
    UpdateSList();
    setShowType(LEVEL_MODE);
}

void VillageComboView::UpdateSList() {
    if (!_listS || !_sItem) return;
    const auto* levels = VillageMgr::getInstance()->getComboArrByID(_curComboID);
    auto rows = std::make_shared<runtime::Array>();
    // An unknown id gives an empty level list and leaves the top row as it was.
    if (levels) {
        if (!levels->empty()) _sItem->setInfo(levels->front());
        for (const auto& level : *levels) rows->push_back(mBoxes.of(level));
    }
    _listS->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(rows));
}

void VillageComboView::showBig(engine::events::Event* event) {
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    // Only the end of a touch counts, so pressing or moving on the top row does not yet change the
    // mode.
    if (touchEvent && touchEvent->getTouch(this, engine::events::TouchPhase::ENDED)) setShowType(LIST_MODE);
}

}  // namespace Module::village::view
