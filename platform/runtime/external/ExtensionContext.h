#pragma once
// The runtime's native extensions: a registry of extensions by id, and the
// extension context through which script code calls an extension's named
// native functions and hears its "status" events.
//
// An extension registers an initializer, run once when its first context is
// made, which hands over the context initializer (the function table of each
// new context) and the context finalizer. Native functions run on the main
// thread inside call(). Status events may be raised from any thread: they wait
// in the context's queue (bounded; beyond it they are dropped) and are
// dispatched on the main thread at the next turn of the main loop, never
// inside the call that caused them.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {

class ExtensionContext;

// The native side's way back to its context: raises status events from any
// thread, and may be kept after the context is gone (it then drops them).
class ExtensionStatusChannel {
public:
    static constexpr size_t MAX_QUEUED = 256;

    // Queues a "status" event with `code` and `level`; false when it was dropped
    // (the context is disposed or MAX_QUEUED events wait already).
    bool dispatchStatusEventAsync(const std::string& code, const std::string& level);

private:
    friend class ExtensionContext;
    void deliver();  // main thread
    void close();

    std::mutex mMutex;
    std::deque<std::pair<std::string, std::string>> mQueue;
    bool mClosed = false;
    std::weak_ptr<ExtensionContext> mContext;
};

struct ExtensionFunction {
    using Function = std::function<Value(ExtensionContext& context, const Array& args)>;
    std::string name;
    Function function;
};

class NativeExtensions {
public:
    // Makes the function table of a new context of the given type.
    using ContextInitializer = std::function<std::vector<ExtensionFunction>(const std::string& contextType)>;
    using ContextFinalizer = std::function<void(ExtensionContext& context)>;
    struct ContextHandlers {
        ContextInitializer initializer;
        ContextFinalizer finalizer;
    };
    using Initializer = std::function<ContextHandlers()>;
    using Finalizer = std::function<void()>;

    // Replaces an extension of the same id (its finalizer runs first if it started).
    static void registerExtension(const std::string& extensionID, Initializer initializer, Finalizer finalizer);
    // Runs the finalizer when the extension had started; contexts already made keep working.
    static void unregisterExtension(const std::string& extensionID);
    static bool isRegistered(const std::string& extensionID);
};

class ExtensionContext : public EventDispatcher {
public:
    // Null when no extension of that id is registered.
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionID,
                                                                    const std::string& contextType = "");

    ExtensionContext(std::string extensionID, std::vector<ExtensionFunction> functions,
                     NativeExtensions::ContextFinalizer finalizer);
    ~ExtensionContext() override;

    // Calls a native function by name with the arguments in order and returns its
    // result (undefined when it gives none). ArgumentError #3500 for a name the
    // table lacks; IllegalOperationError #3501 after dispose().
    template <class... Args>
    Value call(const std::string& functionName, Args&&... args) {
        return callWith(functionName, Array{Value(std::forward<Args>(args))...});
    }
    Value callWith(const std::string& functionName, const Array& args);

    // Runs the context finalizer once; queued and later status events are dropped.
    void dispose();

    const std::string& extensionID() const { return mExtensionID; }
    // The names of the function table, in its order.
    std::vector<std::string> functionNames() const;
    const std::shared_ptr<ExtensionStatusChannel>& statusChannel() const { return mStatus; }

    std::string className() const override { return "ExtensionContext"; }

private:
    std::string mExtensionID;
    std::vector<ExtensionFunction> mFunctions;
    NativeExtensions::ContextFinalizer mFinalizer;
    std::shared_ptr<ExtensionStatusChannel> mStatus = std::make_shared<ExtensionStatusChannel>();
    bool mDisposed = false;
};

}  // namespace runtime
