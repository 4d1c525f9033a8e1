#pragma once

namespace engine::display {

class DisplayObject;

// The list of objects that receive the per-frame event: the current engine's
// stage. A display object enters it while it is on the stage and has an
// "enterFrame" listener; see DisplayObject::setEnterFrameRegistry.
class EnterFrameRegistry {
public:
    virtual void addEnterFrameListener(DisplayObject* object) = 0;
    virtual void removeEnterFrameListener(DisplayObject* object) = 0;

protected:
    ~EnterFrameRegistry() = default;
};

}  // namespace engine::display
