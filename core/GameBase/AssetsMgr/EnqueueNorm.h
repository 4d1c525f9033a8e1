#pragma once
// One batch of the asset queue: the files it still waits for and the function
// told the batch's completed share, 1 once every file is in the store.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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
    // Told the path of a file that could not be loaded; the batch then ends
    // without reporting 1.
    using Failure = std::function<void(const std::string& path)>;

    // Kept while files remain (replacing an earlier one), else called with 1 at
    // once; never called for a failed batch.
    void setProgress(Progress fn);
    // Appends the item unless one of the same path is there.
    void appendEnqueueObj(const Item& item);
    // One file of that direct name is done; true (after reporting 1) when none remain.
    bool completeSource(const std::string& name);
    // Called at once when the batch has failed already.
    void setOnError(Failure fn);
    // The file could not be loaded; true (after telling the error function) when
    // the batch waited for it, which ends the batch.
    bool failSource(const Item& item);
    // Takes over the other batch's files; the other one must not be used afterwards.
    void copyEnqueueTo(EnqueueNorm& other);

    const std::vector<Item>& enqueue() const { return mEnqueue; }
    bool waiting() const { return static_cast<bool>(_progress); }

private:
    void report(double ratio);

    std::vector<Item> mEnqueue;
    int32_t _len = -1;
    Progress _progress;
    Failure mOnError;
    std::optional<std::string> mFailedPath;
};

}  // namespace GameBase::AssetsMgr
