#pragma once
// The grid list most screens use: one fixed-size cell per item of a data
// provider, scrolled by the touch controller with cell snapping. Cells follow
// the provider's events; new ones are made one per frame from a queue sorted
// by item position, optionally a page at a time when the player pulls past
// the end. A tap on a cell raises "select" with its item.
//
// A subclass sets its grid in initGirdArgs and makes its cells in fillCell;
// lists are built with SimpleScroller::create<MyList>(placeholder), which runs
// initGirdArgs once the subclass exists.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/common/uiComponents/SimpleScroller.h"

namespace common::uiComponents {

namespace data {
class DataProvider;
}

class SimpleList : public SimpleScroller, public engine::animation::IAnimatable {
public:
    using DisplayObjectPtr = std::shared_ptr<engine::display::DisplayObject>;

    // Raised when the creation queue has been emptied.
    static constexpr const char* CACHECELL_COMPLETE = "CACHECELL_COMPLETE";
    static constexpr const char* QUEUED_ERROR = "@#$%%#$$%";

    // A queued item and its position in the provider.
    struct CacheData {
        runtime::Value item;
        int32_t index = 0;
    };

    explicit SimpleList(engine::display::DisplayObject* sp = nullptr);
    ~SimpleList() override;

    // Items per page when paging; -1 gives every item a cell.
    int32_t pageSize = -1;

    // Fills every grid field still 0 with its default (cells 72 x 72, one row, one column, no gaps).
    virtual void initGirdArgs();
    virtual void changeGirdArgs(int32_t row, int32_t col, int32_t rowSide, int32_t colSide, int32_t rowGap,
                                int32_t colGap);
    virtual void initDataEvent();
    virtual void removeDataEvent();
    // The first read makes an empty provider and follows it.
    virtual std::shared_ptr<data::DataProvider> data();
    virtual void removeAll();
    void advanceTime(double time) override;
    // -1 takes the first queued record, else the one for that item position.
    virtual void apendFromCacheDatas(int32_t index = -1);
    virtual void cacheAddCompleted();
    virtual void pushToCache(const runtime::Value& item, int32_t index);
    virtual void sortCacheDatas();
    virtual int32_t minCacheIndex() const;
    virtual void removeFromCache(const runtime::Value& item);
    virtual bool inCache(const runtime::Value& item) const;
    virtual const CacheData* getCachedataByIndex(int32_t index) const;
    virtual void removeItemHandler(engine::events::Event* event);
    virtual void removeItem(const runtime::Value& item, int32_t index);
    virtual void apendItemHandler(engine::events::Event* event);
    // Throws QUEUED_ERROR for an item still queued.
    virtual void apendItem(const runtime::Value& item, int32_t index);
    virtual void ItemDataChangeHandler(engine::events::Event* event);
    virtual void invalidItemHandler(engine::events::Event* event);
    virtual void invalidAt(int32_t index);
    virtual void cacheInvalidIndex(int32_t index);
    virtual void excuteCacheInvalid();
    virtual void onCellTouchHandler(engine::events::Event* event);
    // A new cell for the item; the base makes none.
    virtual DisplayObjectPtr fillCell(const runtime::Value& item);
    // Releases a cell that leaves the list; the base disposes it.
    virtual void unfillCell(const DisplayObjectPtr& cell);
    virtual void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {}
    virtual void adjustListView();
    virtual void setCellPosition(const DisplayObjectPtr& cell, int32_t index);
    // With a value: the cells of the items whose field `key` loosely equals it,
    // making the next cell at once when it is queued.
    virtual std::vector<DisplayObjectPtr> getCells(const std::string& key = "",
                                                   const runtime::Value& value = runtime::Value::null());
    virtual DisplayObjectPtr getCellAt(int32_t index) const;

    void scrollBottomHandler(engine::events::Event* e = nullptr) override;
    void moveTo(int32_t index) override;
    void dispose() override;

    int32_t page() const { return _page; }
    const std::vector<CacheData>& cacheDatas() const { return _cacheDatas; }
    std::string className() const override { return "SimpleList"; }

protected:
    void created() override;
    // Exactly the visible cells, without a trailing gap.
    runtime::Rectangle gridClip() const;
    void applyGrid();
    void redraw(int32_t index);

    int32_t _page = 0;
    std::shared_ptr<data::DataProvider> _dataProvider;
    std::vector<DisplayObjectPtr> _cells;
    std::vector<CacheData> _cacheDatas;
    std::vector<int32_t> _cacheInvalidIndexs;
    int32_t _moveTo = -1;

private:
    void stopCellTouch(const engine::display::DisplayObject* cell);

    runtime::Subscriptions mDataEvents;
    std::unordered_map<const engine::display::DisplayObject*, runtime::Subscription> mCellTouches;
    runtime::Subscription mJuggler;
};

}  // namespace common::uiComponents
