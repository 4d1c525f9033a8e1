/*
 * Links native extensions, registered by ID, to the contexts created from them. The first context
 * of an extension runs its initializer, and later ones reuse the handlers it returned. Each
 * context owns a table of functions and a status channel, whose events wait in a queue until the
 * event loop delivers them to the context's listeners. The mutex guards the channel's state only;
 * the registry has no lock.
 */
#include "platform/runtime/external/ExtensionContext.h"

#include <map>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"

namespace runtime {
namespace {

struct ExtensionRegistration {
    NativeExtensions::Initializer initializer;
    NativeExtensions::Finalizer finalizer;
    bool started = false;
    NativeExtensions::ContextHandlers handlers;
};

// Built on first use, so registrations made during static initialization find it ready.
std::map<std::string, ExtensionRegistration>& extensionRegistry() {
    static std::map<std::string, ExtensionRegistration> r;
    return r;
}

// An extension that no context ever started has nothing to finish, so its finalizer is skipped.
void finishExtension(ExtensionRegistration& registration) {
    if (registration.started && registration.finalizer) registration.finalizer();
    registration.started = false;
}

}  // namespace

// Returns false, dropping the event, once the channel is closed or the queue is full. The posted
// task holds the context weakly, so a waiting delivery does not prolong its life.
bool ExtensionStatusChannel::dispatchStatusEventAsync(const std::string& code, const std::string& level) {
    std::weak_ptr<ExtensionContext> context;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        if (mClosed || mQueue.size() >= MAX_QUEUED) return false;
        mQueue.emplace_back(code, level);
        context = mContext;
    }
    // One delivery per queued event: a delivery takes everything waiting, so
    // later ones may find the queue empty, and none is lost if the loop drops one.
    EventLoop::instance().post([context] {
        if (auto c = context.lock()) c->statusChannel()->deliver();
    });
    return true;
}

// The queue is swapped out so that listeners run without the mutex: they may send another status
// or dispose the context, and both lock it again. Events sent meanwhile wait for a later delivery.
void ExtensionStatusChannel::deliver() {
    std::deque<std::pair<std::string, std::string>> waiting;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        waiting.swap(mQueue);
    }
    // This reference keeps the context alive for the whole loop, even if a listener drops its own.
    auto context = mContext.lock();
    if (!context) return;
    for (auto& [code, level] : waiting) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (mClosed) return;  // disposed by a listener of an earlier event
        }
        StatusEvent event(StatusEvent::STATUS, code, level);
        context->dispatchEvent(event);
    }
}

void ExtensionStatusChannel::close() {
    std::lock_guard<std::mutex> lock(mMutex);
    mClosed = true;
    mQueue.clear();
}

// Replacing a started extension finishes the old one first. Contexts already created keep their
// own copies of the functions and the finalizer.
void NativeExtensions::registerExtension(const std::string& extensionID, Initializer initializer, Finalizer finalizer) {
    auto& r = extensionRegistry();
    if (auto it = r.find(extensionID); it != r.end()) finishExtension(it->second);
    ExtensionRegistration registration;
    registration.initializer = std::move(initializer);
    registration.finalizer = std::move(finalizer);
    r[extensionID] = std::move(registration);
}

void NativeExtensions::unregisterExtension(const std::string& extensionID) {
    auto& r = extensionRegistry();
    auto it = r.find(extensionID);
    if (it == r.end()) return;
    // Taken out of the registry before the finalizer runs, so the finalizer already sees the ID as
    // unregistered and may register it again.
    ExtensionRegistration registration = std::move(it->second);
    r.erase(it);
    finishExtension(registration);
}

bool NativeExtensions::isRegistered(const std::string& extensionID) {
    return extensionRegistry().count(extensionID) != 0;
}

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& extensionID,
                                                                           const std::string& contextType) {
    auto it = extensionRegistry().find(extensionID);
    if (it == extensionRegistry().end()) return nullptr;
    ExtensionRegistration& registration = it->second;
    // The flag is set only after the initializer returns; if that throws, the next creation tries
    // again.
    if (!registration.started) {
        registration.handlers =
            registration.initializer ? registration.initializer() : NativeExtensions::ContextHandlers{};
        registration.started = true;
    }
    std::vector<ExtensionFunction> functions;
    if (registration.handlers.initializer) functions = registration.handlers.initializer(contextType);
    auto context =
        std::make_shared<ExtensionContext>(extensionID, std::move(functions), registration.handlers.finalizer);
    // The channel's link back is set here because a weak_ptr to the context can exist only once a
    // shared_ptr owns it, which is not yet so in the constructor.
    std::lock_guard<std::mutex> lock(context->mStatus->mMutex);
    context->mStatus->mContext = context;
    return context;
}

ExtensionContext::ExtensionContext(std::string extensionID, std::vector<ExtensionFunction> functions,
                                   NativeExtensions::ContextFinalizer finalizer)
    : mExtensionID(std::move(extensionID)), mFunctions(std::move(functions)), mFinalizer(std::move(finalizer)) {}

// Only closes the channel; the context finalizer runs from dispose() alone.
ExtensionContext::~ExtensionContext() { mStatus->close(); }

// The first entry with the name wins. An entry without a function returns an empty Value, while an
// unknown name throws.
Value ExtensionContext::callWith(const std::string& functionName, const Array& args) {
    if (mDisposed) throw IllegalOperationError("Error #3501: The extension context has been disposed.", 3501);
    for (const ExtensionFunction& f : mFunctions) {
        if (f.name != functionName) continue;
        return f.function ? f.function(*this, args) : Value();
    }
    throw ArgumentError("Error #3500: The extension context does not have a method with the name " + functionName + ".",
                        3500);
}

// The flag and the closed channel come before the finalizer, so from inside it a nested dispose()
// returns at once, callWith() throws and status events are refused.
void ExtensionContext::dispose() {
    if (mDisposed) return;
    mDisposed = true;
    mStatus->close();
    if (mFinalizer) guard("an extension context finalizer", [&] { mFinalizer(*this); });
}

std::vector<std::string> ExtensionContext::functionNames() const {
    std::vector<std::string> names;
    names.reserve(mFunctions.size());
    for (const ExtensionFunction& f : mFunctions) names.push_back(f.name);
    return names;
}

}  // namespace runtime
