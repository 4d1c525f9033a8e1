#pragma once
// A one-page viewport over an endless vertical run of pages kept with two page
// objects: the page that leaves the view at the bottom goes back above the
// top one. It turns one page at a time, eased, until the page holding the
// active data is in view, and raises "complete" once both pages are built.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace common::uiComponents::cycle {

class CyclePanelCell;

class CycleScrollPanel : public engine::display::Sprite {
public:
    using CellFactory = std::function<std::shared_ptr<CyclePanelCell>()>;

    // Builds a panel and puts it in the placeholder's slot (the placeholder
    // leaves its parent undisposed).
    static std::shared_ptr<CycleScrollPanel> create(int32_t width, int32_t height,
                                                    engine::display::DisplayObject* attach = nullptr,
                                                    const std::string& direct = help::ScrollPanelHelp::VERTICAL);

    CycleScrollPanel(int32_t width, int32_t height, engine::display::DisplayObject* attach = nullptr,
                     const std::string& direct = help::ScrollPanelHelp::VERTICAL);
    ~CycleScrollPanel() override;

    virtual void scrollPositionChangeHandler(engine::events::Event* e = nullptr);
    virtual void setIsLockTouchMove(bool value);
    // Makes the two pages, page 0 in view and page 1 one page below it.
    virtual void setCellClass(const CellFactory& factory);
    template <class T>
    void setCellClass() {
        setCellClass([] { return std::make_shared<T>(); });
    }
    virtual void moveNext();
    virtual void judgeFocus();
    virtual void cellInitCompleted(engine::events::Event* event);
    virtual void appendChild(const std::shared_ptr<engine::display::DisplayObject>& dis);
    virtual void removeEvent();

    help::ScrollPanelHelp* scrollHelp() const { return _scrollHelp.get(); }
    CyclePanelCell* cell1() const { return _cell1.get(); }
    CyclePanelCell* cell2() const { return _cell2.get(); }
    std::string className() const override { return "CycleScrollPanel"; }

protected:
    int32_t _w;
    int32_t _h;
    std::shared_ptr<help::ScrollPanelHelp> _scrollHelp;
    std::shared_ptr<CyclePanelCell> _cell1;
    std::shared_ptr<CyclePanelCell> _cell2;
    std::vector<const engine::events::EventDispatcher*> _completeCells;

private:
    std::weak_ptr<engine::display::DisplayObject> mPlaceholder;
    runtime::Subscriptions mSubs;
};

}  // namespace common::uiComponents::cycle
