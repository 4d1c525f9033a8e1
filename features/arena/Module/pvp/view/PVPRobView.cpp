/*
 * Shows PVPManager's rob targets and fight reports as scrolling lists in two panels. Both panels
 * work the same way: updateList makes the list if needed, boxes the model's entries into a new row
 * array and hands the list a fresh data provider. It runs once on construction and again on each
 * change event. The panels listen for those events only between OnGetFromPool and OnPutIntoPool,
 * so a pooled panel is not rebuilt in the background.
 */
#include "features/arena/Module/pvp/view/PVPRobView.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/arena/Module/pvp/model/PVPEvent.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "features/arena/Module/pvp/view/PVPReportList.h"
#include "features/arena/Module/pvp/view/PVPReportView.h"
#include "features/arena/Module/pvp/view/PVPRobList.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"

namespace Module::pvp::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::LMList::LMDataProvider;
using Config::LanguageConfig;
using model::PVPManager;

namespace {

// Takes the caller's pointer by reference and fills it on the first call; later calls return at
// once, so updateList can call it each time without adding a second list to the panel.
template <class List>
void placeList(std::shared_ptr<List>& list, engine::display::DisplayObjectContainer& panel) {
    if (list) return;
    list = std::make_shared<List>();
    list->setX(PVPRobView::LIST_X);
    list->setY(PVPRobView::LIST_Y);
    panel.addChild(list);
}

}  // namespace

PVPRobView::PVPRobView() { updateList(); }

// The listener captures a bare this, so the subscription must end no later than the object.
PVPRobView::~PVPRobView() { mChange.cancel(); }

void PVPRobView::updateList() {
    const auto& info = PVPManager::getInstance()->robInfo();
    // Until rob info is there no list is made, so _itemList and list() can be null and their users
    // have to test for it.
    if (!info) return;
    placeList(_itemList, *this);
    auto rows = std::make_shared<runtime::Array>();
    rows->reserve(info->c_roberList.size());
    for (const auto& target : info->c_roberList) rows->push_back(PVPRobList::box(target));
    _itemList->setDataProvider(std::make_shared<LMDataProvider>(rows));
}

void PVPRobView::OnGetFromPool() {
    mChange = GameDispatcher::addNotify(model::PVPEvent::ROB_INFO_CHANGE, runtime::Listener([this] { updateList(); }));
    if (_itemList) _itemList->AddListener();
}

void PVPRobView::OnPutIntoPool() {
    mChange.cancel();
    if (_itemList) _itemList->RemoveListener();
}

void PVPRobView::dispose() {
    mChange.cancel();
    // The move empties the member before the list is disposed, so a second dispose finds nothing
    // left to do.
    if (auto list = std::move(_itemList)) list->dispose();
    BaseView::dispose();
}

PVPReportView::PVPReportView() { updateList(); }

PVPReportView::~PVPReportView() { mChange.cancel(); }

// Rebuilds the rows even when the value is the same as before.
void PVPReportView::setType(int32_t value) {
    _type = value;
    updateList();
}

void PVPReportView::updateList() {
    // Unlike the rob panel, this one makes its list even when there are no rows for it.
    placeList(_itemList, *this);
    auto rows = std::make_shared<runtime::Array>();
    for (const auto& report : PVPManager::getInstance()->getReportListByType(_type))
        rows->push_back(PVPReportList::box(report));
    _itemList->setDataProvider(std::make_shared<LMDataProvider>(rows));
    // A tab without reports would look unfinished: it says there are none.
    if (rows->empty() && !_emptyNote) {
        // Made the first time the rows are empty and kept from then on; later updates only switch
        // its visibility.
        _emptyNote = std::make_shared<engine::text::TextField>(
            NOTE_WIDTH, NOTE_HEIGHT, LanguageConfig::Get(TEXT_NONE) + LanguageConfig::Get(TEXT_REPORTS),
            ::common::uiComponents::manager::CreatePanel::BITMAP_FONT, NOTE_SIZE, NOTE_COLOR);
        _emptyNote->setX(PVPRobView::LIST_X);
        _emptyNote->setY(PVPRobView::LIST_Y + NOTE_Y);
        _emptyNote->setTouchable(false);
        addChild(_emptyNote);
    }
    // With 0 rows the note shows, with 3 rows it is hidden; if it was never needed there is
    // nothing to switch.
    if (_emptyNote) _emptyNote->setVisible(rows->empty());
}

void PVPReportView::OnGetFromPool() {
    mChange =
        GameDispatcher::addNotify(model::PVPEvent::REPORT_LIST_CHANGE, runtime::Listener([this] { updateList(); }));
    if (_itemList) _itemList->AddListener();
    ContentView::OnGetFromPool();
}

void PVPReportView::OnPutIntoPool() {
    mChange.cancel();
    if (_itemList) _itemList->RemoveListener();
    ContentView::OnPutIntoPool();
}

void PVPReportView::dispose() {
    mChange.cancel();
    // Same hand-over as in PVPRobView::dispose: the member is already null while the list is
    // disposed.
    if (auto list = std::move(_itemList)) list->dispose();
    ContentView::dispose();
}

}  // namespace Module::pvp::view
