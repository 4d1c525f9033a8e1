#pragma once
// Which owned heroes are offered for a purpose, and the list the picker page
// shows for it. Lists keep the store's order unless a sort says otherwise.
#include <cstdint>
#include <memory>
#include <vector>

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::SelectHelper::model {

class YLFilterHelper {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    using MercList = std::vector<Merc>;

    YLFilterHelper() = delete;

    // The heroes offered for purpose `type` (0: no purpose, nothing excluded).
    // Each flag widens the choice when true; `jyOnly` narrows it to ranked rows.
    // A purpose without a record, and a hero without a table row, offer nothing
    // (with a log line).
    static MercList getMercs(int32_t type, bool hasBattle, bool hasMain, bool has0, bool hasSuper, int32_t minStar,
                             bool hasLock, bool jyOnly);
    // Type 0: heroes that may be broken through; 1: those that can be now.
    static MercList getTpMainMercs(int32_t type);
    // Materials for the picked breakthrough hero; empty without one.
    static MercList getTpSubMercs();
    static MercList getCp();
    static MercList getCanCp();
    static MercList getYingLingExchangeArr();

    // The picker page's list for a purpose, built anew on each refresh: its
    // heroes, the list mode of its sort code (which may pick heroes at once)
    // and the order of its last comparator code.
    static MercList getSelectList(int32_t type);

    // The heroes of a page's hero strip for a purpose, in the usual order. The
    // purpose keeps its first pick while that hero is there; otherwise the
    // strip's first hero (or none) is picked.
    static MercList stripHeroes(int32_t purpose);
};

}  // namespace Module::YingLingNew::SelectHelper::model
