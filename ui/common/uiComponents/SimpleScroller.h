#pragma once
// A sprite that scrolls its own children with a touch scroll controller and
// keeps an optional bar (a child of its parent) in step with it. It can take a
// placeholder's place in a view: same position, same depth.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace common::uiComponents {

class SimpleScrollBar;

class SimpleScroller : public engine::display::Sprite {
public:
    // Builds a scroller (or subclass), lets it finish what needs its final type
    // (created), and puts it in its placeholder's slot; the placeholder leaves
    // its parent undisposed.
    template <class T = SimpleScroller, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto scroller = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<SimpleScroller*>(scroller.get())->created();
        scroller->takePlace();
        return scroller;
    }

    SimpleScroller(engine::display::DisplayObject* sp, const runtime::Rectangle& cliprect,
                   std::optional<runtime::Point> correctPoint = {}, const std::string& direct = help::ScrollPanelHelp::VERTICAL);
    ~SimpleScroller() override;

    int32_t barOffset = 0;
    int32_t barGap = 20;
    bool autoShowScollBar = false;

    virtual void showScrollBar();
    virtual void setIsShowScrollBar(bool value);
    virtual bool isShowScrollBar() const { return _isShowScrollBar; }
    virtual void updateViewHandler(engine::events::Event* e = nullptr);
    virtual void scrollPositionChangeHandler(engine::events::Event* e = nullptr);
    virtual void scrollEndHandler(engine::events::Event* e = nullptr);
    virtual void scrollBottomHandler(engine::events::Event* e = nullptr) {}
    help::ScrollPanelHelp* scrollHelp() const { return _scrollHelp.get(); }
    virtual void createScrollBar(bool renew = false);
    virtual double pscale();
    virtual int32_t barLength() const;
    virtual double phyBound();
    virtual int32_t length() const;
    virtual void moveToTop(bool immediately = false);
    virtual void moveTo(int32_t index);
    virtual void move(int32_t offset);
    virtual void setChildVisible(const std::shared_ptr<engine::display::DisplayObject>& child, bool value);
    runtime::Subscription addScrollEventListener(const std::string& type, const engine::events::EventListener& listener);

    // Children added here become scroll targets.
    std::shared_ptr<engine::display::DisplayObject> addChild(std::shared_ptr<engine::display::DisplayObject> child);
    std::shared_ptr<engine::display::DisplayObject> removeChild(engine::display::DisplayObject* child, bool dispose = false);
    void dispose() override;

    SimpleScrollBar* scrollBar() const { return _srollBar.get(); }
    std::string className() const override { return "SimpleScroller"; }

protected:
    // Runs once after construction, when virtual calls reach the subclass.
    virtual void created() {}
    void takePlace();

    int32_t _length = -1;
    int32_t _rowSide = 0, _colSide = 0, _row = 0, _col = 0, _rowGap = 0, _colGap = 0;

private:
    bool _isShowScrollBar = false;
    std::shared_ptr<help::ScrollPanelHelp> _scrollHelp;
    std::shared_ptr<SimpleScrollBar> _srollBar;
    runtime::Subscriptions mHelpEvents;
    std::weak_ptr<engine::display::DisplayObject> mPlaceholder;
};

}  // namespace common::uiComponents
