/*
 * Changes the shared pick list for select-all and sends it for decomposition, on behalf of
 * whichever page calls. The caller keeps the mode flag and the alert handles; only the picks live
 * in the manager.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecomposePicks.h"

#include "core/Config/LanguageConfig.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "ui/common/uiComponents/Alert.h"

namespace Module::YingLingNew::YLCailiao {

using ::common::uiComponents::Alert;
using Manager::YLCailiaoMgr;
using Manager::YLCailiaoRules;

void YLDecomposePicks::setSelectAll(bool on, const std::vector<Merc>& list) {
    YLCailiaoMgr::getInstance()->_DecomposeArr = on ? YLCailiaoRules::selectAllIds(list) : std::vector<int32_t>{};
}

// `on` is the mode before the tap. With it off and no hero to pick, setType(true) leaves the picks
// empty, so setType(false) follows and the warning appears. This relies on setType updating the
// picks before it returns.
void YLDecomposePicks::tapSelectAll(bool on, const std::function<void(bool)>& setType) {
    setType(!on);
    if (on || !YLCailiaoMgr::getInstance()->_DecomposeArr.empty()) return;
    setType(false);
    YLCailiaoViews::warn(NOTHING_TO_PICK);
}

void YLDecomposePicks::decompose(runtime::Subscriptions& alerts, const std::function<void()>& sent) {
    auto& picks = YLCailiaoMgr::getInstance()->_DecomposeArr;
    const auto walk = YLCailiaoRules::walkPicks(picks);
    // Written back before asking, so the picks are already reduced even if the player cancels.
    picks = walk.retained;
    // May run long after this call has returned, so it copies `sent` and fetches the manager again
    // instead of capturing the local reference. The picks are cleared only after sendDecompose has
    // read them.
    auto send = [sent] {
        auto mgr = YLCailiaoMgr::getInstance();
        YLCailiaoRules::sendDecompose(mgr->_DecomposeArr);
        mgr->_DecomposeArr.clear();
        if (sent) sent();
    };
    if (!walk.confirm) {
        send();
        return;
    }
    Alert::show(Config::LanguageConfig::Get(TEXT_CONFIRM), Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(alerts.bind([send](::common::uiComponents::CloseEvent* e) {
                    // A close without an event counts as OK; any other button leaves the picks
                    // standing.
                    if (!e || e->detail == Alert::OK) send();
                })),
                true, ALERT_WIDTH, ALERT_HEIGHT, YLCailiaoViews::alertLabels(TEXT_OK, TEXT_CANCEL));
}

}  // namespace Module::YingLingNew::YLCailiao
