#include "features/tower/Module/huizhangcopy/view/HZCopyView.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/gemcopy/view/GemCopyAutoPanels.h"
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/XMLEventDefine.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::huizhangcopy::view {

using ::common::Events::GameDispatcher;
using ::common::Events::XMLEventDefine;

HZCopyView::HZCopyView()
    : SheetPage(GameBase::WindowMgr::model::PopKey::HZ_COPY),
      _beforeView(std::make_shared<gemcopy::view::GemCopyAutoBegin>()),
      _inView(std::make_shared<gemcopy::view::GemCopyAutoIn>()),
      _overView(std::make_shared<gemcopy::view::GemCopyAutoOver>()) {
    auto* stage = StageManager::StageProxy::GStage();
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? stage->stageWidth() : 640,
                                                             stage ? stage->stageHeight() : 960, DIM_COLOR);
    if (_img) _skin->addChild(_img);
    for (const std::shared_ptr<GameBase::WindowMgr::view::ModuleBaseView>& panel :
         {std::static_pointer_cast<GameBase::WindowMgr::view::ModuleBaseView>(_beforeView),
          std::static_pointer_cast<GameBase::WindowMgr::view::ModuleBaseView>(_inView),
          std::static_pointer_cast<GameBase::WindowMgr::view::ModuleBaseView>(_overView)}) {
        panel->setX(PANEL_X);
        panel->setY(PANEL_Y);
        _skin->addChild(panel);
    }
    showType(HIDE_AUTO);
}

HZCopyView::~HZCopyView() = default;

void HZCopyView::addEvent() {
    mEvents.clear();
    mEvents +=
        GameDispatcher::addNotify(XMLEventDefine::AUTO_BATTLE_INFO_CHANGE, runtime::Listener([this] { updateView(); }));
    mEvents += GameDispatcher::addNotify(XMLEventDefine::AUTO_BATTLE_CLOSE, runtime::Listener([this] { closeAuto(); }));
    mEvents +=
        addEventListener(engine::events::Event::ENTER_FRAME, engine::events::EventListener([this] { updateTime(); }));
}

void HZCopyView::removeEvent() { mEvents.clear(); }

void HZCopyView::OnGetFromPool() {
    addEvent();
    controller::HZCopyCtrl::getInstance()->toGetLeiZhuArr();
    ContentView::OnGetFromPool();
    updateView();
}

void HZCopyView::OnPutIntoPool() {
    removeEvent();
    _inView->OnCircleEffEnd();
    ContentView::OnPutIntoPool();
}

void HZCopyView::dispose() {
    removeEvent();
    _inView->OnCircleEffEnd();
    ContentView::dispose();
}

void HZCopyView::updateView(const runtime::Value& /*data*/) {
    auto report = gemcopy::model::GemCopyMgr::getInstance()->scmd2015;
    if (report && !report->a_list.empty()) showType(SHOW_AUTO);
}

void HZCopyView::showType(int32_t type) {
    if (_img) _img->setVisible(false);
    _beforeView->setVisible(false);
    _inView->setVisible(false);
    _overView->setVisible(false);
    if (type != SHOW_AUTO) return;
    if (_img) _img->setVisible(true);
    auto gem = gemcopy::model::GemCopyMgr::getInstance();
    if (!gem->AutoMode()) {
        _beforeView->setVisible(true);
        _beforeView->updateInfo();
        return;
    }
    // Seconds times 1000 in 64 bits: an unsigned end time never wraps.
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    if (static_cast<double>(gem->AutoEndTime() * 1000) >= now) {
        _inView->setVisible(true);
        _inView->updateInfo();
        _inView->PlayEffect();
    } else {
        _overView->setVisible(true);
        _overView->updateInfo();
    }
}

void HZCopyView::updateTime() {
    if (++count % REFRESH_FRAMES != 0) return;
    if (_inView->visible()) {
        _inView->updateInfo();
        showType(SHOW_AUTO);
    }
    if (_overView->visible()) _overView->updateInfo();
}

}  // namespace Module::huizhangcopy::view
