#pragma once
// The runtime's GPU surface. requestContext3D answers on a later turn of the main
// loop (EventLoop): "context3DCreate" once context3D() is set, or an ErrorEvent
// "error" (id 3702) when no context can be made. A Stage3D must be held by a
// shared_ptr, so that a pending answer can tell whether it still exists.
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/events/EventDispatcher.h"

namespace runtime {

class Context3D;

class Stage3D : public EventDispatcher {
public:
    // Makes a context for a request; throws or returns null when it cannot.
    using ContextFactory =
        std::function<std::shared_ptr<Context3D>(const std::string& renderMode, const std::string& profile)>;

    Stage3D() = default;
    ~Stage3D() override;
    std::string className() const override { return "Stage3D"; }

    // renderMode "auto" or "software"; profile a Context3DProfile name. A request
    // while one is pending is ignored; a request with a live context replaces it.
    void requestContext3D(const std::string& context3DRenderMode = "auto", const std::string& profile = "baseline");
    const std::shared_ptr<Context3D>& context3D() const { return mContext; }

    double x() const { return mX; }
    void setX(double v) { mX = v; }
    double y() const { return mY; }
    void setY(double v) { mY = v; }
    bool visible() const { return mVisible; }
    void setVisible(bool v) { mVisible = v; }

    // Simulated device loss (Linux never loses the context): the context frees its GPU
    // objects and reports "Disposed"; a new context follows on a later turn with
    // "context3DCreate". Nothing happens without a live context.
    void simulateContextLoss();

    // The factory of this Stage3D; an empty one means the process default.
    void setContextFactory(ContextFactory factory) { mFactory = std::move(factory); }
    // Installs the process default; returns the previous one. An empty factory
    // restores the built-in default, the headless OpenGL ES context.
    static ContextFactory setDefaultContextFactory(ContextFactory factory);
    static ContextFactory headlessContextFactory();

private:
    friend class Context3D;
    void contextLost(Context3D* context);
    void schedule();
    void create();

    std::shared_ptr<Context3D> mContext;
    ContextFactory mFactory;
    std::string mRenderMode = "auto";
    std::string mProfile = "baseline";
    bool mPending = false;
    double mX = 0;
    double mY = 0;
    bool mVisible = true;
};

}  // namespace runtime
