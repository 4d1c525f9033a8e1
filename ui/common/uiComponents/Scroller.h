#pragma once
// The base of the older list widget: one cell per item of a data provider, made
// by a renderer, kept in step with the provider's events, selected by a tap and
// moved in scroll steps, with a passive scroll bar. The base lays the cells out
// in one column; the grid list replaces drawing, layout and dragging.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events

namespace common::uiComponents {

class ScrollBar;
class Scale9Textures;
namespace data {
class DataProvider;
}
namespace listClass {
class CellRender;
}

class Scroller : public engine::display::Sprite {
public:
    using CellPtr = std::shared_ptr<listClass::CellRender>;
    using RenderFactory = std::function<CellPtr()>;
    // Description files name renderers; only names registered here can be made.
    static void registerRender(const std::string& name, RenderFactory factory);
    static bool hasRender(const std::string& name);

    Scroller();
    ~Scroller() override;

    virtual int32_t rowHeight() const { return _rowHeight; }
    virtual void setRowHeight(int32_t value) { _rowHeight = value; }
    virtual int32_t colWidth() const { return _colWidth; }
    virtual void setColWidth(int32_t value) { _colWidth = value; }
    virtual int32_t colCount() const { return _colCount; }
    virtual void setColCount(int32_t value) { _colCount = value; }
    virtual int32_t rowCount() const { return _rowCount; }
    virtual void setRowCount(int32_t value) { _rowCount = value; }

    virtual void onTouchHandle(engine::events::Event* event);
    virtual void drawList();
    virtual void layout();

    // Throws "cell item renderStyle class error !" for an empty name.
    virtual void setRender(const std::string& name);
    virtual void setRender(RenderFactory factory);
    const std::string& renderName() const { return mRenderName; }

    virtual int32_t currentItemIndex() const { return _currentItemIndex; }
    virtual void setCurrentItemIndex(int32_t value);
    virtual const std::shared_ptr<Scale9Textures>& upTexture() const { return _upTexture; }
    virtual void setUpTexture(std::shared_ptr<Scale9Textures> value);
    virtual const std::shared_ptr<Scale9Textures>& selectTexture() const { return _selectTexture; }
    virtual void setSelectTexture(std::shared_ptr<Scale9Textures> value) { _selectTexture = std::move(value); }

    virtual void scrollUp(int32_t distance);
    virtual void scrollDown(int32_t distance);
    virtual void scrollLeft(int32_t distance);
    virtual void scrollRight(int32_t distance);

    virtual const std::shared_ptr<data::DataProvider>& dataProvider() const { return _dataProvider; }
    virtual void setDataProvider(const std::shared_ptr<data::DataProvider>& value);
    virtual void addItem(const runtime::Value& item);
    virtual runtime::Value removeItem(const runtime::Value& item);
    virtual void addItemAt(const runtime::Value& item, int32_t index);
    virtual runtime::Value removeItemAt(int32_t index);
    virtual void removeAll();
    virtual runtime::Value getItem(int32_t index) const;
    // An absent item gives 4294967295.
    virtual uint32_t getItemIndex(const runtime::Value& item) const;
    virtual listClass::CellRender* getActiveItem(uint32_t index) const;
    virtual listClass::CellRender* toCellRender(const runtime::Value& item) const;
    virtual bool showBar() const { return _showBar; }
    virtual void setShowBar(bool value);
    // Throws for a name no renderer is registered under.
    virtual CellPtr getRenderInstance() const;

    void dispose() override;

    engine::display::Sprite* list() const { return mList.get(); }
    ScrollBar* scrollbar() const { return mScrollbar.get(); }
    bool isMoved() const { return mIsMoved; }
    std::string className() const override { return "Scroller"; }

protected:
    virtual void addEvent();
    virtual void removeEvent();
    virtual void onHandle(engine::events::Event* event);
    virtual void onItemTouch(engine::events::Event* event);
    virtual void addItemHandle(engine::events::Event* event);
    // Takes every tracked cell off the content and disposes it.
    void clearCells();
    // A new cell showing `item`, listening for taps.
    CellPtr makeCell(const runtime::Value& item);
    void dropCell(const CellPtr& cell);

    std::shared_ptr<engine::display::Sprite> mList;
    std::vector<CellPtr> mActiveList;  // entry i shows item i; null where the item was null
    std::shared_ptr<ScrollBar> mScrollbar;
    bool mIsMoved = false;
    int32_t _rowCount = 0;
    int32_t _colCount = 0;

private:
    std::string mRenderName;
    RenderFactory mRenderFactory;
    std::shared_ptr<Scale9Textures> _upTexture;
    std::shared_ptr<Scale9Textures> _selectTexture;
    int32_t _currentItemIndex = -1;
    bool _showBar = true;
    int32_t _rowHeight = 50;
    int32_t _colWidth = 50;
    std::shared_ptr<data::DataProvider> _dataProvider;
    runtime::Subscriptions mProviderListeners;
    runtime::Subscriptions mTouchListener;
};

}  // namespace common::uiComponents
