/*
 * Turns a request for a GPU context into an answer on a later turn of the event loop.
 * requestContext3D checks and stores its arguments, schedule posts a single call, and create tries
 * this object's factory, then the process default, then the headless context. The context points
 * back here through setOwner, so that link is cut before either side goes away.
 */
#include "platform/runtime/display/Stage3D.h"

#include "platform/runtime/display3D/Context3D.h"
#include "platform/runtime/display3D/Context3DConstants.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/display3D/gles/GlesContext3D.h"

namespace runtime {

namespace {
Stage3D::ContextFactory& defaultFactory() {
    static Stage3D::ContextFactory factory;
    return factory;
}

bool knownProfile(const std::string& p) {
    using P = Context3DProfile;
    for (const char* n : {P::BASELINE, P::BASELINE_CONSTRAINED, P::BASELINE_EXTENDED, P::STANDARD,
                          P::STANDARD_CONSTRAINED, P::STANDARD_EXTENDED}) {
        if (p == n) return true;
    }
    return false;
}
}  // namespace

Stage3D::~Stage3D() {
    if (mContext) mContext->setOwner(nullptr);
}

Stage3D::ContextFactory Stage3D::setDefaultContextFactory(ContextFactory factory) {
    ContextFactory previous = std::move(defaultFactory());
    defaultFactory() = std::move(factory);
    // With no earlier default the built-in factory is returned, so the result is callable and can
    // be installed again later.
    return previous ? previous : headlessContextFactory();
}

Stage3D::ContextFactory Stage3D::headlessContextFactory() {
    return [](const std::string&, const std::string& profile) -> std::shared_ptr<Context3D> {
        return GlesContext3D::createHeadless(profile);
    };
}

void Stage3D::requestContext3D(const std::string& context3DRenderMode, const std::string& profile) {
    if (context3DRenderMode != Context3DRenderMode::AUTO && context3DRenderMode != Context3DRenderMode::SOFTWARE) {
        throw ArgumentError("Invalid render mode \"" + context3DRenderMode + "\"", 2008);
    }
    if (!knownProfile(profile)) throw ArgumentError("Invalid profile \"" + profile + "\"", 2008);
    if (weak_from_this().expired()) {
        throw IllegalOperationError("A Stage3D must be owned by a shared_ptr to request a context");
    }
    mRenderMode = context3DRenderMode;
    mProfile = profile;
    schedule();
}

void Stage3D::schedule() {
    if (mPending) return;
    mPending = true;
    // The posted call holds only a weak reference: a Stage3D destroyed before its turn is not kept
    // alive and gets no answer.
    std::weak_ptr<Object> self = weak_from_this();
    EventLoop::instance().post([self] {
        if (auto o = self.lock()) static_cast<Stage3D*>(o.get())->create();
    });
}

void Stage3D::create() {
    // Cleared first, so a listener of either event below can request again. The mode and profile
    // are read now, so the latest stored ones count.
    mPending = false;
    std::shared_ptr<Context3D> context;
    std::string failure;
    try {
        const ContextFactory& factory = mFactory ? mFactory : defaultFactory();
        context = factory ? factory(mRenderMode, mProfile) : GlesContext3D::createHeadless(mProfile);
        if (!context) failure = "no context was made";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!context) {
        ErrorEvent error(ErrorEvent::ERROR, "Context3D not available: " + failure, 3702);
        dispatchEvent(error);
        return;
    }
    if (mContext && mContext != context) {
        mContext->setOwner(nullptr);
        mContext->dispose(false);
    }
    mContext = std::move(context);
    mContext->setOwner(this);
    Event created(Event::CONTEXT3D_CREATE);
    dispatchEvent(created);
}

void Stage3D::contextLost(Context3D* context) {
    // A loss reported by a context that has since been replaced is ignored.
    if (context == mContext.get()) schedule();
}

void Stage3D::simulateContextLoss() {
    if (mContext && !mContext->isDisposed()) mContext->dispose(true);
}

}  // namespace runtime
