#pragma once
// One batch of the asset queue: the files it still waits for and the function
// told the batch's completed share, 1 once every file is in the store.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace GameBase::AssetsMgr {

class EnqueueNorm {
public:
    // A queued file: the path as queued and its direct name.
    struct Item {
        std::string asset;
        std::string name;
    };
    // Callers that may be gone first wrap it (runtime::Subscriptions::bind).
    using Progress = std::function<void(double)>;

    // Kept while files remain (replacing an earlier one), else called with 1 at once.
    void setProgress(Progress fn);
    // Appends the item unless one of the same path is there.
    void appendEnqueueObj(const Item& item);
    // One file of that direct name is done; true (after reporting 1) when none remain.
    bool completeSource(const std::string& name);
    // Takes over the other batch's files; the other one must not be used afterwards.
    void copyEnqueueTo(EnqueueNorm& other);

    const std::vector<Item>& enqueue() const { return mEnqueue; }
    bool waiting() const { return static_cast<bool>(_progress); }

private:
    void report(double ratio);

    std::vector<Item> mEnqueue;
    int32_t _len = -1;
    Progress _progress;
};

}  // namespace GameBase::AssetsMgr
