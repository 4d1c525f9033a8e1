/*
 * Keeps a window of renderers over a long entry array. When the container's y changes, renderers
 * out of view are hidden, and every few changes the distant ones are retired and the entries now
 * near the window are queued. advanceTime works off that queue over the following frames, while a
 * provider change works it off at once. Renderers move between OnStageItems_, mSetAside and
 * RendersPool_, and the container holds just those on stage. Positions depend on the container's y
 * and the content height, so the order of scrolling, resizing and queueing matters.
 */
#include "ui/common/uiComponents/LMList/LMList.h"

#include <algorithm>
#include <cmath>

#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display3D/textures/TextureBase.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace common::uiComponents::LMList {

using engine::display::DisplayObject;
using engine::display::Image;

std::shared_ptr<engine::textures::Texture> LMList::SingleInstance_BgT_;

namespace {

// White with alpha 1 of 255: invisible, yet hit-testable.
constexpr uint32_t BACKGROUND_COLOUR = 0x01FFFFFF;
// A few pixels are enough, because AddTouchableLayer stretches its image to the size of the
// content.
constexpr double BACKGROUND_SIDE = 4;

// A missing provider and a missing array both count as no entries.
size_t lengthOf(const std::shared_ptr<LMDataProvider>& provider) {
    return provider && provider->data() ? provider->data()->size() : 0;
}

}  // namespace

std::shared_ptr<engine::textures::Texture> LMList::sharedBackground() {
    // One texture for every list, made again only when the GPU context it lived on is gone.
    const auto& base = SingleInstance_BgT_ ? SingleInstance_BgT_->base() : nullptr;
    if (!base || !base->belongsTo(engine::core::Engine::context()))
        SingleInstance_BgT_ = engine::textures::Texture::fromColor(BACKGROUND_SIDE, BACKGROUND_SIDE, BACKGROUND_COLOUR);
    return SingleInstance_BgT_;
}

// In the vertical layout a page is PageSize_ entries spread over Col_ columns. With 8 entries, 2
// columns, 100 high cells, a row space of 10 and the default margins, pages is 4 and the height is
// 2 + 400 + 30 + 2 = 434. The other layouts count PageSize_ as columns and take the height from
// Row_.
LMList::LMList(int32_t itemWidth, int32_t itemHeight, int32_t pageSize, int32_t layoutType, int32_t col, int32_t row,
               int32_t rowSpace, int32_t colSpace)
    : LayoutType_(layoutType),
      ItemWidth_(itemWidth),
      ItemHeight_(itemHeight),
      Col_(col),
      Row_(row),
      RowSpace_(rowSpace),
      ColSpace_(colSpace),
      PageSize_(pageSize),
      mCellTouch(this, &LMList::onCellTouchHandler) {
    // Col_ is a divisor here, in Layout and in GetExpandAreaV, so zero must not get past this
    // point.
    if (col < 1 || row < 1) throw runtime::ArgumentError("LMList needs at least one column and one row");
    sharedBackground();
    _spItemsContainer = std::make_shared<LMSprite>();
    // There is no provider yet, so this hooks up the container alone; setDataProvider adds the
    // listener for clearing.
    AddListener();
    if (LayoutType_ == 0) {
        double pages = static_cast<double>(PageSize_) / Col_;
        ClipRect_.width = runtime::toInt32(LeftSpace_ + Col_ * ItemWidth_ + (Col_ - 1) * ColSpace_ + RightSpace_);
        ClipRect_.height = runtime::toInt32(TopSpace_ + pages * ItemHeight_ + (pages - 1) * RowSpace_ + BottomSpace_);
    } else {
        ClipRect_.width =
            runtime::toInt32(LeftSpace_ + PageSize_ * ItemWidth_ + (PageSize_ - 1) * ColSpace_ + RightSpace_);
        ClipRect_.height = runtime::toInt32(TopSpace_ + Row_ * ItemHeight_ + (Row_ - 1) * RowSpace_ + BottomSpace_);
    }
    // The container must be the first child before the scroller is made, since the scroller takes
    // child 0 as the content it moves. The scroller also keeps a pointer to ClipRect_ and widens
    // it to make room for its bar.
    addChild(_spItemsContainer);
    Scoller_ = std::make_unique<LMScroller>(this, ClipRect_, LMScroller::SCROLL_VERTICAL);
}

// These listeners call back through a plain this pointer, so they are cancelled before any member
// is destroyed.
LMList::~LMList() {
    mXChange.cancel();
    mYChange.cancel();
    mDataCleared.cancel();
}

LMList::DisplayObjectPtr LMList::fillCell(const runtime::Value&) { return nullptr; }

void LMList::updateCell(const DisplayObjectPtr&, const runtime::Value&) {}

// Compares length and then each entry by strict equality, in order. The caller must have checked
// that the new provider has an array, because it is dereferenced here; a current provider without
// one counts as empty.
bool LMList::IsNewDPChanged(const std::shared_ptr<LMDataProvider>& provider) const {
    if (!DataProvider_) return true;
    static const runtime::Array none;
    const runtime::Array& now = DataProvider_->data() ? *DataProvider_->data() : none;
    const runtime::Array& next = *provider->data();
    if (now.size() != next.size()) return true;
    for (size_t i = 0; i < now.size(); ++i)
        if (!now[i].strictEquals(next[i])) return true;
    return false;
}

void LMList::setDataProvider(const std::shared_ptr<LMDataProvider>& value) {
    if (!value || !value->data()) throw runtime::ArgumentError("LMList needs a provider with an array");
    // With equal entries the renderers are only refreshed: the scroll position stays, and the list
    // goes on using its current provider rather than the one passed in.
    if (!IsNewDPChanged(value)) {
        UpdateDisplayedItems();
        return;
    }
    // The previous provider can no longer clear this list.
    mDataCleared.cancel();
    DataProvider_ = value;
    mDataCleared =
        DataProvider_->addEventListener(LMDataProvider::EVENT_CLEAR, runtime::Listener(this, &LMList::OnDataCleared));
    if (DataProvider_->data()->empty()) {
        ClearItems();
        ResetPlaceHolder();
        return;
    }
    // The old renderers are set aside first so that attach can rebind them, and released last
    // because both passes of adding may still take some. The second pass, in
    // FixBlankIssueAfterDPChanged, runs after the content size is updated and skips entries
    // already on stage.
    setAsideItems();
    if (IsResetScrollPos)
        Scoller_->ScrollToTop();
    else
        AddNewItemsInExpandArea(true);  // still measured against the previous content height
    ResetPlaceHolder();
    FixBlankIssueAfterDPChanged();
    releaseSetAside();
}

void LMList::setAsideItems() {
    // As ClearItems, but without the pool's limit until the new entries have taken theirs.
    for (IndexItem& item : OnStageItems_) {
        // unfillCell is not called here, so a subclass must expect updateCell on a renderer that
        // still holds its previous entry.
        _spItemsContainer->removeChild(item.DisplayItem.get());
        mSetAside.push_back(std::move(item));
    }
    OnStageItems_.clear();
    GoingOnStageItems_.clear();
    mQueueHead = 0;
}

// Prefers the renderer that showed the same index, which keeps rebinding small. Example: 3, 4 and
// 5 are set aside and 0 to 4 are queued. Entry 0 finds no match and takes the renderer of 5, the
// one outside the queued range, so 3 and 4 stay free for their own entries.
LMList::DisplayObjectPtr LMList::takeSetAside(int32_t index) {
    if (mSetAside.empty()) return nullptr;
    auto at = std::find_if(mSetAside.begin(), mSetAside.end(), [index](const IndexItem& i) { return i.Index == index; });
    if (at == mSetAside.end()) {
        // Another entry's renderer, preferably one whose own entry is not waiting for it.
        int32_t first = GoingOnStageItems_.empty() ? 0 : GoingOnStageItems_.front().Index;
        // The queue is read through mQueueHead and not shortened, so front and back still span the
        // whole range while it is worked off. An empty queue gives 0 to -1, which no index lies
        // in.
        int32_t last = GoingOnStageItems_.empty() ? -1 : GoingOnStageItems_.back().Index;
        at = std::find_if(mSetAside.begin(), mSetAside.end(),
                          [&](const IndexItem& i) { return i.Index < first || i.Index > last; });
        // Every renderer left belongs to a queued index; the last one is taken because erasing it
        // shifts nothing.
        if (at == mSetAside.end()) at = mSetAside.end() - 1;
    }
    DisplayObjectPtr renderer = std::move(at->DisplayItem);
    mSetAside.erase(at);
    return renderer;
}

void LMList::releaseSetAside() {
    // Moved to a local first, so an unfillCell override that comes back into the list finds
    // mSetAside already empty.
    std::vector<IndexItem> left = std::move(mSetAside);
    mSetAside.clear();
    for (IndexItem& item : left) retire(std::move(item.DisplayItem));
}

// Hands every renderer on stage its entry again, read afresh from the array. An index past the end
// gets a default Value, so updateCell overrides must cope with one.
void LMList::UpdateDisplayedItems() {
    if (!DataProvider_ || !DataProvider_->data()) return;
    const runtime::Array& data = *DataProvider_->data();
    for (const IndexItem& item : OnStageItems_) {
        // The shared array may have shrunk behind the list's back.
        runtime::Value entry = item.Index >= 0 && static_cast<size_t>(item.Index) < data.size()
                                   ? data[static_cast<size_t>(item.Index)]
                                   : runtime::Value();
        updateCell(item.DisplayItem, entry);
    }
}

void LMList::FixBlankIssueAfterDPChanged() {
    // The container is moved back into range first, because the area to fill is worked out from
    // its y.
    Scoller_->FixBlankIssueAfterDPChanged();
    AddNewItemsInExpandArea(true);
}

// Recomputes the content size and passes it to the scroller; needed whenever the number of entries
// or the margins change. Five entries in 2 columns make ceil(2.5) = 3 rows, so with 100 high
// cells, a row space of 10 and margins of 2 the height is 2 + 330 + 2 = 334. The space after the
// last row is included.
void LMList::ResetPlaceHolder() {
    if (PlaceHolderLT_) {
        _spItemsContainer->removeChild(PlaceHolderLT_.get());
        _spItemsContainer->removeChild(PlaceHolderRB_.get());
    } else {
        PlaceHolderLT_ = std::make_shared<Image>(sharedBackground());
        PlaceHolderRB_ = std::make_shared<Image>(sharedBackground());
    }
    _spItemsContainer->addChild(PlaceHolderLT_);
    _spItemsContainer->addChild(PlaceHolderRB_);
    auto n = static_cast<double>(lengthOf(DataProvider_));
    double x, y;
    if (LayoutType_ == 0) {
        x = LeftSpace_ + ItemWidth_ * Col_ + (Col_ - 1) * ColSpace_ + RightSpace_;
        y = TopSpace_ + (ItemHeight_ + RowSpace_) * std::ceil(n / Col_) + BottomSpace_;
    } else {
        x = LeftSpace_ + (ItemWidth_ + ColSpace_) * n + RightSpace_;
        y = TopSpace_ + ItemHeight_ + BottomSpace_;
    }
    PlaceHolderRB_->setX(x);
    PlaceHolderRB_->setY(y);
    _spItemContainerWidth = runtime::toInt32(x);
    _spItemContainerHeight = runtime::toInt32(y);
    Scoller_->SetScrollTargetSize(_spItemContainerWidth, _spItemContainerHeight);
}

// The layer takes its size from PlaceHolderRB_, which marks the far corner of the content.
// ResetPlaceHolder does not resize the layer, so call this again after the content size changes.
void LMList::AddTouchableLayer() {
    if (!PlaceHolderRB_) ResetPlaceHolder();
    if (!TL_) TL_ = std::make_shared<Image>(sharedBackground());
    TL_->setWidth(PlaceHolderRB_->x());
    TL_->setHeight(PlaceHolderRB_->y());
    _spItemsContainer->addChild(TL_);
}

// y is the renderer's upper edge, hence the extra item height above the window. For a window from
// 500 to 934 and 100 high items, y from 400 to 934 counts as visible, both ends included.
bool LMList::isVisibleAt(double y, int32_t top, int32_t bottom) const { return bottom >= y && y >= top - ItemHeight_; }

void LMList::OnItemsContainerYChg(runtime::Event*) {
    if (LayoutType_ == 1) return;
    int32_t top = runtime::toInt32(-_spItemsContainer->y());
    // The container's y is negative once scrolled, so top is its opposite; bottom stops at the end
    // of the content.
    int32_t bottom = std::min(runtime::toInt32(top + clipHeight()), _spItemContainerHeight);
    for (const IndexItem& item : OnStageItems_)
        item.DisplayItem->setVisible(isVisibleAt(item.DisplayItem->y(), top, bottom));
    // Visibility is updated on each change, but retiring and queueing are costlier and wait. From
    // zero, five changes only raise the counter and the sixth does the work and resets it.
    if (CurrentPosChgCounter_ >= ACTION_WHEN_N_POS_CHG) {
        OnTimeToRemoveNotDisplayed();
        AddNewItemsInExpandArea(false);
        CurrentPosChgCounter_ = 0;
    } else {
        ++CurrentPosChgCounter_;
    }
}

// Widens the visible window by ExpandedAreaPages_ pages on both sides, within the content. With
// top 500, a clip height of 434, 4 rows to a page and 110 per row, the margin is 440, so long
// content gives 60 to 1374.
runtime::Point LMList::GetExpandAreaV() const {
    int32_t top = runtime::toInt32(-_spItemsContainer->y());
    int32_t bottom = std::min(runtime::toInt32(top + clipHeight()), _spItemContainerHeight);
    double margin = ExpandedAreaPages_ * (static_cast<double>(PageSize_) / Col_) * (ItemHeight_ + RowSpace_);
    int32_t expandTop = std::max(runtime::toInt32(top - margin), 0);
    int32_t expandBottom = std::min(runtime::toInt32(bottom + margin), _spItemContainerHeight);
    return {static_cast<double>(expandTop), static_cast<double>(expandBottom)};
}

// The renderer must already be off the container. unfillCell runs whether it is pooled or
// disposed, so a subclass can drop its listeners in one place.
void LMList::retire(DisplayObjectPtr renderer) {
    unfillCell(renderer);
    // The pool takes its whole room at once, so scrolling never grows it again.
    if (RendersPool_.capacity() < RENDERS_POOL_MAX) RendersPool_.reserve(RENDERS_POOL_MAX);
    if (RendersPool_.size() < RENDERS_POOL_MAX)
        RendersPool_.push_back(std::move(renderer));
    else
        renderer->dispose();
}

void LMList::OnTimeToRemoveNotDisplayed() {
    if (OnStageItems_.empty()) return;
    runtime::Point area = GetExpandAreaV();
    // Goes backwards so that erasing an element does not shift those still to be checked.
    for (size_t i = OnStageItems_.size(); i-- > 0;) {
        double y = OnStageItems_[i].DisplayItem->y();
        // The same rule as isVisibleAt, applied to the expanded area: an item just above it is
        // kept until its whole height is outside.
        if (y <= area.y && y >= area.x - ItemHeight_) continue;
        DisplayObjectPtr renderer = std::move(OnStageItems_[i].DisplayItem);
        _spItemsContainer->removeChild(renderer.get());
        OnStageItems_.erase(OnStageItems_.begin() + static_cast<std::ptrdiff_t>(i));
        retire(std::move(renderer));
    }
}

// Rebuilds the queue from the current area, so entries still waiting from an earlier scroll
// position are dropped. Those already on stage are queued too and skipped later by hasOnStage.
void LMList::AddNewItemsInExpandArea(bool immediately) {
    GoingOnStageItems_.clear();
    mQueueHead = 0;
    runtime::Point area = GetExpandAreaV();
    double perRow = static_cast<double>(Col_) * Row_;
    double rowHeight = ItemHeight_ + RowSpace_;
    // Turns pixels into entry indexes. For the area 60 to 1374 with 110 per row, 2 columns and
    // Row_ 1, first is 1.09 cut to 1 and last is 24.98 cut to 24; last itself is included if the
    // array reaches that far.
    int32_t first = runtime::toInt32(area.x / rowHeight * perRow);
    int32_t last = runtime::toInt32(area.y / rowHeight * perRow);
    if (DataProvider_ && DataProvider_->data()) {
        const runtime::Array& data = *DataProvider_->data();
        // Counting in 64 bits keeps the loop from overflowing even when last is the largest int32.
        auto length = static_cast<int64_t>(data.size());
        for (int64_t i = std::max(first, 0); i <= last && i < length; ++i)
            GoingOnStageItems_.push_back(IndexItem{static_cast<int32_t>(i), nullptr, data[static_cast<size_t>(i)]});
    }
    if (immediately)
        AddGoingOnStageItemsImmediately();
    else
        mSeat.run();
}

bool LMList::hasOnStage(int32_t index) const {
    return std::any_of(OnStageItems_.begin(), OnStageItems_.end(),
                       [index](const IndexItem& i) { return i.Index == index; });
}

// Tries a renderer set aside by a provider change, then the pool, then fillCell. item refers into
// GoingOnStageItems_, so fillCell and updateCell overrides must not rebuild that queue while they
// run. The renderer has no valid position until the caller runs Layout.
bool LMList::attach(IndexItem& item) {
    DisplayObjectPtr renderer = takeSetAside(item.Index);
    if (!renderer && !RendersPool_.empty()) {
        renderer = std::move(RendersPool_.back());
        RendersPool_.pop_back();
    }
    if (renderer) {
        // A reused renderer may have been hidden by scrolling before it left the stage.
        renderer->setVisible(true);
        updateCell(renderer, item.Data);
    } else {
        renderer = fillCell(item.Data);
        if (!renderer) return false;
        // Pooled renderers keep this registration.
        mCellTouches += renderer->addEventListener(engine::events::TouchEvent::TOUCH, mCellTouch);
    }
    _spItemsContainer->addChild(renderer);
    item.DisplayItem = std::move(renderer);
    // Moving the item out leaves its Index readable in the queue, and takeSetAside relies on that.
    OnStageItems_.push_back(std::move(item));
    return true;
}

void LMList::advanceTime(double) {
    if (!mSeat.running()) return;
    // The seat is parked one frame after the queue runs out, and the next scroll refresh takes it
    // up again.
    if (mQueueHead >= GoingOnStageItems_.size()) {
        mSeat.park();
        return;
    }
    while (mQueueHead < GoingOnStageItems_.size()) {
        IndexItem& item = GoingOnStageItems_[mQueueHead++];
        // Entries already on stage cost no frame: the loop goes on to the first missing one, tries
        // it and returns, even if fillCell made nothing.
        if (hasOnStage(item.Index)) continue;
        if (attach(item)) Layout();
        return;
    }
}

// Works off the whole queue in one call and lays out once at the end. If the seat is still
// running, the next advanceTime finds the queue used up and parks it.
void LMList::AddGoingOnStageItemsImmediately() {
    if (mQueueHead >= GoingOnStageItems_.size()) return;
    while (mQueueHead < GoingOnStageItems_.size()) {
        IndexItem& item = GoingOnStageItems_[mQueueHead++];
        if (!hasOnStage(item.Index)) attach(item);
    }
    Layout();
}

// Position depends on the entry index alone, not on the order of attaching. Index 5 in 2 columns
// is column 1, row 2; with 100 by 100 cells, a column space of 5, a row space of 10 and the
// default margins it lands at x 105, y 222.
void LMList::Layout() {
    // Only the vertical layout places renderers.
    if (LayoutType_ != 0) return;
    for (const IndexItem& item : OnStageItems_) {
        int32_t column = item.Index % Col_;
        int32_t row = item.Index / Col_;
        item.DisplayItem->setX(LeftSpace_ + column * (ColSpace_ + ItemWidth_));
        item.DisplayItem->setY(TopSpace_ + row * (RowSpace_ + ItemHeight_));
    }
}

// Retires every renderer and empties the queue, but keeps the provider and the content size.
// Renderers set aside go first, so they get the first free places in the pool.
void LMList::ClearItems() {
    releaseSetAside();
    for (IndexItem& item : OnStageItems_) {
        _spItemsContainer->removeChild(item.DisplayItem.get());
        retire(std::move(item.DisplayItem));
    }
    OnStageItems_.clear();
    GoingOnStageItems_.clear();
    mQueueHead = 0;
}

void LMList::OnDataCleared(runtime::Event*) { ClearItems(); }

// The counter is filled first so that the y change caused by the jump refreshes at once instead of
// being merely counted.
void LMList::MoveToBottom() {
    CurrentPosChgCounter_ = ACTION_WHEN_N_POS_CHG;
    Scoller_->ScrollToBottom();
}

void LMList::MoveToIndex(int32_t) { CurrentPosChgCounter_ = ACTION_WHEN_N_POS_CHG; }

// Returns the position in OnStageItems_, not the entry index, and -1 for a renderer that is hidden
// or not on stage.
int32_t LMList::IndexOfOnStageItem(const DisplayObject* renderer) const {
    for (size_t i = OnStageItems_.size(); i-- > 0;) {
        const DisplayObject* shown = OnStageItems_[i].DisplayItem.get();
        if (shown == renderer && shown->visible()) return static_cast<int32_t>(i);
    }
    return -1;
}

void LMList::onCellTouchHandler(engine::events::Event* event) {
    // One handler serves all renderers, so currentTarget tells which one was touched. The cast of
    // the event below relies on the handler being registered for TOUCH alone.
    auto* renderer = dynamic_cast<DisplayObject*>(event->currentTarget());
    if (!renderer) return;
    auto* touch = static_cast<engine::events::TouchEvent*>(event)->getTouch(renderer);
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED || LMScroller::IsMoved()) return;
    int32_t index = IndexOfOnStageItem(renderer);
    if (index < 0) return;
    const IndexItem& item = OnStageItems_[static_cast<size_t>(index)];
    LastTouchedItem_ = item.DisplayItem;
    runtime::Value data = item.Data;  // a listener may change the entries
    dispatchEventWith(SELECT, false, data);
}

// Returns at most n renderers in the order they were attached, which need not be the order of the
// entries.
std::vector<LMList::DisplayObjectPtr> LMList::GetVisibleItems(int32_t n) const {
    std::vector<DisplayObjectPtr> result;
    if (n < 1) return result;
    int32_t top = runtime::toInt32(-_spItemsContainer->y());
    int32_t bottom = std::min(runtime::toInt32(top + clipHeight()), _spItemContainerHeight);
    for (const IndexItem& item : OnStageItems_) {
        if (!isVisibleAt(item.DisplayItem->y(), top, bottom)) continue;
        result.push_back(item.DisplayItem);
        if (static_cast<int32_t>(result.size()) >= n) break;
    }
    return result;
}

void LMList::AddListener() {
    if (_spItemsContainer) {
        mYChange = _spItemsContainer->YEventDispatcher().addEventListener(
            LMSprite::Y_UPD, runtime::Listener(this, &LMList::OnItemsContainerYChg));
        mXChange = _spItemsContainer->XEventDispatcher().addEventListener(
            LMSprite::X_UPD, runtime::Listener(this, &LMList::OnItemsContainerXChg));
    }
    if (DataProvider_)
        mDataCleared = DataProvider_->addEventListener(LMDataProvider::EVENT_CLEAR,
                                                       runtime::Listener(this, &LMList::OnDataCleared));
}

void LMList::RemoveListener() {
    mYChange.cancel();
    mXChange.cancel();
    mDataCleared.cancel();
}

// Listeners and the juggler seat go first, so nothing calls back into the list while it is taken
// apart. Pooled renderers are outside the display tree and must be disposed here; those on stage
// are still children of the container and only get unfillCell.
void LMList::dispose() {
    RemoveListener();
    mSeat.release();
    if (Scoller_) Scoller_->dispose();
    for (auto& renderer : RendersPool_) renderer->dispose();
    RendersPool_.clear();
    for (auto& item : OnStageItems_)
        if (item.DisplayItem) unfillCell(item.DisplayItem);
    OnStageItems_.clear();
    mSetAside.clear();
    GoingOnStageItems_.clear();
    mQueueHead = 0;
    mCellTouches.clear();
    DataProvider_.reset();
    Sprite::dispose();
}

}  // namespace common::uiComponents::LMList
