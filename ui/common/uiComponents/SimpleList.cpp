/*
 * Keeps cells in step with a data provider and spreads their making over frames. Added items enter
 * _cacheDatas through pushToCache and sortCacheDatas; advanceTime then takes the first record, and
 * apendItem has fillCell make the cell, puts it in _cells and lets adjustListView place it.
 * Removals and redraws reach either the finished cell or the waiting record, depending on how far
 * the queue has come. The code relies on _cells being indexed by provider position and on the
 * queue being sorted after pushes. Once the queue is empty, cacheAddCompleted runs the postponed
 * redraws and tells listeners.
 */
#include "ui/common/uiComponents/SimpleList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "display/animation/Juggler.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "platform/runtime/lang/Equality.h"
#include "platform/runtime/lang/Error.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/events/ListEvent.h"
#include "ui/common/uiComponents/utils/DefaultJuggler.h"

namespace common::uiComponents {

using engine::display::DisplayObject;
using engine::events::EventListener;
using events::ListEvent;
using help::ScrollPanelHelp;
using runtime::Value;

namespace {

// Clip of the default grid: one 72-point cell.
constexpr int32_t DEFAULT_SIDE = 72;

// The event's items, kept alive while the handler walks them.
std::shared_ptr<const runtime::Array> itemsOf(const ListEvent& event) {
    auto items = event.data().getArray();
    return items ? items : std::make_shared<const runtime::Array>();
}

// Grid counts divide positions; a count below 1 counts as 1.
int32_t count(int32_t value) { return std::max(value, 1); }

}  // namespace

// Virtual calls made while the base is being built don't reach a subclass, so created() repeats
// the grid set-up later. By then the defaults are in the fields, so an override of initGirdArgs
// has to assign its values outright; filling just the fields that are 0 would change none of the
// sides or counts.
SimpleList::SimpleList(DisplayObject* sp)
    : SimpleScroller(sp, runtime::Rectangle(0, 0, DEFAULT_SIDE, DEFAULT_SIDE), runtime::Point(0, 0)) {
    // The defaults hold until created() asks the subclass for its grid.
    SimpleList::initGirdArgs();
    applyGrid();
    if (auto* juggler = utils::defaultJuggler()) {
        // The token leaves the juggler when the list goes, so it holds the list without owning it.
        mJuggler = juggler->add(std::shared_ptr<engine::animation::IAnimatable>(
            static_cast<engine::animation::IAnimatable*>(this), [](engine::animation::IAnimatable*) {}));
    }
}

SimpleList::~SimpleList() {
    // The juggler and the touch listeners work on this list by plain pointer, and a cell can
    // outlive it if held elsewhere, so both are cancelled here even when dispose() was not called.
    mJuggler.cancel();
    for (auto& [cell, token] : mCellTouches) token.cancel();
}

void SimpleList::created() {
    initGirdArgs();
    applyGrid();
}

void SimpleList::initGirdArgs() {
    if (_rowSide == 0) _rowSide = DEFAULT_SIDE;
    if (_colSide == 0) _colSide = DEFAULT_SIDE;
    if (_row == 0) _row = 1;
    if (_col == 0) _col = 1;
}

void SimpleList::applyGrid() {
    setClipRect(gridClip());
    if (auto* help = scrollHelp()) help->setGridArgs(_row, _col, _rowGap, _colGap, _rowSide, _colSide);
}

runtime::Rectangle SimpleList::gridClip() const {
    // Three columns of 72 with a gap of 5 give 3 * 77 - 5 = 226, the last gap being taken off
    // again.
    return runtime::Rectangle(0, 0, _col * (_colSide + _colGap) - _colGap, _row * (_rowSide + _rowGap) - _rowGap);
}

void SimpleList::changeGirdArgs(int32_t row, int32_t col, int32_t rowSide, int32_t colSide, int32_t rowGap,
                                int32_t colGap) {
    _row = row, _col = col, _rowSide = rowSide, _colSide = colSide, _rowGap = rowGap, _colGap = colGap;
    applyGrid();
    createScrollBar(true);
}

std::shared_ptr<data::DataProvider> SimpleList::data() {
    if (!_dataProvider) {
        _dataProvider = std::make_shared<data::DataProvider>();
        // Listeners go on before the provider is handed out, so items the caller adds at once
        // already reach the queue.
        initDataEvent();
    }
    return _dataProvider;
}

void SimpleList::initDataEvent() {
    if (!_dataProvider) return;
    mDataEvents +=
        _dataProvider->addEventListener(ListEvent::ItemAdd, EventListener(this, &SimpleList::apendItemHandler));
    mDataEvents +=
        _dataProvider->addEventListener(ListEvent::ItemRemove, EventListener(this, &SimpleList::removeItemHandler));
    mDataEvents +=
        _dataProvider->addEventListener(ListEvent::ItemRemoveAll, EventListener(this, &SimpleList::removeItemHandler));
    mDataEvents += _dataProvider->addEventListener(ListEvent::ItemInvalidata,
                                                   EventListener(this, &SimpleList::invalidItemHandler));
    mDataEvents += _dataProvider->addEventListener(ListEvent::ItemDataChange,
                                                   EventListener(this, &SimpleList::ItemDataChangeHandler));
}

void SimpleList::removeDataEvent() { mDataEvents.clear(); }

void SimpleList::removeAll() {
    if (_dataProvider) _dataProvider->removeAll();
}

void SimpleList::advanceTime(double) {
    if (_cacheDatas.empty()) return;
    // A listener of the last cell's event may drop the list.
    auto keep = weak_from_this().lock();
    apendFromCacheDatas(-1);
}

void SimpleList::apendFromCacheDatas(int32_t index) {
    std::optional<CacheData> record;
    auto at = index == -1 ? _cacheDatas.begin()
                          : std::find_if(_cacheDatas.begin(), _cacheDatas.end(),
                                         [&](const CacheData& r) { return r.index == index; });
    if (at == _cacheDatas.end()) return;
    // The record leaves the queue first: apendItem throws for an item still queued, and through
    // moveTo it may push and sort new records, which would invalidate the iterator.
    record = std::move(*at);
    _cacheDatas.erase(at);
    apendItem(record->item, record->index);
    if (_cacheDatas.empty()) cacheAddCompleted();
}

void SimpleList::cacheAddCompleted() {
    // The redraws come first so that listeners of the event find the cells up to date. The event
    // goes last because a listener may drop the list, and no member is touched after it here.
    excuteCacheInvalid();
    if (auto* help = scrollHelp()) help->updateViewArg();
    dispatchEventWith(CACHECELL_COMPLETE);
}

void SimpleList::pushToCache(const Value& item, int32_t index) {
    // An item already waiting keeps its first record and position. The push goes to the end, so
    // callers sort afterwards.
    if (!inCache(item)) _cacheDatas.push_back(CacheData{item, index});
}

void SimpleList::sortCacheDatas() {
    std::stable_sort(_cacheDatas.begin(), _cacheDatas.end(),
                     [](const CacheData& a, const CacheData& b) { return a.index < b.index; });
}

int32_t SimpleList::minCacheIndex() const {
    // Relies on a sorted queue, where the front has the lowest position. With nothing queued it
    // returns the cell count, the position the next cell would get.
    return _cacheDatas.empty() ? static_cast<int32_t>(_cells.size()) : _cacheDatas.front().index;
}

bool SimpleList::inCache(const Value& item) const {
    return std::any_of(_cacheDatas.begin(), _cacheDatas.end(), [&](const CacheData& r) { return r.item == item; });
}

void SimpleList::removeFromCache(const Value& item) {
    auto at = std::find_if(_cacheDatas.begin(), _cacheDatas.end(), [&](const CacheData& r) { return r.item == item; });
    if (at != _cacheDatas.end()) _cacheDatas.erase(at);
}

// The pointer goes into the queue's own storage and is good only until the queue next changes.
const SimpleList::CacheData* SimpleList::getCachedataByIndex(int32_t index) const {
    auto at =
        std::find_if(_cacheDatas.begin(), _cacheDatas.end(), [&](const CacheData& r) { return r.index == index; });
    return at == _cacheDatas.end() ? nullptr : &*at;
}

void SimpleList::apendItemHandler(engine::events::Event* event) {
    auto* e = dynamic_cast<ListEvent*>(event);
    if (!e || !_dataProvider) return;
    auto held = itemsOf(*e);
    const runtime::Array& items = *held;
    for (size_t k = 0; k < items.size(); ++k) {
        auto position = e->index + static_cast<int32_t>(k);
        // Items beyond the loaded pages wait for a page request.
        if (pageSize == -1 || position <= (_page + 1) * pageSize) pushToCache(items[k], position);
    }
    // The count covers items that have no cell yet, so length() and the scroll bar reckon with the
    // whole provider from the start.
    _length = static_cast<int32_t>(_dataProvider->length());
    sortCacheDatas();
    if (auto* help = scrollHelp()) help->updateViewArg();
}

// The position passed in is ignored, because items may have moved while this one waited; the
// provider is asked again.
void SimpleList::apendItem(const Value& item, int32_t) {
    if (inCache(item)) throw runtime::Error(QUEUED_ERROR);
    if (!_dataProvider) return;
    int32_t q = _dataProvider->getItemIndex(item);
    if (q == -1) return;  // the item left the provider while it waited
    DisplayObjectPtr cell = fillCell(item);
    if (!cell) return;
    // A position past the made cells appends: with 3 cells, q = 5 inserts at 3, while q = 1
    // inserts before the second cell.
    auto at = static_cast<size_t>(q) < _cells.size() ? _cells.begin() + q : _cells.end();
    _cells.insert(at, cell);
    // fillCell may hand back a cell seen before, so an old token is dropped to keep one listener
    // per cell.
    stopCellTouch(cell.get());
    mCellTouches[cell.get()] =
        cell->addEventListener(engine::events::TouchEvent::TOUCH, EventListener(this, &SimpleList::onCellTouchHandler));
    adjustListView();
}

void SimpleList::removeItemHandler(engine::events::Event* event) {
    auto* e = dynamic_cast<ListEvent*>(event);
    if (!e || !_dataProvider) return;
    // Each removal moves the next cell to the same position.
    auto items = itemsOf(*e);
    for (const Value& item : *items) removeItem(item, e->index);
    _length = static_cast<int32_t>(_dataProvider->length());
    if (auto* help = scrollHelp()) help->updateViewArg();
}

void SimpleList::removeItem(const Value& item, int32_t index) {
    if (inCache(item)) {
        removeFromCache(item);
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= _cells.size()) return;
    DisplayObjectPtr cell = _cells[static_cast<size_t>(index)];
    // The cell leaves _cells before adjustListView so that the rest close the gap; the local
    // pointer keeps it alive until unfillCell has had it.
    _cells.erase(_cells.begin() + index);
    adjustListView();
    removeChild(cell.get());
    stopCellTouch(cell.get());
    unfillCell(cell);
}

void SimpleList::ItemDataChangeHandler(engine::events::Event* event) {
    auto* e = dynamic_cast<ListEvent*>(event);
    if (!e || !_dataProvider) return;
    auto items = itemsOf(*e);
    for (const Value& item : *items) {
        int32_t position = _dataProvider->getItemIndex(item);
        redraw(position == -1 ? e->index : position);
    }
}

void SimpleList::invalidItemHandler(engine::events::Event* event) {
    if (auto* e = dynamic_cast<ListEvent*>(event)) redraw(e->index);
}

// With cells 0 to 4 made and the queue starting at 5, a change at 3 is drawn at once, while one at
// 7 is noted for excuteCacheInvalid.
void SimpleList::redraw(int32_t index) {
    // Positions at or after the first queued record wait for the cells the queue will make.
    if (_cacheDatas.empty() || index < minCacheIndex())
        invalidAt(index);
    else
        cacheInvalidIndex(index);
}

void SimpleList::invalidAt(int32_t index) {
    DisplayObjectPtr cell = getCellAt(index);
    if (!cell || !_dataProvider || index >= static_cast<int32_t>(_dataProvider->length())) return;
    updateCell(cell, _dataProvider->getItemAt(index));
}

void SimpleList::cacheInvalidIndex(int32_t index) {
    if (std::find(_cacheInvalidIndexs.begin(), _cacheInvalidIndexs.end(), index) == _cacheInvalidIndexs.end())
        _cacheInvalidIndexs.push_back(index);
}

void SimpleList::excuteCacheInvalid() {
    std::vector<int32_t> waiting;
    // The swap empties the list before any redraw, so an index noted meanwhile by updateCell lands
    // in the fresh list and doesn't disturb the loop.
    waiting.swap(_cacheInvalidIndexs);
    for (int32_t index : waiting) invalidAt(index);
}

void SimpleList::onCellTouchHandler(engine::events::Event* event) {
    auto* e = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* cell = e ? dynamic_cast<DisplayObject*>(e->currentTarget()) : nullptr;
    auto* touch = cell ? e->getTouch(cell) : nullptr;
    if (!touch || touch->phase() != "ended") return;
    // The release of a drag is never a tap.
    if (!scrollHelp() || scrollHelp()->isDrag() || !_dataProvider) return;
    // Insertions and removals shift positions, so the index is looked up from the cell at the
    // moment of the tap.
    auto at = std::find_if(_cells.begin(), _cells.end(), [&](const DisplayObjectPtr& c) { return c.get() == cell; });
    if (at == _cells.end()) return;
    auto index = static_cast<int32_t>(at - _cells.begin());
    if (index >= static_cast<int32_t>(_dataProvider->length())) return;
    dispatchEventWith(engine::events::Event::SELECT, false, _dataProvider->getItemAt(index));
}

SimpleList::DisplayObjectPtr SimpleList::fillCell(const Value&) { return nullptr; }

void SimpleList::unfillCell(const DisplayObjectPtr& cell) {
    if (cell) cell->dispose();
}

void SimpleList::adjustListView() {
    for (size_t i = 0; i < _cells.size(); ++i) {
        DisplayObjectPtr cell = _cells[i];
        setCellPosition(cell, static_cast<int32_t>(i));
        if (cell->parent() != this) addChild(cell);
    }
    if (_moveTo != -1) moveTo(_moveTo);
}

void SimpleList::setCellPosition(const DisplayObjectPtr& cell, int32_t index) {
    auto* help = scrollHelp();
    if (!cell || !help) return;
    // New cells join the content where it is scrolled to.
    auto o = static_cast<int32_t>(help->offset());
    // Vertical lists fill row by row: with 3 columns of 72 and a gap of 5, index 7 goes to column
    // 1, row 2, so x is 77 and y is the offset plus 154. Horizontal ones fill column by column:
    // with 2 rows, index 5 goes to row 1 of column 2.
    if (help->direction == ScrollPanelHelp::VERTICAL) {
        cell->setX((index % count(_col)) * (_colSide + _colGap));
        cell->setY(o + (index / count(_col)) * (_rowSide + _rowGap));
    } else if (help->direction == ScrollPanelHelp::HORIZONTAL) {
        cell->setX(o + (index / count(_row)) * (_colSide + _colGap));
        cell->setY((index % count(_row)) * (_rowSide + _rowGap));
    }
}

std::vector<SimpleList::DisplayObjectPtr> SimpleList::getCells(const std::string& key, const Value& value) {
    if (value.isNullish() || !_dataProvider) return _cells;
    std::vector<int32_t> positions;
    for (uint32_t i = 0; i < _dataProvider->length(); ++i)
        if (runtime::looseEquals(_dataProvider->getItemAt(static_cast<int32_t>(i)).get(key), value))
            positions.push_back(static_cast<int32_t>(i));
    std::vector<DisplayObjectPtr> result;
    for (int32_t p : positions) {
        // Just the cell right after the finished ones can be made here. With 4 cells and matches
        // at 2, 4 and 6, cell 2 is returned, 4 is made from its queued record and returned, and 6
        // is left out because 5 is still missing.
        if (static_cast<size_t>(p) == _cells.size()) apendFromCacheDatas(p);
        if (static_cast<size_t>(p) < _cells.size()) result.push_back(_cells[static_cast<size_t>(p)]);
    }
    return result;
}

SimpleList::DisplayObjectPtr SimpleList::getCellAt(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < _cells.size() ? _cells[static_cast<size_t>(index)] : nullptr;
}

void SimpleList::moveTo(int32_t index) {
    auto cells = static_cast<int32_t>(_cells.size());
    if (index < cells) {
        SimpleScroller::moveTo(index);
        _moveTo = -1;
    } else {
        _moveTo = index;  // retried whenever cells are placed
    }
    // A target that is neither a cell nor queued needs another page. With 10 cells and 5 queued,
    // index 12 just waits, while 20 calls for a page; adjustListView comes back here after each
    // placement while a target is pending.
    if (_moveTo != -1 && _moveTo >= cells + static_cast<int32_t>(_cacheDatas.size())) scrollBottomHandler(nullptr);
}

void SimpleList::scrollBottomHandler(engine::events::Event*) {
    if (!_dataProvider) return;
    auto cells = static_cast<int32_t>(_cells.size());
    auto total = static_cast<int32_t>(_dataProvider->length());
    // Without paging 2 x pageSize is negative, so nothing is ever loaded here.
    if (cells >= total || static_cast<int32_t>(_cacheDatas.size()) >= 2 * pageSize) return;
    _page += 1;
    // With 20 cells, a page of 10 and 25 items, positions 20 to 24 are queued; pushToCache passes
    // over items already waiting.
    for (int32_t i = cells; i < std::min(cells + pageSize, total); ++i) pushToCache(_dataProvider->getItemAt(i), i);
    sortCacheDatas();
    if (auto* help = scrollHelp()) help->updateViewArg();
}

void SimpleList::stopCellTouch(const DisplayObject* cell) {
    auto at = mCellTouches.find(cell);
    if (at == mCellTouches.end()) return;
    at->second.cancel();
    mCellTouches.erase(at);
}

void SimpleList::dispose() {
    // Cutting the provider's events comes first, so its handlers don't run while the queue and
    // cells are being taken down.
    if (_dataProvider) {
        removeDataEvent();
        _dataProvider = nullptr;
    }
    mJuggler.cancel();
    for (auto& [cell, token] : mCellTouches) token.cancel();
    mCellTouches.clear();
    _cacheDatas.clear();
    SimpleScroller::dispose();
    _cells.clear();
}

}  // namespace common::uiComponents
