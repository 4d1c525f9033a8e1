/*
 * Links the server's advancement messages to the page without calling it directly. Replies are
 * written into YLAdvanceMgr first and announced through GameDispatcher afterwards, and the page
 * reads the store when it hears the notice. Requests go the other way, from the page through
 * runAdvance and reqCost.
 */
#include "features/herogrowth/Module/YingLingNew/YLAdvance/controller/YLAdvanceCtrl.h"

#include "display/events/EventDispatcher.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceView.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"
#include "net/Socket/yinglingCmd/CCMD1555.h"
#include "net/Socket/yinglingCmd/SCMD1555.h"
#include "net/Socket/yinglingCmd/SCMD1555Info.h"
#include "net/Socket/yinglingCmd/SCMD1556.h"
#include "net/Socket/yinglingCmd/SCMD1557.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"

namespace Module::YingLingNew::YLAdvance::controller {

using ::common::Events::GameDispatcher;
using manager::YLAdvanceMgr;
using Start::controller::YLCommonEvent;
namespace msg = Socket::yinglingCmd;

YLAdvanceCtrl::YLAdvanceCtrl() { addEventListeners(); }

YLAdvanceCtrl::~YLAdvanceCtrl() = default;

// The subscriptions are made in the constructor and held in mSubs, so replies are stored even
// while no page is open, until dispose clears them.
void YLAdvanceCtrl::addEventListeners() {
    using Self = YLAdvanceCtrl;
    mSubs += GameDispatcher::addNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_ADVANCE,
                                       runtime::Listener(this, &Self::showView));
    mSubs += on(this, &Self::handle1555);
    mSubs += on(this, &Self::handle1556);
    mSubs += on(this, &Self::handle1557);
}

// The count is narrowed to an Int8, which holds the page's 1 and 10; a larger batch must stay
// within 127.
void YLAdvanceCtrl::runAdvance(int32_t mercId, int32_t times) {
    auto message = std::make_shared<msg::CCMD1555>();
    message->a_mercId = static_cast<uint32_t>(mercId);
    message->b_times = Socket::Int8(times);
    send(message);
}

void YLAdvanceCtrl::reqCost() { send(CMD_COST); }

void YLAdvanceCtrl::handle1555(const std::shared_ptr<msg::SCMD1555>& message) {
    std::vector<int32_t> runs;
    runs.reserve(message->a_list.size());
    for (const auto& roll : message->a_list)
        if (roll) runs.push_back(roll->a_id->value);
    // The results must be in the store before the notice, because playRun takes no argument and
    // reads _runArr itself, with entry 0 going to slot 1.
    YLAdvanceMgr::getInstance()->_runArr = std::move(runs);
    GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_ADVANCE_RUN);
}

// The three values are replaced together before the notice, so updateCost does not mix a new free
// count with old prices.
void YLAdvanceCtrl::handle1556(const std::shared_ptr<msg::SCMD1556>& message) {
    auto store = YLAdvanceMgr::getInstance();
    store->_freeTimes = message->a_free->value;
    store->_cost = message->b_cost->value;
    store->_cost10 = message->c_cost->value;
    GameDispatcher::sendNotify(YLCommonEvent::MERC_ADVANCE_COST_CHANGE);
}

void YLAdvanceCtrl::handle1557(const std::shared_ptr<msg::SCMD1557>& message) {
    // Kept for showRunTip, which reads it later, once the reels have stopped and the delay has
    // passed. The floating text below does not wait for the reels.
    YLAdvanceMgr::getInstance()->_scmd1557 = message;
    GameDispatcher::sendNotify(::common::Events::EffectMessage::FlutterWordEffect, flutterOf(*message));
}

// Packs the number of rolls made into a floating text: with a_times 7, the 7 stands between
// WORD_BEFORE and WORD_AFTER. The keys are read by name by the effect's receiver, so they must
// keep their spelling.
runtime::Value YLAdvanceCtrl::flutterOf(const msg::SCMD1557& message) {
    auto word = runtime::Value::object();
    word.set("txt", runtime::Value(WORD_BEFORE + std::to_string(message.a_times->value) + WORD_AFTER));
    word.set("bold", runtime::Value(true));
    word.set("fontSize", runtime::Value(WORD_FONT_SIZE));
    word.set("delay", runtime::Value(WORD_SECONDS));
    word.set("sy", runtime::Value(WORD_START_Y));
    word.set("ty", runtime::Value(WORD_END_Y));
    word.set("alpha", runtime::Value(0));
    word.set("color", runtime::Value(WORD_COLOR));
    return word;
}

void YLAdvanceCtrl::showView() { _view.retake().popView(); }

void YLAdvanceCtrl::OnViewClosed() { _view.onClosed(); }

void YLAdvanceCtrl::disposeViewResource() { _view.dispose(); }

void YLAdvanceCtrl::dispose() {
    // Message handling ends before the base class is disposed, so no reply reaches a controller
    // that is half torn down.
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::YingLingNew::YLAdvance::controller
