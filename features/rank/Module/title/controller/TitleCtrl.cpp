/*
 * Carries title data from the server to the model and on to the screen: a reply replaces the
 * stored message in TitleMgr first and is announced second, so a listener that reads the model on
 * the event finds the new data. The two requests return nothing to their caller; an answer shows
 * up through those events. The pop-up is kept from one opening to the next, while its data is
 * asked for again at each opening.
 */
#include "features/rank/Module/title/controller/TitleCtrl.h"

#include "features/rank/Module/title/manager/TitleMgr.h"
#include "features/rank/Module/title/view/TitleView.h"
#include "features/rank/Module/title/vo/TitleEvent.h"
#include "net/Socket/title/CCMD4800.h"
#include "net/Socket/title/CCMD4803.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4803.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::title::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;

TitleCtrl::TitleCtrl() {
    mSubs +=
        GameDispatcher::addNotify(PopKey::showEvent(PopKey::TITLE_KEY), runtime::Listener([this] { showTitleView(); }));
    mSubs += on(this, &TitleCtrl::handler4800);
    mSubs += on(this, &TitleCtrl::handler4803);
    // The first own-titles request goes out as soon as the controller exists.
    toGetUserTitle();
}

TitleCtrl::~TitleCtrl() = default;

void TitleCtrl::disposeStatic() {
    mSubs.clear();
    // The pointer is moved out before dispose runs, so titleView() already gives null to code
    // called during the teardown.
    if (auto pop = std::move(_titleView)) pop->dispose();
    _titleView.reset();
    ::common::Singleton<TitleCtrl>::endIfCurrent(this);
}

void TitleCtrl::toGetUserTitle() { send(std::make_shared<Socket::title::CCMD4800>()); }

void TitleCtrl::toGetTitleRank() { send(std::make_shared<Socket::title::CCMD4803>()); }

void TitleCtrl::showTitleView() {
    if (!_titleView) _titleView = std::make_shared<view::TitleView>();
    // Has no effect while the pop-up has no skin; in that case its onInitView makes the same call
    // once the layout is there.
    _titleView->setIsPop(true);
    toGetUserTitle();
    toGetTitleRank();
}

void TitleCtrl::handler4800(const std::shared_ptr<Socket::title::SCMD4800>& msg) {
    // A null message keeps the last stored answer and announces nothing.
    if (!msg) return;
    manager::TitleMgr::getInstance()->scmd4800 = msg;
    GameDispatcher::sendNotify(vo::TitleEvent::TITLE_MY_CHANGE);
}

void TitleCtrl::handler4803(const std::shared_ptr<Socket::title::SCMD4803>& msg) {
    if (!msg) return;
    manager::TitleMgr::getInstance()->scmd4803 = msg;
    GameDispatcher::sendNotify(vo::TitleEvent::TITLE_RANK_CHANGE);
}

}  // namespace Module::title::controller
