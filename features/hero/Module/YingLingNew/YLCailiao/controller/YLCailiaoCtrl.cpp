/*
 * Turns five interface events into opened pages and a toggled hero bag. The constructor ties each
 * event to its show method and gives each page a factory that goes through the asks seam; show
 * then pops the page it takes. The bag is made on first use and kept in `_view`.
 * disposeViewResource releases the windows but leaves the subscriptions in place, which dispose
 * clears.
 */
#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrl.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrlAsks.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Module::YingLingNew::YLCailiao::controller {

using ::common::Events::GameDispatcher;
using ::common::Events::MGUIEvent;
using GameBase::Log::controller::SLOG;
using GameBase::WindowMgr::model::PopKey;

namespace {

YLCailiaoCtrlAsks& asks() { return ::common::Seams::Seam<YLCailiaoCtrlAsks>::ask(); }

std::function<std::shared_ptr<GameBase::Main::view::ContentView>()> maker(int32_t key) {
    // The key is captured by value and the seam is asked at each call, so its answer need not
    // exist yet when the controller is built.
    return [key] { return asks().makePage(key); };
}

}  // namespace

YLCailiaoCtrl::YLCailiaoCtrl()
    : _ylChipView(PopKey::YINGLING_CHIP, maker(PopKey::YINGLING_CHIP)),
      _ylStuffView(PopKey::YINGLING_STUFF, maker(PopKey::YINGLING_STUFF)),
      _ylDecomposeView(PopKey::YINGLING_DECOMPOSE, maker(PopKey::YINGLING_DECOMPOSE)),
      _equipView(PopKey::YINGLING_EQUIP, maker(PopKey::YINGLING_EQUIP)) {
    mSubs += GameDispatcher::addNotify(MGUIEvent::EVENT_SHOW_UI_YINGLING_CHIP,
                                       runtime::Listener(this, &YLCailiaoCtrl::showChipView));
    mSubs += GameDispatcher::addNotify(MGUIEvent::EVENT_SHOW_UI_YINGLING_STUFF,
                                       runtime::Listener(this, &YLCailiaoCtrl::showStuffView));
    mSubs += GameDispatcher::addNotify(MGUIEvent::EVENT_SHOW_UI_YINGLING_DECOMPOSE,
                                       runtime::Listener(this, &YLCailiaoCtrl::showDecomposeView));
    mSubs += GameDispatcher::addNotify(MGUIEvent::EVENT_SHOW_UI_YINGLING_EQUIP,
                                       runtime::Listener(this, &YLCailiaoCtrl::showEquipView));
    mSubs += GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_SHOW_BAG,
                                       runtime::Listener(this, &YLCailiaoCtrl::showView));
}

YLCailiaoCtrl::~YLCailiaoCtrl() = default;

void YLCailiaoCtrl::show(Page& page) {
    if (auto* view = page.tryTake()) {
        view->popView();
        return;
    }
    SLOG::WARN("hero materials: no page to show");
}

void YLCailiaoCtrl::showView() {
    // Set on each call, even when the bag is about to be hidden or cannot be made.
    asks().setLevelUpMode(1);
    // After a null answer `_view` stays empty, so the next event asks for the bag again.
    if (!_view) _view = asks().makeBag();
    if (!_view) {
        SLOG::WARN("hero materials: no hero bag to show");
        return;
    }
    _view->setIsPop(!_view->isPop());
}

void YLCailiaoCtrl::disposeViewResource() {
    _ylChipView.dispose();
    _ylStuffView.dispose();
    _ylDecomposeView.dispose();
    // The equipment page goes too: nothing else would ever release it.
    _equipView.dispose();
    // Moving the pointer out empties `_view` first, so a later showView makes a new bag instead of
    // toggling a disposed one.
    if (auto bag = std::move(_view)) bag->dispose();
}

void YLCailiaoCtrl::dispose() {
    // Cleared first so that no event calls in while the base class tears down.
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::YingLingNew::YLCailiao::controller
