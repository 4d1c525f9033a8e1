/*
 * Opens welfare pages in answer to the show events of their window keys. Each key's event is bound
 * to a show method, which mostly passes the call to a PooledPage member that owns the page while
 * it is shown. Two keys differ: the ZF key goes out through a seam, and the recharge key picks
 * between two pages by platform. Listening ends with dispose(), while the pages are released
 * separately by disposeViewResource().
 */
#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"

#include "features/welfare/Module/Welfare/controller/WelfareCtrlAsks.h"
#include "features/welfare/Module/Welfare/subView/CZView.h"
#include "features/welfare/Module/Welfare/subView/DHView.h"
#include "features/welfare/Module/Welfare/subView/FLView.h"
#include "features/welfare/Module/Welfare/subView/HDView.h"
#include "features/welfare/Module/Welfare/subView/JLView.h"
#include "features/welfare/Module/Welfare/subView/NewDAView.h"
#include "features/welfare/Module/Welfare/subView/PZoltRechargeView/PZoltRechargeView.h"
#include "features/welfare/Module/Welfare/subView/SWView.h"
#include "features/welfare/Module/Welfare/subView/TLView.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFView.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Welfare::controller {

using ::common::Events::GameDispatcher;

WelfareCtrl::WelfareCtrl() { addEventListeners(); }

// Defined here because the header only forward-declares the view classes; the page members are
// destroyed where those classes are complete.
WelfareCtrl::~WelfareCtrl() = default;

void WelfareCtrl::addEventListeners() {
    // Binds a key's show event to a member function, which gets an empty Value because the
    // listener takes no event. The listener captures this, so mSubs must be cleared before the
    // object goes away.
    auto listen = [this](int32_t key, void (WelfareCtrl::*show)(const runtime::Value&)) {
        mSubs += GameDispatcher::addNotify(PopKey::showEvent(key),
                                           runtime::Listener([this, show] { (this->*show)(runtime::Value()); }));
    };
    listen(PopKey::UI_WELFARE_QF, &WelfareCtrl::showQFView);
    listen(PopKey::UI_WELFARE_ZF, &WelfareCtrl::showZFView);
    listen(PopKey::UI_WELFARE_DH, &WelfareCtrl::showDHView);
    listen(PopKey::UI_WELFARE_DA, &WelfareCtrl::showDAView);
    listen(PopKey::UI_WELFARE_JL, &WelfareCtrl::showJLView);
    listen(PopKey::UI_WELFARE_HD, &WelfareCtrl::showHDView);
    listen(PopKey::UI_WELFARE_CZ, &WelfareCtrl::showCZView);
    listen(PopKey::UI_WELFARE_FL, &WelfareCtrl::showFLView);
    listen(PopKey::UI_WELFARE_TL, &WelfareCtrl::showTLView);
    listen(PopKey::UI_WELFARE_SW, &WelfareCtrl::showSWView);
}

void WelfareCtrl::showQFView(const runtime::Value&) { _QFView.show(); }
// No page member stands behind this key: the view belongs to the login rewards, so
// disposeViewResource() has nothing to release for it.
void WelfareCtrl::showZFView(const runtime::Value&) {
    ::common::Seams::Seam<WelfareCtrlAsks>::ask().showLoginRewardView();
}
void WelfareCtrl::showDHView(const runtime::Value&) { _DHView.show(); }
void WelfareCtrl::showDAView(const runtime::Value&) { _DAView.show(); }
void WelfareCtrl::showJLView(const runtime::Value&) { _JLView.show(); }
void WelfareCtrl::showHDView(const runtime::Value&) { _HDView.show(); }
void WelfareCtrl::showFLView(const runtime::Value&) { _FLView.show(); }
void WelfareCtrl::showTLView(const runtime::Value&) { _TLView.show(); }
void WelfareCtrl::showSWView(const runtime::Value&) { _SWView.show(); }

// The platform is compared on each opening, and both pages are registered under the same window
// key.
void WelfareCtrl::showCZView(const runtime::Value&) {
    if (GameBase::platform::PlatformSDK::PLATFORM_NAME == ZOLT_CHANNEL)
        showCZViewPZolt();
    else
        showCZViewNormal();
}

void WelfareCtrl::showCZViewNormal() { _CZView.show(); }
void WelfareCtrl::showCZViewPZolt() { _CZVIEWZolt.show(); }

// Releases both recharge pages, so this method need not know which of them was opened.
void WelfareCtrl::disposeViewResource() {
    _QFView.dispose();
    _DHView.dispose();
    _DAView.dispose();
    _JLView.dispose();
    _HDView.dispose();
    _CZView.dispose();
    _CZVIEWZolt.dispose();
    _FLView.dispose();
    _TLView.dispose();
    _SWView.dispose();
}

// Stops listening before the base class is torn down, so no show event can open a page in between.
// Shown pages are not released here; endSingleton() does that first.
void WelfareCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::Welfare::controller
