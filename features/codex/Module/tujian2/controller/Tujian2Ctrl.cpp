/*
 * Connects the chapter codex's server messages to its model and opens the codex's two views. A
 * full list replaces the collected heroes and a single record adds one; either way
 * TUJIAN_INFO_CHANGE goes out after the model is updated, so listeners read the new state. Opening
 * a view also sends a request for the current list. The Tujian3View page is borrowed from the
 * shared view pool and handed back when its closing movement ends, whereas the Tujian2View is kept
 * and toggled.
 */
#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"

#include "features/codex/Module/tujian/model/TuJianProxy.h"
#include "features/codex/Module/tujian/model/TuJianZuHeVo.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/codex/Module/tujian2/view/Tujian2View.h"
#include "features/codex/Module/tujian2/vo/Tujian2Instance.h"
#include "features/codex/Module/tujian3/view/Tujian3View.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/tujian/SCMD3010.h"
#include "net/Socket/tujian/SCMD3011.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/Module/sysTips/tips/Banners.h"

namespace Module::tujian2::controller {

using ::common::Events::GameDispatcher;
using manager::Tujian2Mgr;
using YingLingNew::Start::model::YLStartManager;

namespace {

// A record without a config gives 0, and both handlers then drop it unless the hero table has a
// row for 0.
int32_t cfgOf(const Socket::tujian::SCMD3011& record) { return record.a_cfg.has_value() ? record.a_cfg->value : 0; }

}  // namespace

Tujian2Ctrl::Tujian2Ctrl() {
    mSubs += GameDispatcher::addNotify(YingLingNew::Start::controller::YLCommonEvent::MERC_SHOW_TUJIAN,
                                       runtime::Listener([this] { showView(); }));
    mSubs += GameDispatcher::addNotify(GameBase::WindowMgr::model::PopKey::showEvent(tujian3::view::Tujian3View::KEY),
                                       runtime::Listener([this] { onShowHandle(); }));
    mSubs += on(this, &Tujian2Ctrl::handle3010);
    mSubs += on(this, &Tujian2Ctrl::handle3011);
}

Tujian2Ctrl::~Tujian2Ctrl() { mSubs.clear(); }

void Tujian2Ctrl::dispose() {
    mSubs.clear();
    mBondClosed.cancel();
    MGController::dispose();
}

// Each view is moved out of its member before it is disposed, so code that runs during the
// disposal finds the member already empty. The close listener goes before the page does, so
// disposing the page cannot send it to the pool through OnViewClosed.
void Tujian2Ctrl::disposeViewResource() {
    if (auto view = std::move(_view)) view->dispose();
    _view.reset();
    mBondClosed.cancel();
    if (auto page = std::move(_view3)) page->dispose();
    _view3.reset();
}

void Tujian2Ctrl::req_info() { send(CMD_CHAPTER_CODEX); }

void Tujian2Ctrl::handle3010(const std::shared_ptr<Socket::tujian::SCMD3010>& message) {
    // The two lists run in parallel: the same index in both means the same hero, so a skipped
    // record must be left out of both.
    std::vector<int32_t> cfgs, mains;
    auto& heroes = *YLStartManager::getInstance();
    for (const auto& record : message->a_list) {
        if (!record) continue;
        const int32_t cfg = cfgOf(*record);
        // A hero the tables do not know cannot be shown: left out.
        auto row = heroes.getMercInitCfgVo(cfg);
        if (!row) continue;
        cfgs.push_back(cfg);
        mains.push_back(row->mainId);
    }
    auto& model = *Tujian2Mgr::getInstance();
    // Both lists are swapped in whole after the loop, and the notification follows, so no listener
    // sees a half-filled pair.
    model._hasArr = std::move(cfgs);
    model._hasArrMain = std::move(mains);
    GameDispatcher::sendNotify(vo::Tujian2Instance::TUJIAN_INFO_CHANGE);
}

void Tujian2Ctrl::handle3011(const std::shared_ptr<Socket::tujian::SCMD3011>& message) {
    const int32_t cfg = cfgOf(*message);
    auto row = YLStartManager::getInstance()->getMercInitCfgVo(cfg);
    if (!row) return;
    auto groups = tujian::model::TuJianProxy::instance();
    // This lookup has to come before the hero is added. With two heroes of a group held, it finds
    // nothing here and finds the group after the third is added, which shows the banner. If a
    // complete group is found already, no banner appears.
    const auto before = groups->getTuJianaZuHeVoByYingLingId(cfg);
    auto& model = *Tujian2Mgr::getInstance();
    model._hasArr.push_back(cfg);
    model._hasArrMain.push_back(row->mainId);
    GameDispatcher::sendNotify(vo::Tujian2Instance::TUJIAN_INFO_CHANGE);
    // The lookup returns a single group, so one message shows at most one banner even if the hero
    // completes several groups.
    const auto after = groups->getTuJianaZuHeVoByYingLingId(cfg);
    // Only the hero that completes a group announces it.
    if (before || !after) return;
    auto& banner = Module::sysTips::tips::TujianHeTip::getInstance();
    banner.vo = Module::sysTips::tips::TujianHeTip::Record{after->zuHeName, after->attributeType,
                                                           static_cast<int32_t>(after->attributeValue)};
    banner.showTip();
}

// The same notification opens and closes the view, since the pop state is flipped each time; the
// list is requested in both cases.
void Tujian2Ctrl::showView() {
    if (!_view) _view = std::make_shared<view::Tujian2View>();
    _view->setIsPop(!_view->isPop());
    req_info();
}

// The page is fetched once and then held until it has closed, so a repeated show event pops the
// same page instead of taking a second one. Showing it also resets the count of newly collected
// heroes.
void Tujian2Ctrl::onShowHandle() {
    if (!_view3) {
        auto pooled = std::dynamic_pointer_cast<tujian3::view::Tujian3View>(
            GameBase::Main::model::ViewPool::GetInstance().GetView(
                tujian3::view::Tujian3View::KEY, [](const GameBase::Main::view::ContentView& page) {
                    // The pool is searched by key and stores pages by their base type, so the test
                    // makes sure that the page found really is a Tujian3View.
                    return dynamic_cast<const tujian3::view::Tujian3View*>(&page) != nullptr;
                }));
        _view3 = pooled ? pooled : std::make_shared<tujian3::view::Tujian3View>();
        // Called for a new page as well as a pooled one, as the counterpart of OnPutIntoPool in
        // OnViewClosed.
        _view3->OnGetFromPool();
        mBondClosed = _view3->addEventListener(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED,
                                               engine::events::EventListener([this] { OnViewClosed(); }));
    }
    _view3->popView();
    req_info();
    tujian::model::TuJianProxy::instance()->clearNewYingLingNum();
}

void Tujian2Ctrl::OnViewClosed() {
    // The completion event alone does not tell opening from closing, so the page is given back
    // only when its status is SPLIT_BACK.
    if (!_view3 || _view3->splitStatus() != GameBase::WindowMgr::view::SplitBaseView::SPLIT_BACK) return;
    // The listener is dropped before the page is pooled, so a later user of the page does not
    // trigger this controller. With _view3 emptied as well, the next show event has to fetch a
    // page again.
    mBondClosed.cancel();
    auto page = std::move(_view3);
    _view3.reset();
    page->OnPutIntoPool();
    GameBase::Main::model::ViewPool::GetInstance().PushView(page);
}

}  // namespace Module::tujian2::controller
