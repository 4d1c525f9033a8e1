#pragma once

namespace GameBase::RenderMgr {

// An object stepped once per runtime frame by the render-step registry.
class IRender {
public:
    virtual ~IRender() = default;
    virtual void step() = 0;
};

}  // namespace GameBase::RenderMgr
