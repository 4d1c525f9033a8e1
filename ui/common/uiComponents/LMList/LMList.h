#pragma once
// The base of the game's scrolling entry lists. It shows the entries of a
// provider as renderers laid out in rows inside a clipped viewport, but only for
// the entries in and near the visible window: entries that scroll into that area
// get a renderer, at most one new one per frame, and renderers that leave it go
// to a pool of at most 20 for reuse. A tap on a renderer that ended no drag raises
// "select" with the entry. Subclasses make renderers (fillCell) and hand them
// other entries (updateCell).
#include <cstdint>
#include <memory>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/display/Sprite.h"
#include "display/events/EventDispatcher.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/LMList/IndexItem.h"
#include "ui/common/uiComponents/LMList/JugglerSeat.h"

namespace engine::display {
class Image;
}
namespace engine::textures {
class Texture;
}

namespace common::uiComponents::LMList {

class LMDataProvider;
class LMScroller;
class LMSprite;

class LMList : public engine::display::Sprite, public engine::animation::IAnimatable {
public:
    using DisplayObjectPtr = std::shared_ptr<engine::display::DisplayObject>;

    static constexpr int32_t MAX_RENDER_PER_FRAME = 1;
    static constexpr size_t RENDERS_POOL_MAX = 20;
    static constexpr int32_t ACTION_WHEN_N_POS_CHG = 5;
    static constexpr const char* SELECT = "select";

    LMList(int32_t itemWidth, int32_t itemHeight, int32_t pageSize, int32_t layoutType, int32_t col, int32_t row,
           int32_t rowSpace, int32_t colSpace);
    ~LMList() override;

    // A new renderer for the entry; the base makes none (the entry is then skipped).
    virtual DisplayObjectPtr fillCell(const runtime::Value& data);
    // Gives a renderer another entry.
    virtual void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data);
    // A renderer leaves the screen for the pool (or for good); it lets go of what it
    // listens to until updateCell gives it an entry again. The base does nothing.
    virtual void unfillCell(const DisplayObjectPtr& renderer) {}

    const std::shared_ptr<LMDataProvider>& DataProvider() const { return DataProvider_; }
    // Throws ArgumentError for a null provider or one without an array.
    void setDataProvider(const std::shared_ptr<LMDataProvider>& value);

    void UpdateDisplayedItems();
    void ClearItems();
    void ResetPlaceHolder();
    void AddTouchableLayer();
    void Layout();
    void FixBlankIssueAfterDPChanged();
    void MoveToBottom();
    // Only makes the next y change refresh; it does not scroll.
    void MoveToIndex(int32_t index);
    std::vector<DisplayObjectPtr> GetVisibleItems(int32_t n) const;
    // x: the top of the expanded area, y: its bottom.
    runtime::Point GetExpandAreaV() const;
    const DisplayObjectPtr& LastTouchedItem() const { return LastTouchedItem_; }
    LMSprite* spItemsContainer() const { return _spItemsContainer.get(); }
    LMScroller* scroller() const { return Scoller_.get(); }
    void AddListener();
    void RemoveListener();

    int32_t TopSpace() const { return TopSpace_; }
    void setTopSpace(int32_t value) { TopSpace_ = value; }
    int32_t LeftSpace() const { return LeftSpace_; }
    void setLeftSpace(int32_t value) { LeftSpace_ = value; }
    int32_t RightSpace() const { return RightSpace_; }
    void setRightSpace(int32_t value) { RightSpace_ = value; }
    int32_t BottomSpace() const { return BottomSpace_; }
    void setBottomSpace(int32_t value) { BottomSpace_ = value; }
    int32_t PageSize() const { return PageSize_; }
    void setPageSize(int32_t value) { PageSize_ = value; }

    const runtime::Rectangle& viewport() const { return ClipRect_; }
    int32_t contentWidth() const { return _spItemContainerWidth; }
    int32_t contentHeight() const { return _spItemContainerHeight; }
    const std::vector<IndexItem>& onStageItems() const { return OnStageItems_; }
    size_t poolSize() const { return RendersPool_.size(); }

    bool IsResetScrollPos = true;

    // Adds at most one renderer from the queue.
    void advanceTime(double seconds) override;
    // Also disposes the pooled renderers and lets go of the provider.
    void dispose() override;

    std::string className() const override { return "LMList"; }

protected:
    bool IsNewDPChanged(const std::shared_ptr<LMDataProvider>& provider) const;
    void OnItemsContainerYChg(runtime::Event* event);
    void OnItemsContainerXChg(runtime::Event* event) {}
    void OnDataCleared(runtime::Event* event);
    void OnTimeToRemoveNotDisplayed();
    void AddNewItemsInExpandArea(bool immediately);
    void AddGoingOnStageItemsImmediately();
    void onCellTouchHandler(engine::events::Event* event);
    int32_t IndexOfOnStageItem(const engine::display::DisplayObject* renderer) const;

    int32_t LayoutType_ = 0;
    int32_t ItemWidth_ = 100, ItemHeight_ = 100;
    int32_t _spItemContainerWidth = 0, _spItemContainerHeight = 0;
    int32_t Col_ = 1, Row_ = 1;
    int32_t TopSpace_ = 2, LeftSpace_ = 0, RightSpace_ = 3, BottomSpace_ = 2;
    int32_t RowSpace_ = 0, ColSpace_ = 0;
    int32_t PageSize_ = 4;
    int32_t ExpandedAreaPages_ = 1;
    int32_t CurrentPosChgCounter_ = 0;

private:
    static std::shared_ptr<engine::textures::Texture> sharedBackground();
    bool hasOnStage(int32_t index) const;
    // Takes a pooled renderer or makes one, and puts the entry on stage; false when none was made.
    bool attach(IndexItem& item);
    // Pooled when there is room, disposed otherwise.
    void retire(DisplayObjectPtr renderer);
    // New entries rebind the renderers shown before them, each to the same index where it
    // is still in range, before pooled or new ones; what no entry takes back is retired.
    void setAsideItems();
    DisplayObjectPtr takeSetAside(int32_t index);
    void releaseSetAside();
    double clipHeight() const { return ClipRect_.height; }
    bool isVisibleAt(double y, int32_t top, int32_t bottom) const;

    static std::shared_ptr<engine::textures::Texture> SingleInstance_BgT_;

    runtime::Rectangle ClipRect_;
    std::shared_ptr<LMSprite> _spItemsContainer;
    std::unique_ptr<LMScroller> Scoller_;
    std::vector<IndexItem> OnStageItems_;
    std::vector<IndexItem> GoingOnStageItems_;
    std::vector<IndexItem> mSetAside;
    size_t mQueueHead = 0;
    std::shared_ptr<LMDataProvider> DataProvider_;
    std::shared_ptr<engine::display::Image> PlaceHolderLT_, PlaceHolderRB_;
    std::vector<DisplayObjectPtr> RendersPool_;
    std::shared_ptr<engine::display::Image> TL_;
    DisplayObjectPtr LastTouchedItem_;

    JugglerSeat mSeat{this};
    engine::events::EventListener mCellTouch;
    runtime::Subscription mXChange, mYChange, mDataCleared;
    runtime::Subscriptions mCellTouches;
};

}  // namespace common::uiComponents::LMList
