/*
 * Carries alchemy requests to the server and the replies to the model and the page. A reply is
 * stored in LianJiMgr before the page is told to update, because the page reads its values from
 * there. The hits of a try wait in tempArr, and show() takes one off per timer shot until the
 * queue is empty or the page is away. unitime holds the one pending timer, with 0 for none, so a
 * new start cancels the old timer first.
 */
#include "features/market/Module/lianji/controller/LianJiCtrl.h"

#include "core/Config/LanguageConfig.h"
#include "features/market/Module/lianji/model/LianJiMgr.h"
#include "features/market/Module/lianji/view/LianJinTipView.h"
#include "features/market/Module/lianji/view/LianjiView.h"
#include "features/market/Module/market/manager/MarketFields.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/lianji/SCMD2700.h"
#include "net/Socket/lianji/SCMD2701.h"
#include "net/Socket/lianji/SCMD2701BaoJiInfo.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::lianji::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using model::LianJiMgr;

namespace {
constexpr double LJC_WORD_FONT_SIZE = 20;
constexpr double LJC_WORD_SECONDS = 0.7;
// A word keeps x at 50 and goes from y 400 to y 350, a rise of 50 units.
constexpr int32_t LJC_WORD_X = 50, LJC_WORD_START_Y = 400, LJC_WORD_END_Y = 350;
constexpr uint32_t LJC_WORD_COLOR = 0x00FF00;
}  // namespace

LianJiCtrl::LianJiCtrl() : _view(PAGE_KEY) {
    // No command number is given here: the handler's parameter type tells which message it
    // receives.
    mSubs += on(this, &LianJiCtrl::updateLianJiInfo);
    mSubs += on(this, &LianJiCtrl::handlerGet);
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PAGE_KEY), runtime::Listener(this, &LianJiCtrl::openLianJiView));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(TIP_KEY),
                                       runtime::Listener(this, &LianJiCtrl::showLianJinTipView));
}

// The timer's callback captures this, so it must not outlive the controller.
LianJiCtrl::~LianJiCtrl() { cancelFloat(); }

void LianJiCtrl::dispose() {
    mSubs.clear();
    cancelFloat();
    tempArr.clear();
}

// Drops the views and the waiting hits but keeps mSubs, so the notifications that open the page
// and the tip are still answered afterwards.
void LianJiCtrl::disposeViewResource() {
    _view.dispose();
    pageGone();
    // The member is null once moved from, so the next showLianJinTipView builds a new pop-up.
    if (auto tip = std::move(_lianJinTipView)) tip->dispose();
}

void LianJiCtrl::requestLianJiInfo() { _Socket->sendMessage(CMD_ALCHEMY_STATE, common::BaseData::Int8(0)); }

void LianJiCtrl::requestLianJi(int32_t type) { _Socket->sendMessage(CMD_ALCHEMY_TRY, common::BaseData::Int8(type)); }

void LianJiCtrl::updateLianJiInfo(const std::shared_ptr<Socket::lianji::SCMD2700>& message) {
    LianJiMgr::getInstance()->lianJiInfo = message;
    if (auto& page = _view.page()) page->updateView();
    Module::Welfare::module::WelfareManager::getInstance()->refreshHDTips();
}

void LianJiCtrl::handlerGet(const std::shared_ptr<Socket::lianji::SCMD2701>& message) {
    LianJiMgr::getInstance()->getInfo = message;
    // Null entries are left out because show() dereferences what it takes. New hits go behind
    // those still waiting and are taken from the back: with a waiting and b, c arriving, the order
    // is c, b, a.
    for (const auto& hit : message->c_baoji)
        if (hit) tempArr.push_back(hit);
    // Stops the running gap, so the newest hit floats at once and not after the rest of the 200
    // ms.
    cancelFloat();
    show();
    if (auto& page = _view.page()) page->updateView();
}

void LianJiCtrl::cancelFloat() {
    if (unitime != 0) runtime::clearTimeout(unitime);
    unitime = 0;
}

runtime::Value LianJiCtrl::wordOf(const Socket::lianji::SCMD2701BaoJiInfo& hit) {
    std::string prefix;
    // A grade outside 1 to 3 gets no prefix, so an a_exp of 120 reads just "120".
    switch (Module::market::num(hit.b_baoji)) {
        case 1: prefix = Config::LanguageConfig::Get(TEXT_HIT_NORMAL); break;
        case 2: prefix = Config::LanguageConfig::Get(TEXT_HIT_BIG); break;
        case 3: prefix = Config::LanguageConfig::Get(TEXT_HIT_SUPER); break;
        default: break;
    }
    auto word = runtime::Value::object();
    word.set("txt", runtime::Value(prefix + std::to_string(Module::market::num(hit.a_exp))));
    word.set("bold", runtime::Value(true));
    word.set("fontSize", runtime::Value(LJC_WORD_FONT_SIZE));
    word.set("delay", runtime::Value(LJC_WORD_SECONDS));
    word.set("sx", runtime::Value(LJC_WORD_X));
    word.set("sy", runtime::Value(LJC_WORD_START_Y));
    word.set("tx", runtime::Value(LJC_WORD_X));
    word.set("ty", runtime::Value(LJC_WORD_END_Y));
    word.set("alpha", runtime::Value(0));
    word.set("color", runtime::Value(LJC_WORD_COLOR));
    return word;
}

void LianJiCtrl::show() {
    cancelFloat();
    // With the page away the hits are dropped, not kept, so opening it later does not float old
    // ones.
    if (tempArr.empty() || !isShow()) {
        tempArr.clear();
        return;
    }
    auto hit = std::move(tempArr.back());
    tempArr.pop_back();
    GameDispatcher::sendNotify(::common::Events::EffectMessage::FlutterWordEffect, wordOf(*hit));
    // The last hit arms a timer too, and that shot finds the queue empty and ends the chain. Three
    // hits float at about 0, 200 and 400 ms, and the shot at 600 ms stops.
    unitime = runtime::setTimeout([this] {
        // This timer has fired, so its id is cleared before show() calls cancelFloat, which would
        // otherwise cancel a spent id.
        unitime = 0;
        show();
    }, FLOAT_GAP_MS);
}

void LianJiCtrl::openLianJiView() {
    auto& page = _view.take();
    page.popView();
    // Draws the last stored state at once; the request that follows brings a newer one through
    // updateLianJiInfo.
    page.updateView();
    requestLianJiInfo();
}

void LianJiCtrl::pageGone() {
    cancelFloat();
    tempArr.clear();
}

void LianJiCtrl::showLianJinTipView() {
    if (!_lianJinTipView) _lianJinTipView = std::make_shared<view::LianJinTipView>();
    _lianJinTipView->setIsPop(true);
}

}  // namespace Module::lianji::controller
