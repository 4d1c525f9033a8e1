/*
 * Runs two page objects as an endless strip: a scroll controller moves both, and each change event
 * lets scrollPositionChangeHandler put a page that has left the bottom back on top. setCellClass
 * builds the pages and waits for each to report completion. After the second report the panel
 * checks whether the active page is in view, starts a turn if not, and then reports completion
 * itself.
 */
#include "ui/common/uiComponents/cycle/CycleScrollPanel.h"

#include "display/events/Event.h"
#include "ui/common/uiComponents/cycle/CyclePanelCell.h"
#include "ui/common/uiComponents/utils/TakePlace.h"

namespace common::uiComponents::cycle {

using engine::display::DisplayObject;
using engine::events::EventListener;
using help::ScrollPanelHelp;

namespace {

// Two pages reporting make the panel ready.
constexpr size_t PAGES = 2;

}  // namespace

std::shared_ptr<CycleScrollPanel> CycleScrollPanel::create(int32_t width, int32_t height, DisplayObject* attach,
                                                           const std::string& direct) {
    auto panel = std::make_shared<CycleScrollPanel>(width, height, attach, direct);
    // Taking the slot needs a shared pointer to the panel, which does not exist while the
    // constructor runs, so it happens here.
    if (auto placeholder = panel->mPlaceholder.lock()) utils::takeSlot(panel, *placeholder);
    panel->mPlaceholder.reset();
    return panel;
}

CycleScrollPanel::CycleScrollPanel(int32_t width, int32_t height, DisplayObject* attach, const std::string& direct)
    : _w(width), _h(height) {
    if (attach) {
        utils::takePosition(*this, *attach);
        // shared_from_this requires the placeholder to be owned by a shared pointer already.
        mPlaceholder = std::static_pointer_cast<DisplayObject>(attach->shared_from_this());
    }
    _scrollHelp =
        std::make_shared<ScrollPanelHelp>(this, runtime::Rectangle(0, 0, width, height), std::nullopt, direct);
    mSubs += _scrollHelp->addEventListener(ScrollPanelHelp::SCROLL_CHANGE,
                                           EventListener(this, &CycleScrollPanel::scrollPositionChangeHandler));
    _scrollHelp->setIsTween(true);
}

CycleScrollPanel::~CycleScrollPanel() {
    // The juggler must not step a controller whose sprite is gone.
    if (_scrollHelp) _scrollHelp->dispose();
}

void CycleScrollPanel::setCellClass(const CellFactory& factory) {
    if (!factory) return;
    _cell1 = factory();
    _cell2 = factory();
    // Both pages or neither: if one is missing, both are dropped before anything is added or
    // subscribed.
    if (!_cell1 || !_cell2) {
        _cell1 = _cell2 = nullptr;
        return;
    }
    _cell1->setIndex(0);
    _cell1->setY(0);
    appendChild(_cell1);
    mSubs += _cell1->addEventListener(engine::events::Event::COMPLETE,
                                      EventListener(this, &CycleScrollPanel::cellInitCompleted));
    _cell2->setIndex(1);
    _cell2->setY(_h);
    appendChild(_cell2);
    mSubs += _cell2->addEventListener(engine::events::Event::COMPLETE,
                                      EventListener(this, &CycleScrollPanel::cellInitCompleted));
}

void CycleScrollPanel::appendChild(const std::shared_ptr<DisplayObject>& dis) {
    if (!dis) return;
    // The page has to be registered with the controller as well as added as a child, since it is
    // the controller that moves it.
    if (_scrollHelp) _scrollHelp->appendChild(dis, true);
    addChild(dis);
}

void CycleScrollPanel::setIsLockTouchMove(bool value) {
    if (_scrollHelp) _scrollHelp->isLock = value;
}

void CycleScrollPanel::moveNext() {
    if (_scrollHelp) _scrollHelp->scrollOffset(0, _h);
}

void CycleScrollPanel::scrollPositionChangeHandler(engine::events::Event*) {
    if (!_scrollHelp) return;
    // A page gone below the view goes back one page above the top-most one.
    for (const auto& cell : {_cell1, _cell2})
        if (cell && cell->y() > _h) cell->setY(_scrollHelp->offset() - _h);
}

void CycleScrollPanel::judgeFocus() {
    // Where the glide under way leaves a page: a second call before it ends would
    // otherwise restart the turn and carry the active page a third past its place.
    const double pending = _scrollHelp ? _scrollHelp->toOffset() : 0;
    for (const auto& cell : {_cell1, _cell2}) {
        if (!cell || !cell->dataActive()) continue;
        // In view means from 0 up to but not including _h. With _h 400, a page resting at 400
        // triggers a turn, while one at -300 with 300 still to glide lands at 0 and does not.
        const double landing = cell->y() + pending;
        if (landing < 0 || landing >= _h) moveNext();
    }
}

void CycleScrollPanel::cellInitCompleted(engine::events::Event* event) {
    _completeCells.push_back(event ? event->currentTarget() : nullptr);
    // An exact match makes this run once; a third report brings the size to 3 and is ignored.
    if (_completeCells.size() != PAGES) return;
    // The turn is started before listeners hear of completion.
    judgeFocus();
    dispatchEventWith(engine::events::Event::COMPLETE);
}

void CycleScrollPanel::removeEvent() {
    for (const auto& cell : {_cell1, _cell2}) {
        if (!cell) continue;
        // Pages leave the controller and stop listening before the controller itself is disposed.
        if (_scrollHelp) _scrollHelp->removeChild(cell);
        cell->removeEvent();
    }
    if (_scrollHelp) _scrollHelp->dispose();
}

}  // namespace common::uiComponents::cycle
