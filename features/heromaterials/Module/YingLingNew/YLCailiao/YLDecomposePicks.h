#pragma once
// The decomposition page and the bag's decomposition tab pick alike: the
// select-all mode, and the decompose button (picks gone or no longer
// decomposable are dropped, a pick of four stars or more asks first, and the
// request empties the picks). The picks are YLCailiaoMgr::_DecomposeArr.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/lang/Subscription.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLCailiao {

class YLDecomposePicks {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    static constexpr int32_t TEXT_CONFIRM = 84;
    static constexpr int32_t TEXT_OK = 85;
    static constexpr int32_t TEXT_CANCEL = 86;
    static constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;
    static constexpr const char* SELECT_ALL_ON = "取消全选";
    static constexpr const char* SELECT_ALL_OFF = "全选三星";

    YLDecomposePicks() = delete;

    // On: the picks become the select-all heroes of `list`; off: none.
    static void setSelectAll(bool on, const std::vector<Merc>& list);
    static constexpr const char* NOTHING_TO_PICK = "没有可分解的三星英灵。";
    static const char* selectLabel(bool on) { return on ? SELECT_ALL_ON : SELECT_ALL_OFF; }
    // The select-all button: toggles the mode through `setType`; a select-all that
    // picks nobody turns the mode back off and says so, so "取消全选" never stands
    // over heroes without their mark.
    static void tapSelectAll(bool on, const std::function<void(bool)>& setType);
    // The decompose button. `sent` runs once the request has gone; a
    // confirmation open when `alerts` is cleared sends nothing.
    static void decompose(runtime::Subscriptions& alerts, const std::function<void()>& sent);
};

}  // namespace Module::YingLingNew::YLCailiao
