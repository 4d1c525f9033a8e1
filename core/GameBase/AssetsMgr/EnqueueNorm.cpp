/*
 * Tracks one batch until it completes or fails. Finished files are struck off by direct name and
 * the share is reported; a failed file, matched by its path, ends the whole batch. Callbacks run
 * under a guard, and both endings clear the stored functions first, so a callback finds the batch
 * already ended.
 */
#include "core/GameBase/AssetsMgr/EnqueueNorm.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/lang/Trace.h"

namespace GameBase::AssetsMgr {

void EnqueueNorm::setProgress(Progress fn) {
    if (mFailedPath) return;
    if (!mEnqueue.empty()) {
        _progress = std::move(fn);
    } else if (fn) {
        runtime::guard("EnqueueNorm progress", [&] { fn(1); });
    }
}

void EnqueueNorm::appendEnqueueObj(const Item& item) {
    auto same = [&](const Item& i) { return i.asset == item.asset; };
    if (std::none_of(mEnqueue.begin(), mEnqueue.end(), same)) mEnqueue.push_back(item);
}

bool EnqueueNorm::completeSource(const std::string& name) {
    // The total is fixed at the first finished file: with four queued and one done, (4 - 3) / 4
    // reports 0.25.
    if (_len == -1) _len = static_cast<int32_t>(mEnqueue.size());
    auto it = std::find_if(mEnqueue.begin(), mEnqueue.end(), [&](const Item& i) { return i.name == name; });
    if (it != mEnqueue.end()) mEnqueue.erase(it);
    if (!mEnqueue.empty()) {
        report((_len - static_cast<double>(mEnqueue.size())) / _len);
        return false;
    }
    Progress fn = std::move(_progress);
    _progress = nullptr;
    mOnError = nullptr;
    if (fn) runtime::guard("EnqueueNorm progress", [&] { fn(1); });
    return true;
}

void EnqueueNorm::setOnError(Failure fn) {
    if (!mFailedPath) {
        mOnError = std::move(fn);
    } else if (fn) {
        runtime::guard("EnqueueNorm error", [&] { fn(*mFailedPath); });
    }
}

bool EnqueueNorm::failSource(const Item& item) {
    auto it = std::find_if(mEnqueue.begin(), mEnqueue.end(), [&](const Item& i) { return i.asset == item.asset; });
    // A batch that did not wait for this file goes on untouched.
    if (it == mEnqueue.end()) return false;
    mFailedPath = item.asset;
    mEnqueue.clear();
    _progress = nullptr;
    Failure fn = std::move(mOnError);
    mOnError = nullptr;
    if (fn) runtime::guard("EnqueueNorm error", [&] { fn(item.asset); });
    return true;
}

void EnqueueNorm::copyEnqueueTo(EnqueueNorm& other) {
    if (&other == this) return;
    // A path that both batches wait for is kept once.
    for (const Item& item : other.mEnqueue) appendEnqueueObj(item);
    other.mEnqueue.clear();
}

void EnqueueNorm::report(double ratio) {
    if (!_progress) return;
    // A copy: the function may replace itself.
    Progress fn = _progress;
    runtime::guard("EnqueueNorm progress", [&] { fn(ratio); });
}

}  // namespace GameBase::AssetsMgr
