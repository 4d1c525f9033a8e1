/*
 * Sets the generic list up as a sideways bar whose cells are TabCells. The base list calls in for
 * grid figures, for making, refilling and releasing cells, and for taps; the choice travels back
 * through the SELECT event, to which fillCell subscribes each cell it makes. A cell's subscription
 * must end before the cell does, which unfillCell sees to.
 */
#include "mainscreen/GameBase/Main/view/components/TabList.h"

#include "display/events/Event.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/GameBase/Main/view/components/TabCell.h"
#include "mainscreen/GameBase/Main/view/map/TabInfo.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace GameBase::Main::view::components {

using common::uiComponents::help::ScrollPanelHelp;

TabList::TabList(engine::display::DisplayObject* container) : SimpleList(container) {}

void TabList::created() {
    SimpleList::created();
    setIsShowScrollBar(false);
    if (auto* help = scrollHelp()) {
        help->direction = ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
        help->correctFull = false;
    }
    auto clip = gridClip();
    // Moving the top up and adding the same amount to the height leaves the bottom edge in place:
    // y 0 with height 59 would become y -10 with height 69.
    clip.y -= BADGE_ROOM;
    clip.height += BADGE_ROOM;
    setClipRect(clip);
}

void TabList::initGirdArgs() {
    _row = ROWS;
    _col = COLUMNS;
    _colSide = COL_SIDE;
    _rowSide = ROW_SIDE;
    _colGap = COL_GAP;
    SimpleList::initGirdArgs();
}

TabList::DisplayObjectPtr TabList::fillCell(const runtime::Value& item) {
    std::shared_ptr<TabCell> cell;
    try {
        cell = TabCell::create();
    } catch (const runtime::Error& e) {
        runtime::trace(std::string("TabList: no tab cell: ") + e.what());
        return nullptr;
    }
    cell->setData(item.as<map::TabInfo>());
    // The listener holds a raw pointer to the cell, so the subscription is stored in the cell and
    // cancelled when the cell is released.
    cell->selectListener = addEventListener(engine::events::Event::SELECT,
                                            engine::events::EventListener(cell.get(), &TabCell::onCellSelected));
    return cell;
}

void TabList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* tab = dynamic_cast<TabCell*>(cell.get())) tab->setData(data.as<map::TabInfo>());
}

void TabList::unfillCell(const DisplayObjectPtr& cell) {
    auto* tab = dynamic_cast<TabCell*>(cell.get());
    if (!tab) return SimpleList::unfillCell(cell);
    tab->selectListener.cancel();
    tab->dispose();
}

void TabList::onCellTouchHandler(engine::events::Event* event) {
    if (ContentView::contentLock()) return;
    SimpleList::onCellTouchHandler(event);
}

}  // namespace GameBase::Main::view::components
