#pragma once
// The grid form of the scroller: cells in rows and columns with gaps, scrolling
// in the one direction its scroll-bar policy names. Each movement step longer
// than 2 units along that direction moves the content; a release after a drag
// springs the content back into range with a short tween.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/Scroller.h"

namespace engine::events {
class Touch;
}

namespace common::uiComponents {

class GridList : public Scroller {
public:
    static constexpr const char* NONE = "none";
    static constexpr const char* VERTICAL = "vertical";
    static constexpr const char* HORIZON = "horizon";
    // Seconds a spring-back takes.
    static constexpr double SPRING_TIME = 0.06;

    GridList();
    ~GridList() override;

    // The declared size: stored only, never measured.
    double width() const { return _width; }
    void setWidth(double value) override { _width = value; }
    double height() const { return _height; }
    void setHeight(double value) override { _height = value; }

    virtual int32_t horizonGap() const { return _horizonGap; }
    virtual void setHorizonGap(int32_t value) { _horizonGap = value; }
    virtual int32_t verticalGap() const { return _verticalGap; }
    virtual void setVerticalGap(int32_t value) { _verticalGap = value; }
    virtual int32_t dataCount() const { return _dataCount; }
    virtual void setDataCount(int32_t value) { _dataCount = value; }
    virtual const std::string& scrollBarPolicy() const { return _scrollBarPolicy; }
    // Places the bar against the clip rectangle, which must be set first.
    virtual void setScrollBarPolicy(const std::string& value);
    virtual int32_t scrollSize() const { return _scrollSize; }
    virtual void setScrollSize(int32_t value) { _scrollSize = value; }

    virtual void horizonScroll(engine::events::Touch* touch);
    virtual void verticalScroll(engine::events::Touch* touch);
    virtual void resetPosition();
    virtual void resetH();
    virtual void resetV();

    void onTouchHandle(engine::events::Event* event) override;
    void drawList() override;
    void layout() override;
    void dispose() override;

    std::string className() const override { return "GridList"; }

private:
    void springTo(const char* property, double target);

    int32_t _horizonGap = 0;
    int32_t _verticalGap = 0;
    int32_t _dataCount = 0;
    std::string _scrollBarPolicy;
    int32_t _scrollSize = 0;
    double _width = std::numeric_limits<double>::quiet_NaN();
    double _height = std::numeric_limits<double>::quiet_NaN();
    runtime::Subscription mSpring;
};

}  // namespace common::uiComponents
