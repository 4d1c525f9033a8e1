/*
 * Connects the gem copy pages with the server: user actions send commands, and the answers are
 * written into GemCopyMgr before the pages are redrawn from it. The page opened first is
 * _beforeView; openGemCopy shows _view. _isUpdateBeforeView links the two halves: it is set
 * wherever the state is asked for here, and the next state answer then also refreshes _beforeView
 * and clears it.
 */
#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"

#include <algorithm>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "features/tower/Module/common/Tips.h"
#include "features/tower/Module/common/Wire.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/gemcopy/vo/GemCopyVo.h"
#include "net/Socket/MessageBody.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2015Info.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/gemcopyCmd/SCMD2300Merc.h"
#include "net/Socket/gemcopyCmd/SCMD2301.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "services/common/Events/XMLEventDefine.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/SaleTip.h"

namespace Module::gemcopy::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using model::GemCopyMgr;
using Module::sysTips::tips::SaleTip;

GemcopyCtrl::GemcopyCtrl() : _view(PopKey::GEM_COPY), _beforeView(PopKey::GEM_COPY) {
    // The window's own UI event and the return button both lead to the same opening page.
    for (const std::string& type :
         {::common::Events::MGUIEvent::getUIEvent(PopKey::GEM_COPY), std::string(EVENT_GEMCOPY_RETURN_BTN)})
        mSubs += GameDispatcher::addNotify(type, runtime::Listener([this] { openGemCopyMainBefore(); }));
    mSubs += on(this, &GemcopyCtrl::handle2300);
    mSubs += on(this, &GemcopyCtrl::handle2301);
    mSubs += on(this, &GemcopyCtrl::handle2015);
}

GemcopyCtrl::~GemcopyCtrl() = default;

void GemcopyCtrl::dispose() {
    mSubs.clear();
    disposeViewResource();
}

void GemcopyCtrl::disposeViewResource() {
    _view.dispose();
    _beforeView.dispose();
}

void GemcopyCtrl::openGemCopyMainBefore() {
    // Only a missing page is built and has its state asked for; an existing one is just popped up
    // with what it already shows.
    if (!_beforeView.page()) {
        _beforeView.take();
        // The tables are read before the state is asked for, so they are in place when the answer
        // is handled.
        GemCopyMgr::getInstance()->parseXml();
        _isUpdateBeforeView = true;
        send(CMD_STATE);
    }
    _beforeView.page()->popView();
}

void GemcopyCtrl::openGemCopy() { _view.show(); }

// Orders by end time, earliest first. Equal times give 1, never 0, so callers should only test for
// a negative result.
int32_t GemcopyCtrl::sortFun(const Socket::gemcopyCmd::SCMD2015Info& first,
                             const Socket::gemcopyCmd::SCMD2015Info& second) {
    return first.d_end_time < second.d_end_time ? -1 : 1;
}

// Handles a reset request in three steps: a notice alone at stage 1-1, an immediate reset while
// free ones remain, and otherwise a tip with the price that resets only on confirmation.
void GemcopyCtrl::resetBount() {
    auto gem = GemCopyMgr::getInstance();
    auto stage = gem->curGemCopyVo();
    if (!stage) return;
    if (stage->bigbout == 1 && stage->smallbout == 1) return tower::warnTip(TEXT_FIRST_STAGE);
    if (gem->freeResetCount() > 0) {
        // A free reset has no price to confirm, so it takes the same path as a pressed OK button.
        resetCallback(SaleTip::OK_BUTTON);
        return tower::warnTip(TEXT_FREE_RESET);
    }
    tower::spendTip(stage->resetCost, mSubs.bind([this](const std::string& button) { resetCallback(button); }));
}

// Any button but OK leaves everything untouched. The state is asked for after the reset command,
// so that its answer can show the new progress.
void GemcopyCtrl::resetCallback(const std::string& button) {
    if (button != SaleTip::OK_BUTTON) return;
    send(CMD_RESET);
    GemCopyMgr::getInstance()->clearCurSelectes();
    _isUpdateBeforeView = true;
    send(CMD_STATE);
}

void GemcopyCtrl::reqAutoInfo() { send(CMD_AUTO_BATTLE); }

void GemcopyCtrl::startAuto() { _Socket->sendMessage(CMD_AUTO_START, Socket::Int8(AUTO_START)); }

void GemcopyCtrl::cnacelAuto() { _Socket->sendMessage(CMD_AUTO_START, Socket::Int8(AUTO_CANCEL)); }

void GemcopyCtrl::takeAutoAward() { send(CMD_AUTO_AWARD); }

void GemcopyCtrl::handle2300(const std::shared_ptr<Socket::gemcopyCmd::SCMD2300>& msg) {
    auto gem = GemCopyMgr::getInstance();
    gem->setProgress(tower::wireInt(msg->a_bigbout), tower::wireInt(msg->b_smallbout));
    // The list is emptied before the loop adds to it; otherwise entries from the previous answer
    // would pile up with the new ones.
    gem->clearPaichu();
    gem->setResetInfo(tower::wireInt(msg->d_freeResetCount), tower::wireInt(msg->e_costResetCount),
                      tower::wireInt(msg->f_needVipLevel));
    for (const auto& merc : msg->c_paichu)
        if (merc) gem->addPaiChu(static_cast<Socket::MercId>(merc->a_mercId));
    if (auto page = _view.page()) page->extendUdate();
    // Answers that nobody here asked for on behalf of the opening page skip this block and refresh
    // just _view.
    if (_isUpdateBeforeView) {
        runtime::Event event(EVENT_GEMCOPY_CHANGE);
        dispatchEvent(event);
        if (auto page = _beforeView.page()) page->updateView(runtime::Value::null());
        _isUpdateBeforeView = false;
    }
}

// After the scene switch the current selections are dropped and the state is asked for again,
// which marks the opening page for a redraw.
void GemcopyCtrl::handle2301(const std::shared_ptr<Socket::gemcopyCmd::SCMD2301>& msg) {
    GameBase::MinorFight::controller::MinorController::getInstance()->switchScene(msg->a_mapId);
    GemCopyMgr::getInstance()->clearCurSelectes();
    _isUpdateBeforeView = true;
    send(CMD_STATE);
}

void GemcopyCtrl::handle2015(const std::shared_ptr<Socket::gemcopyCmd::SCMD2015>& msg) {
    auto& list = msg->a_list;
    // Null entries must go before sorting, since the comparison dereferences both sides. The list
    // is a reference, so the message itself is changed.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    // End times 30, 10, 10 become 10, 10, 30, and the stable sort keeps the two equal ones in the
    // order they arrived.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return sortFun(*a, *b) < 0; });
    // Stored before the notice goes out, so listeners that read scmd2015 find the new, sorted
    // list.
    GemCopyMgr::getInstance()->scmd2015 = msg;
    GameDispatcher::sendNotify(::common::Events::XMLEventDefine::AUTO_BATTLE_INFO_CHANGE);
}

}  // namespace Module::gemcopy::controller
