#pragma once
// Named batches of files loaded on request from the bus: a sender sends
// "Event_RequestLoadTask" {id, list: [{url, ...}]}; the files load one after the
// other through the file loader (images decoded), each reported as
// "Event_ItemLoadComplete" {id, url, content}, the batch's end as
// "Event_AllLoadComplete" {id}. One batch runs at a time; the others wait in the
// order of their requests.
//
// A file that fails to load (the file loader's "LOAD_ERROR") is reported as
// "Event_LoadError" {id, url} and skipped, so neither its batch nor the ones
// behind it stall. Files served from the loader's cache complete inside the
// request, in a loop rather than by recursion, however long the batch.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::LoadMgr {

class FileLoader;

class BatchLoadTask {
    VELMORA_SINGLETON_WITH_TEXT(BatchLoadTask, Shared, instance, Process, "single instance error !")
public:
    // Throws "single instance error !" when the singleton exists.
    BatchLoadTask();
    ~BatchLoadTask();
    BatchLoadTask(const BatchLoadTask&) = delete;
    BatchLoadTask& operator=(const BatchLoadTask&) = delete;

    // Starts listening for requests with an empty batch map.
    void onRegist();
    // Drops every waiting batch and stops listening; loader events that arrive later are ignored.
    void onRemove();

    void onCreateLoadTask(runtime::Event* e);
    void next(const std::string& id);
    void textureLoaded(runtime::Event* e);
    void complete(const std::string& id);
    // Copies every member of `source` into `target` (one level deep).
    static void copy(runtime::Value& target, const runtime::Value& source);

    // The batch in progress; empty while idle.
    const std::string& getTaskId() const { return taskId; }
    bool isRegistered() const { return listUrl.has_value(); }

private:
    struct Batch {
        std::string id;
        std::deque<runtime::Value> items;  // first = the item in progress
    };

    Batch* find(const std::string& id);
    void step();
    void itemFailed(runtime::Event* e);
    bool isCurrentItem(const std::string& url);
    // Removes the first item of the running batch and goes on.
    void advance();
    void listenToLoader();
    void stopListeningToLoader();

    std::optional<std::vector<Batch>> listUrl;
    std::string taskId;
    // The storage key the file loader reports for the item in progress.
    std::string mRequestedKey;
    // Changes whenever the item in progress does.
    uint64_t mItemSerial = 0;
    bool mStepping = false;
    bool mStepAgain = false;
    std::weak_ptr<FileLoader> mLoader;
};

}  // namespace GameBase::LoadMgr
