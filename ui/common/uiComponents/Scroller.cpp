/*
 * Shows the items of a data provider as a column of cells inside mList and keeps mActiveList
 * matched to them by index. The item methods change only the provider; its events come back
 * through onHandle(), which adds, refreshes or drops cells, lays them out again and flattens.
 * Touches take two paths: a tap on a cell selects it in onItemTouch(), and a move anywhere on the
 * widget shifts mList and the bar in onTouchHandle(). Cells come from a renderer set by name or as
 * a factory, which has to be in place before the first cell is made.
 */
#include "ui/common/uiComponents/Scroller.h"

#include <cmath>
#include <map>

#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/common/uiComponents/ScrollBar.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/events/ListEvent.h"
#include "ui/common/uiComponents/listClass/CellRender.h"

namespace common::uiComponents {

using engine::events::Event;
using engine::events::EventListener;
using engine::events::TouchEvent;
using events::ListEvent;

namespace {

// A function-local static is built on first use, so registration works even from another file's
// static initialisers. Registering a name again replaces its factory.
std::map<std::string, Scroller::RenderFactory>& renders() {
    static std::map<std::string, Scroller::RenderFactory> table{
        {"common.uiComponents.listClass.CellRender", [] { return std::make_shared<listClass::CellRender>(); }}};
    return table;
}

const char* const kProviderEvents[] = {ListEvent::ItemAdd,    ListEvent::ItemDataChange, ListEvent::ItemInvalidata,
                                       ListEvent::ItemRemove, ListEvent::ItemRemoveAll,  ListEvent::ItemSort};

}  // namespace

void Scroller::registerRender(const std::string& name, RenderFactory factory) { renders()[name] = std::move(factory); }

bool Scroller::hasRender(const std::string& name) { return renders().count(name) != 0; }

// The provider has to exist before addEvent(), which subscribes to it. The list is added before
// the bar, so the bar draws on top.
Scroller::Scroller() {
    mList = std::make_shared<engine::display::Sprite>();
    mList->flatten();
    _dataProvider = std::make_shared<data::DataProvider>();
    mScrollbar = std::make_shared<ScrollBar>();
    mScrollbar->setTouchable(false);
    addChild(mList);
    addChild(mScrollbar);
    flatten();
    addEvent();
}

Scroller::~Scroller() = default;

void Scroller::addEvent() {
    mTouchListener += addEventListener(TouchEvent::TOUCH, EventListener(this, &Scroller::onTouchHandle));
    for (const char* type : kProviderEvents)
        mProviderListeners += _dataProvider->addEventListener(type, EventListener(this, &Scroller::onHandle));
}

void Scroller::removeEvent() {
    mProviderListeners.clear();
    mTouchListener.clear();
}

// The two overloads clear each other's setting, so the last call wins. The name is not looked up
// here but each time a cell is made, so it may be registered later.
void Scroller::setRender(const std::string& name) {
    if (name.empty()) throw runtime::Error("cell item renderStyle class error !");
    mRenderName = name;
    mRenderFactory = nullptr;
}

void Scroller::setRender(RenderFactory factory) {
    if (!factory) throw runtime::Error("cell item renderStyle class error !");
    mRenderFactory = std::move(factory);
    mRenderName.clear();
}

// Gives null when neither a factory nor a name is set; makeCell() turns that into an error.
Scroller::CellPtr Scroller::getRenderInstance() const {
    if (mRenderFactory) return mRenderFactory();
    if (mRenderName.empty()) return nullptr;
    auto found = renders().find(mRenderName);
    if (found == renders().end()) throw runtime::Error("no cell renderer registered as \"" + mRenderName + "\"");
    return found->second();
}

// Null keeps the present texture. A new one reaches only cells made from then on, because
// makeCell() is where the style is handed over.
void Scroller::setUpTexture(std::shared_ptr<Scale9Textures> value) {
    if (value) _upTexture = std::move(value);
}

// The cell comes back without a parent: the caller adds it to mList and records it, or disposes
// it.
Scroller::CellPtr Scroller::makeCell(const runtime::Value& item) {
    CellPtr cell = getRenderInstance();
    if (!cell) throw runtime::Error("the cell renderer made no cell");
    cell->setStyle(_upTexture, _selectTexture);
    cell->setData(item);
    cell->addEventListener(TouchEvent::TOUCH, EventListener(this, &Scroller::onItemTouch));
    return cell;
}

void Scroller::dropCell(const CellPtr& cell) {
    mList->removeChild(cell.get());
    cell->removeEventListener(TouchEvent::TOUCH, EventListener(this, &Scroller::onItemTouch));
    cell->dispose();
}

void Scroller::clearCells() {
    // Tests before decrementing, so the unsigned index stops cleanly: 3 cells are visited as 2, 1,
    // 0, and an empty list not at all.
    for (size_t i = mActiveList.size(); i-- > 0;) {
        CellPtr cell = mActiveList[i];
        if (cell && cell->parent() == mList.get()) dropCell(cell);
        mActiveList[i] = nullptr;
    }
    mActiveList.clear();
}

// Throws on an empty provider, so callers check for items first, as setDataProvider() does.
void Scroller::drawList() {
    if (_dataProvider->length() == 0) throw runtime::Error("not dataProvider ,please set item data !");
    clearCells();
    const auto& items = *_dataProvider->data;
    mActiveList.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // A null item keeps its null entry and its row, so indexes still match the provider: with
        // cells 40 high, items 0 and 2 sit at 0 and 82 and the row at 41 stays blank.
        if (items[i].isNullish()) continue;
        CellPtr cell = makeCell(items[i]);
        cell->setX(0);
        cell->setY(static_cast<double>(i) * (cell->height() + 1));
        mList->addChild(cell);
        mActiveList[i] = cell;
    }
    // Marks the new cell at the remembered index as selected, or resets the index to -1 when no
    // cell is there.
    setCurrentItemIndex(_currentItemIndex);
}

// Returns the content to the top, so adding, removing or sorting items also undoes vertical
// scrolling. The cells are placed before the bar because the bar reads the width and height of the
// list they fill.
void Scroller::layout() {
    mList->setY(0);
    for (size_t i = 0; i < mActiveList.size(); ++i) {
        if (!mActiveList[i]) continue;
        mActiveList[i]->setX(0);
        mActiveList[i]->setY(static_cast<double>(i) * (mActiveList[i]->height() + 1));
    }
    if (mScrollbar) {
        mScrollbar->setX(mList->width());
        mScrollbar->setY(0);
        mScrollbar->setMinScrollPosition(0);
        mScrollbar->setMaxScrollPosition(static_cast<int32_t>(mList->height()));
    }
}

void Scroller::onHandle(Event* event) {
    auto* listEvent = dynamic_cast<ListEvent*>(event);
    if (!listEvent) return;
    const std::string& type = event->type();
    int32_t index = listEvent->index;
    // False for a negative index, one past the end, or the empty entry of a null item, so the
    // branches below can use the cell without further checks.
    bool tracked = index >= 0 && static_cast<size_t>(index) < mActiveList.size() && mActiveList[index];
    if (type == ListEvent::ItemAdd) {
        addItemHandle(event);
        layout();
        flatten();
    } else if (type == ListEvent::ItemDataChange) {
        if (tracked && static_cast<uint32_t>(index) < _dataProvider->length())
            mActiveList[index]->setData(_dataProvider->getItemAt(index));
        flatten();
    } else if (type == ListEvent::ItemRemove) {
        if (tracked && mActiveList[index]->parent() == mList.get()) {
            // This copy keeps the cell alive: erase() gives up the vector's reference, and
            // dropCell() only borrows the pointer.
            CellPtr cell = mActiveList[index];
            mActiveList.erase(mActiveList.begin() + index);
            dropCell(cell);
        }
        layout();
        flatten();
    } else if (type == ListEvent::ItemRemoveAll) {
        clearCells();
        flatten();
    } else if (type == ListEvent::ItemSort) {
        drawList();
        layout();
        flatten();
    }
}

// Casts without checking, so it must be called with a ListEvent, as onHandle() makes sure.
void Scroller::addItemHandle(Event* event) {
    int32_t index = static_cast<ListEvent*>(event)->index;
    if (index < 0 || static_cast<uint32_t>(index) >= _dataProvider->length()) return;
    CellPtr cell = makeCell(_dataProvider->getItemAt(index));
    // The provider already holds the new item here: appending to 3 items gives length 4 and index
    // 3, which lands at 3 * (40 + 1) = 123 for a cell 40 high.
    if (static_cast<uint32_t>(index) == _dataProvider->length() - 1) {
        cell->setX(0);
        cell->setY(index * (cell->height() + 1));
        mList->addChild(cell);
        // Growing the vector fills skipped places with null, which the other methods treat as no
        // cell.
        if (mActiveList.size() <= static_cast<size_t>(index)) mActiveList.resize(index + 1);
        mActiveList[index] = cell;
        return;
    }
    // An insertion before the end takes its place in the tracked cells, so the
    // cells keep matching the items; the layout then moves the later ones down.
    if (static_cast<size_t>(index) <= mActiveList.size()) {
        mList->addChild(cell);
        mActiveList.insert(mActiveList.begin() + index, cell);
    } else {
        cell->dispose();
    }
}

void Scroller::onItemTouch(Event* event) {
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    auto* cell = dynamic_cast<engine::display::DisplayObject*>(event->currentTarget());
    if (!touchEvent || !cell) return;
    auto* touch = touchEvent->getTouch(cell);
    // Only the end of a touch counts as a tap, and not while mIsMoved is set.
    if (!touch || touch->phase() != "ended" || mIsMoved) return;
    flatten();
    int32_t index = -1;
    for (size_t i = 0; i < mActiveList.size(); ++i)
        if (mActiveList[i].get() == cell) index = static_cast<int32_t>(i);
    runtime::trace("select ---- index -----> " + std::to_string(index));
    runtime::Value payload = runtime::Value::null();
    if (event->target()) payload = runtime::Value(event->target()->shared_from_this());
    // Sent before the comparison below, so tapping the selected cell again still tells listeners.
    // A listener that selects this item itself makes the rest a no-op.
    ListEvent select(ListEvent::ItemTouchCell, payload, index, true);
    dispatchEvent(select);
    if (index == _currentItemIndex) return;
    if (auto* current = getActiveItem(static_cast<uint32_t>(_currentItemIndex))) current->setSelected(false);
    setCurrentItemIndex(index);
    if (auto* now = getActiveItem(static_cast<uint32_t>(index))) now->setSelected(true);
}

// Selecting a cell does not deselect the previous one, which is why onItemTouch() does that first.
// An index without a cell clears the selection instead.
void Scroller::setCurrentItemIndex(int32_t value) {
    if (value != -1) {
        if (auto* cell = getActiveItem(static_cast<uint32_t>(value))) {
            cell->setSelected(true);
            _currentItemIndex = value;
            return;
        }
    }
    if (auto* current = getActiveItem(static_cast<uint32_t>(_currentItemIndex))) current->setSelected(false);
    _currentItemIndex = -1;
}

// Moves the content without limiting it; onTouchHandle() applies the limits afterwards, and other
// callers have to keep the distance in range themselves.
void Scroller::scrollUp(int32_t distance) {
    mList->setY(mList->y() - distance);
    mScrollbar->setScrollValue(static_cast<int32_t>(std::abs(mList->y())));
}

void Scroller::scrollDown(int32_t distance) {
    mList->setY(mList->y() + distance);
    // Content pulled below its top counts as position 0: from -30, a step of 50 reaches 20, and
    // the absolute value alone would report 20 as scrolled.
    mScrollbar->setScrollValue(mList->y() > 0 ? 0 : static_cast<int32_t>(std::abs(mList->y())));
}

// The sideways steps pin the content to the top and report the horizontal offset to the bar.
void Scroller::scrollLeft(int32_t distance) {
    mList->setX(mList->x() - distance);
    mList->setY(0);
    mScrollbar->setScrollValue(static_cast<int32_t>(std::abs(mList->x())));
}

void Scroller::scrollRight(int32_t distance) {
    mList->setX(mList->x() + distance);
    mList->setY(0);
    mScrollbar->setScrollValue(mList->x() > 0 ? 0 : static_cast<int32_t>(std::abs(mList->x())));
}

void Scroller::onTouchHandle(Event* event) {
    flatten();
    auto* touchEvent = dynamic_cast<TouchEvent*>(event);
    auto* touch = touchEvent ? touchEvent->getTouch(this) : nullptr;
    if (!touch || touch->phase() != "moved") return;
    runtime::Point move = touch->getMovement(this);
    // The step is the full length of the movement, while its direction comes from the vertical
    // part alone: a move of 3 across and 4 up scrolls up by 5.
    auto distance = static_cast<int32_t>(std::sqrt(move.x * move.x + move.y * move.y));
    if (touch->globalY() < touch->previousGlobalY())
        scrollUp(distance);
    else
        scrollDown(distance);
    double clipHeight = clipRect() ? clipRect()->height : 0;
    if (mList->y() > 0)
        mList->setY(0);
    else if (std::abs(mList->y()) + clipHeight > mList->height())
        mList->setY(mList->height() < clipHeight ? 0 : clipHeight - mList->height());
    flatten();
}

void Scroller::setDataProvider(const std::shared_ptr<data::DataProvider>& value) {
    if (!value) return;
    if (_dataProvider->length() > 0) {
        // Empties the old provider while the listeners are still attached, so onHandle() can
        // react. Anyone else sharing that provider loses its items too.
        _dataProvider->removeAll();
        removeEvent();
    }
    if (value->length() == 0) return;
    // Assigned first because addEvent() and drawList() both work on the stored provider.
    _dataProvider = value;
    addEvent();
    drawList();
    layout();
    flatten();
}

void Scroller::addItem(const runtime::Value& item) { _dataProvider->addItem(item); }
runtime::Value Scroller::removeItem(const runtime::Value& item) { return _dataProvider->removeItem(item); }
void Scroller::addItemAt(const runtime::Value& item, int32_t index) { _dataProvider->addItemAt(item, index); }
runtime::Value Scroller::removeItemAt(int32_t index) { return _dataProvider->removeItemAt(index); }
void Scroller::removeAll() { _dataProvider->removeAll(); }
runtime::Value Scroller::getItem(int32_t index) const { return _dataProvider->getItemAt(index); }

uint32_t Scroller::getItemIndex(const runtime::Value& item) const {
    return static_cast<uint32_t>(_dataProvider->getItemIndex(item));
}

// Callers rely on -1 cast to unsigned becoming 4294967295, which is past the end and gives null,
// so no selection or an absent item needs no separate test.
listClass::CellRender* Scroller::getActiveItem(uint32_t index) const {
    return index < mActiveList.size() ? mActiveList[index].get() : nullptr;
}

listClass::CellRender* Scroller::toCellRender(const runtime::Value& item) const {
    return getActiveItem(getItemIndex(item));
}

// Hiding only takes the bar off the display; it is kept and still receives scroll values, so it is
// up to date when shown again.
void Scroller::setShowBar(bool value) {
    _showBar = value;
    if (!mScrollbar) return;
    if (value)
        addChild(mScrollbar);
    else if (mScrollbar->parent() == this)
        removeChild(mScrollbar.get());
}

void Scroller::dispose() {
    Sprite::dispose();
    // Listeners go before removeAll() below, so emptying the provider does not come back into
    // onHandle() on a disposed widget.
    removeEvent();
    if (mScrollbar) mScrollbar->dispose();
    mScrollbar.reset();
    setClipRect(nullptr);
    _dataProvider->removeAll();
}

}  // namespace common::uiComponents
