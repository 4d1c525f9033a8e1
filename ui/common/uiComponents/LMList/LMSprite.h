#pragma once
// The items container of a virtualised list: every assignment of x or y, even of
// the same value, is announced on a dispatcher of its own with the new value as
// the payload of one reused event (so following the scroll allocates nothing).
#include <memory>

#include "display/display/Sprite.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "services/common/Events/ParamEvent.h"

namespace common::uiComponents::LMList {

class LMSprite : public engine::display::Sprite {
public:
    static constexpr const char* X_UPD = "x";
    static constexpr const char* Y_UPD = "y";

    LMSprite();
    ~LMSprite() override;

    void setX(double value) override;
    void setY(double value) override;

    runtime::EventDispatcher& XEventDispatcher() const { return *mXDispatcher; }
    runtime::EventDispatcher& YEventDispatcher() const { return *mYDispatcher; }

    std::string className() const override { return "LMSprite"; }

private:
    std::shared_ptr<runtime::EventDispatcher> mXDispatcher;
    std::shared_ptr<runtime::EventDispatcher> mYDispatcher;
    common::Events::ParamEvent mXEvent;
    common::Events::ParamEvent mYEvent;
};

}  // namespace common::uiComponents::LMList
