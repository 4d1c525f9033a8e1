#pragma once
// What every module view shares: one first-in, first-out queue of load batches
// (layout files through the file loader, textures through the asset store, one
// batch at a time, under the loading mask when a waiting batch asks for it), and
// the registry of class templates (small layout files kept parsed under the
// name they give themselves, built into a new tree on each request).
//
// Every batch ends: when its files have arrived, or with its error function when
// one of its own files cannot be loaded (logged; the queue goes on, and the mask
// comes down once the queue runs empty). Batches whose files are at hand finish
// inside the call that starts them, one after another in a loop, so a long chain
// of them never deepens the stack.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Delegate.h"

namespace runtime {
class ByteArray;
class XML;
}  // namespace runtime
namespace engine::display {
class Sprite;
}

namespace GameBase::WindowMgr::view {

class ModuleLoadQueue {
public:
    // A layout batch hears each of its files' bytes (the loader's shared buffer: read only).
    using FileArrived = std::function<void(const std::shared_ptr<runtime::ByteArray>&)>;
    // A texture batch hears once that all its files are in the store, with the
    // atlases the queue counted up for it (the direct names of its ".xml" paths
    // that the store holds).
    using BatchArrived = std::function<void(const std::vector<std::string>& countedAtlases)>;
    // One of the batch's files could not be loaded; the batch has ended.
    using Failed = std::function<void(const std::string& path)>;

    struct Batch {
        std::vector<std::string> urls;
        bool showLoading = false;
        FileArrived onFile;
        BatchArrived onArrived;
        Failed onError;
    };

    // Priority of layout files in the file loader's queues.
    static constexpr double LAYOUT_LOAD_LEVEL = 2;
    // System value that opens the loading mask (above 0).
    static constexpr int32_t SYS_LOAD_MASK = 77;
    static constexpr const char* LOAD_FAILED = "[ModuleLoadQueue] could not load ";
    static constexpr const char* TEMPLATE_FAILED = "[ModuleLoadQueue] class template failed: ";

    // The loading mask may be used at all (start-up sets it from the system values).
    static inline bool OPEN_LOAD_MASK = false;

    // Appends the batch and starts the queue when it is idle. A batch without
    // paths ends at once as arrived.
    static void enqueue(Batch batch);
    // Drops every waiting batch and marks the queue idle; a batch in flight still
    // reports to its own functions but starts nothing.
    static void clearModuleLoad();
    // A batch is in flight.
    static bool moduleLoading();
    static size_t waitingBatches();
    // Batches enqueued since the process started (tests count loads with it).
    static uint64_t enqueuedBatches() { return sEnqueued; }
    // OPEN_LOAD_MASK and a waiting batch asks for the mask.
    static bool showLoadMask();

    // --- class templates ---
    using TemplateFailed = std::function<void(const std::string& path)>;
    // Requests the templates (paths under the UI folder). The function, given
    // once however often it is passed, runs when no template file is
    // outstanding; when one of them failed since the last such moment, the
    // error function runs instead (a function without one still runs, and the
    // missing template builds nothing).
    static void loadClass(const std::vector<std::string>& paths, const runtime::Delegate<>& onDone = {},
                          const TemplateFailed& onError = nullptr);
    // Keeps the first template registered under a name.
    static void addClassObj(const std::string& name, const std::shared_ptr<runtime::XML>& xml);
    // A new tree from the named template; null when none is registered.
    static std::shared_ptr<engine::display::Sprite> getClassSprite(const std::string& name);
    static bool hasClass(const std::string& name);
    // Template files requested and not yet arrived or failed.
    static int32_t classNum();

    // Forgets batches, templates and waiting functions; a batch in flight then
    // reports to nothing (tests; a full restart).
    static void reset();

private:
    struct Active;
    struct Waiter {
        runtime::Delegate<> onDone;
        TemplateFailed onError;
    };

    static void advance();
    static void startNext();
    static void startLayout(const std::shared_ptr<Active>& active);
    static void startTextures(const std::shared_ptr<Active>& active);
    static void finish(const std::shared_ptr<Active>& active);
    static void fail(const std::shared_ptr<Active>& active, const std::string& path);
    static void onDelivered(const std::shared_ptr<Active>& active, const std::string& path,
                            const std::shared_ptr<runtime::ByteArray>& bytes);
    static void loadClassCompleted(const std::shared_ptr<runtime::ByteArray>& bytes);
    static void classesSettled();

    static inline std::deque<Batch> _loadqueue;
    static inline bool _moduleLoading = false;
    static inline std::shared_ptr<Active> sCurrent;
    // Every started batch until it ends, also one that a clear left behind.
    static inline std::vector<std::shared_ptr<Active>> sStarted;
    // The loop that starts batches is running; a finish inside it asks for another turn.
    static inline bool sPumping = false;
    static inline uint64_t sEnqueued = 0;
    static inline bool sPumpAgain = false;

    static inline std::map<std::string, std::shared_ptr<runtime::XML>> _classDic;
    static inline int32_t _classNum = 0;
    static inline std::deque<Waiter> _classCallBacks;
    static inline std::string sClassFailure;  // first template that failed since functions last ran
};

}  // namespace GameBase::WindowMgr::view
