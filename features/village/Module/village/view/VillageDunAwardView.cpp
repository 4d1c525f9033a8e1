/*
 * Collects the rewards of several expeditions in one window until the player closes it. showTip
 * merges each incoming batch into `_arr` by mine, and showRecords sorts the result, hands it to
 * the list and puts the window on the tips layer. Batches may arrive before the layout is loaded;
 * they gather in `_arr` and are shown at the end of initEventListener. Closing empties `_arr`,
 * which starts the next collection.
 */
#include "features/village/Module/village/view/VillageDunAwardView.h"

#include <algorithm>

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/ClampedSum.h"
#include "platform/runtime/lang/Trace.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/view/VillageDunAwardList.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::village::view {

VillageDunAwardView::VillageDunAwardView() {
    loadClass({CLASS_LAYOUT}, runtime::Delegate<>(mCalls.bind([this] { setUiRPath(LAYOUT); })));
}

VillageDunAwardView::~VillageDunAwardView() = default;

void VillageDunAwardView::onInitView() { initEventListener(); }

void VillageDunAwardView::initEventListener() {
    if (auto* heading = skin()->getChildByName("_des")) _txt1 = dynamic_cast<engine::text::TextField*>(heading);
    _list = ::common::uiComponents::SimpleScroller::create<VillageDunAwardList>(nullptr);
    _list->setIsShowScrollBar(true);
    if (auto* placeholder = find<engine::display::DisplayObject>("_N_ilst"))
        replaceElement(_list, placeholder);
    else
        skin()->addChild(_list);
    bindTouchEvent("_close", [this] { onTouchHandler(); });
    drawBg();
    // Shows what was collected before the layout was ready; the empty batch adds nothing, and
    // `_des` stays because `_arr` is not empty.
    if (!_arr.empty()) showTip({}, _des);
}

void VillageDunAwardView::drawBg() { drawBackdrop(_img, skin().get(), BACKDROP); }

// Awards are the same when type and configuration id both agree: 2 and then 3 of one item become a
// single entry of 5. The count is changed in the shared award object itself, and unmatched awards
// are appended as the same object, not as a copy.
VillageDunAwardView::AwardList& VillageDunAwardView::merge_award(AwardList& existing, const AwardList& added) {
    for (const auto& award : added) {
        if (!award) continue;
        bool matched = false;
        for (const auto& kept : existing) {
            if (!kept || val(kept->a_type) != val(award->a_type) || val(kept->b_cfg) != val(award->b_cfg)) continue;
            kept->c_num = runtime::clampedAdd(kept->c_num, award->c_num);
            matched = true;
        }
        if (!matched) existing.push_back(award);
    }
    return existing;
}

void VillageDunAwardView::showTip(const Awards& list, const std::string& title) {
    // The first batch's title stays until the window is closed; titles of later batches are
    // ignored.
    if (_arr.empty()) _des = title;
    Awards fresh;
    for (const auto& record : list) {
        if (!record) continue;
        auto same = std::find_if(_arr.begin(), _arr.end(),
                                 [&](const auto& e) { return e && val(e->a_id) == val(record->a_id); });
        if (same == _arr.end()) {
            // The limit counts kept and new mines together. It stops only new mines, so one
            // already listed still gains turns and awards when the list is full.
            if (_arr.size() + fresh.size() < MAX_RECORDS)
                fresh.push_back(record);
            else
                runtime::trace("[Village] award list: more than " + std::to_string(MAX_RECORDS) +
                               " mines, mine " + std::to_string(val(record->a_id)) + " left out");
            continue;
        }
        auto& kept = **same;
        // The sum is formed in 64 bits and then limited to the 16-bit field: 30000 + 5000 gives
        // 32767 instead of wrapping to a negative number.
        kept.b_turns = Socket::Int16(runtime::clampTo<int16_t>(int64_t{val(kept.b_turns)} + val(record->b_turns)));
        merge_award(kept.c_awards, record->c_awards);
    }
    _arr.insert(_arr.end(), fresh.begin(), fresh.end());
    if (!skin()) return;
    showRecords();
}

void VillageDunAwardView::showRecords() {
    if (_txt1) _txt1->setText(_des);
    // Records with the same mine id keep their order of arrival. The comparison needs no null
    // check, because showTip lets no null record into `_arr`.
    std::stable_sort(_arr.begin(), _arr.end(),
                     [](const auto& a, const auto& b) { return val(a->a_id) < val(b->a_id); });
    runtime::Array rows;
    for (const auto& record : _arr) rows.emplace_back(record);
    _list->data()->update(runtime::Value::array(std::move(rows)));
    _list->showScrollBar();
    if (auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer) layer->addChild(skin());
}

bool VillageDunAwardView::shown() const {
    const auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    return skin() && layer && skin()->parent() == layer.get();
}

// The skin is only taken off its parent and kept, so a later showTip can put it back without
// loading the layout again.
void VillageDunAwardView::onTouchHandler() {
    if (skin()) skin()->removeFromParent();
    _arr.clear();
}

}  // namespace Module::village::view
