/*
 * Turns the model's automatic-run figures into panel texts and passes the button presses on. The
 * progress and the result panel share one snapshot helper, so both name the same floor and points
 * for the same moment. Starting a run and taking the award go through the controller, while
 * closing is a broadcast notice, as the panels don't hide themselves. The battle clip is the one
 * resource owned here, and it is released when it completes or when its panel is disposed.
 */
#include "features/tower/Module/gemcopy/view/GemCopyAutoPanels.h"

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/vo/HZCopyVo.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/XMLEventDefine.h"

namespace Module::gemcopy::view {

namespace {

using ::common::Events::GameDispatcher;
using ::common::Events::XMLEventDefine;

void sendClose() { GameDispatcher::sendNotify(XMLEventDefine::AUTO_BATTLE_CLOSE); }

// The run now: the name of the floor reached (found or not) and the points.
struct RunNow {
    std::string floorName;
    bool found = false;
    std::string points;
};

// Takes floor and points from a single CurrentAutoInfo call, so both belong to the same clock
// reading. With 30 points the second text is POINTS followed by "30".
RunNow runNow() {
    const auto info = model::GemCopyMgr::getInstance()->CurrentAutoInfo();
    RunNow now;
    now.floorName = GemCopyAutoTexts::floorName(info.floor, &now.found);
    now.points = std::string(GemCopyAutoTexts::POINTS) + std::to_string(info.point);
    return now;
}

}  // namespace

// The found flag tells a missing row from a row whose name is empty, which the returned text alone
// can't. It may be null when the caller doesn't care.
std::string GemCopyAutoTexts::floorName(int32_t floor, bool* found) {
    auto row = huizhangcopy::model::HZCopyMgr::getInstance()->getHzCopyVo(floor);
    if (found) *found = row != nullptr;
    return row ? row->name : std::string();
}

GemCopyAutoBegin::GemCopyAutoBegin() { setUiRPath(LAYOUT); }

void GemCopyAutoBegin::onInitView() {
    cost = find<engine::text::TextField>("_N_label_cost2");
    bindTouchEvent(
        "_N_btn_yes", [this] { startAuto(); }, "_N_btn_no", [this] { close(); });
    // A refresh asked for before the layout was built did nothing, as cost was still null; a panel
    // already on show gets its price here.
    if (visible()) updateInfo();
}

void GemCopyAutoBegin::startAuto() { controller::GemcopyCtrl::getInstance()->startAuto(); }

void GemCopyAutoBegin::close() { sendClose(); }

// The price is read again at each call, so a changed system value shows at the next refresh.
void GemCopyAutoBegin::updateInfo() {
    if (!cost) return;
    cost->setText(GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_PRICE).toString());
}

GemCopyAutoIn::GemCopyAutoIn() { setUiRPath(LAYOUT); }

GemCopyAutoIn::~GemCopyAutoIn() = default;

void GemCopyAutoIn::onInitView() {
    result = find<engine::text::TextField>("_N_label_rank");
    award = find<engine::text::TextField>("_N_label_prize2");
    bindTouchEvent("_N_btn_no", [this] { close(); });
    updateInfo();
}

// The clip is taken off and disposed while this panel is still intact, before the base class tears
// the panel down.
void GemCopyAutoIn::dispose() {
    OnCircleEffEnd();
    ModuleBaseView::dispose();
}

// Before the first floor has begun the floor number is 0. If the table has no row for it, the
// fixed "floor 0" sentence is shown instead of a name.
void GemCopyAutoIn::updateInfo() {
    if (!skin()) return;
    const RunNow now = runNow();
    if (result)
        result->setText(now.found ? GemCopyAutoTexts::REACHED + now.floorName
                                  : std::string(GemCopyAutoTexts::NO_FLOOR));
    if (award) award->setText(now.points);
}

void GemCopyAutoIn::close() {
    sendClose();
    controller::GemcopyCtrl::getInstance()->takeAutoAward();
}

// A hidden panel starts no clip, so whoever shows it has to call this again afterwards. Without
// the "_effect" marker in the layout the clip still plays, at its default position.
void GemCopyAutoIn::PlayEffect() {
    if (!skin() || _isPlaying) return;
    OnCircleEffEnd();
    if (!visible()) return;
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setFrameRate(CLIP_FRAME_RATE);
    if (auto* spot = find<engine::display::DisplayObject>("_effect")) {
        _CircleEff->setX(spot->x());
        _CircleEff->setY(spot->y());
    }
    addChild(_CircleEff);
    _CircleEff->ResetAndPlay(CLIP, CLIP_SECONDS, true, 1);
    _isPlaying = true;
    mClip += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                          engine::events::EventListener([this] { OnCircleEffEnd(); }));
}

// Serves as completion handler, as clean-up before a new clip and as part of dispose, so it may
// run with no clip at all. The parent is checked because removeChild is meant for a clip that
// still hangs on this panel. Clearing _isPlaying lets PlayEffect start again.
void GemCopyAutoIn::OnCircleEffEnd() {
    _isPlaying = false;
    mClip.clear();
    if (!_CircleEff) return;
    if (_CircleEff->parent() == this) removeChild(_CircleEff.get());
    _CircleEff->dispose();
    _CircleEff.reset();
}

GemCopyAutoOver::GemCopyAutoOver() { setUiRPath(LAYOUT); }

void GemCopyAutoOver::onInitView() {
    result = find<engine::text::TextField>("_N_label_result");
    award = find<engine::text::TextField>("_N_label_prize2");
    bindTouchEvent("_N_btn_no", [this] { close(); });
    updateInfo();
}

// Unlike the progress panel this one ignores the found flag.
void GemCopyAutoOver::updateInfo() {
    if (!skin()) return;
    const RunNow now = runNow();
    // Without a floor row the sentence keeps its frame around an empty name.
    if (result) result->setText(GemCopyAutoTexts::STOPPED_AT + now.floorName + GemCopyAutoTexts::FAILED);
    if (award) award->setText(now.points);
}

void GemCopyAutoOver::close() {
    controller::GemcopyCtrl::getInstance()->takeAutoAward();
    sendClose();
}

void GemCopyAutoOver::startAuto() { controller::GemcopyCtrl::getInstance()->startAuto(); }

}  // namespace Module::gemcopy::view
