/*
 * Runs the diamond draw as a small state machine driven by the frame event. run takes the price
 * off the shown diamonds, locks the currency display, sends the request and starts the effects;
 * the award event sets mAwardIn, which lets diamondRun count up. stopShow then tells the diamonds
 * to stop, and endShow closes the draw once the last one has fallen. A refusal or the release
 * timeout leads to the same stop without a win. The economy lock is shared with the rest of the
 * program, so each way out of a draw has to release it.
 */
#include "features/welfare/Module/Welfare/subView/MJView.h"

#include <algorithm>
#include <cmath>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/common/Display/EffectMovie.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/welfare/Module/Welfare/components/DropEffect.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "login/GameBase/Login/model/RadomNameMgr.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "mainscreen/Module/Economy/EconomyEvent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::Welfare::subView {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using module::WelfareManager;

namespace {
WelfareManager& model() { return *WelfareManager::getInstance(); }
Module::Economy::EconomyManager& economy() { return Module::Economy::EconomyManager::getInstance(); }
std::string numbered(int32_t id, int64_t value) { return LanguageConfig::Get(id) + std::to_string(value); }
}  // namespace

MJView::MJView() {
    setKey(KEY);
    _canSplit = true;
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    hasReturnBtn = true;
    setBackgroundKey(BACKGROUND);
    setDataRequester([this] { dataBuilder(); });
    setUiRPath(LAYOUT);
}

MJView::~MJView() {
    mFrame.cancel();
    runtime::clearTimeout(mTicker);
    runtime::clearTimeout(mRelease);
    // The lock outlives this page, so a draw cut off here must give it back; without a draw
    // running the lock is not this page's to touch.
    if (_running) economy()._is_lock = false;
}

// Steps by one hundredth of the remaining distance, rounded up, but by at least MIN_STEP, so the
// counter slows down yet still arrives. For a target of 1000, 0 goes to 10 and 900 to 903. The
// last step can pass the target (998 gives 1001), which is why diamondRun writes the award itself
// at the end. The cap at INT32_MAX keeps the cast in range.
int32_t MJView::nextCount(int32_t current, int32_t target) {
    if (target <= 0) return std::max(current, target);
    const double step = std::max(std::ceil(target * 0.01 * (target - current) / target), static_cast<double>(MIN_STEP));
    return static_cast<int32_t>(std::min<double>(current + step, INT32_MAX));
}

std::string MJView::text(const std::string& name) const {
    auto* field = t(name);
    return field ? field->text() : std::string();
}

void MJView::onInitView() {
    setText("_N_label_text1", LanguageConfig::Get(TEXT_TITLE));
    setText("_N_txt_need", LanguageConfig::Get(TEXT_NEED));
    setText("_N_txt_got", LanguageConfig::Get(TEXT_GOT));
    setText("_N_btn", LanguageConfig::Get(TEXT_BUTTON));
    bindTouchEvent("_N_btn", [this] { run(); });
    setTipVisible(false);
    mSubs.clear();
    mSubs += GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_MJ_CHANGE,
                                       runtime::Listener(mSubs.bind([this] { setInfo(); })));
    mSubs += GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_MJ_AWARD_CHANGE,
                                       runtime::Listener(mSubs.bind([this] {
                                           // An award that comes after the show was told to stop
                                           // no longer starts the counter.
                                           if (_running && !mStopping) mAwardIn = true;
                                           setAwardInfo();
                                       })));
    mSubs += GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_MJ_REFUSED,
                                       runtime::Listener(mSubs.bind([this] { refused(); })));
    setInfo();
    setName();
}

void MJView::dataBuilder() {
    if (skin()) {
        _showName = true;
        setName();
    }
    onDataCompleted();
}

void MJView::onDeactive() {
    // Stops only the winner line; a draw in progress keeps its frame listener and release timeout.
    // dataBuilder sets the flag again.
    _showName = false;
    runtime::clearTimeout(std::exchange(mTicker, 0));
    ContentView::onDeactive();
}

void MJView::setInfo() {
    // The price line is frozen during a draw; endShow clears _running before calling this, so a
    // price that changed meanwhile appears then.
    if (!_running) setText("_N_txt_need", numbered(TEXT_PRICE, model()._mj_diamond));
}

void MJView::setAwardInfo() { setText("_N_txt_got", numbered(TEXT_AWARD, model()._mj_award)); }

void MJView::setName() {
    if (!_showName) return;
    setText("_N_ver_name",
            LanguageConfig::Get(TEXT_WINNER) + GameBase::Login::model::RadomNameMgr::getInstance().getRamdomName());
    // A random value of 0.5 gives 100 + 350 = 450.
    const int32_t amount = 100 + static_cast<int32_t>(runtime::Random::next() * 700);
    setText("_N_ver_diamond",
            LanguageConfig::Get(TEXT_AMOUNT) + std::to_string(amount) + LanguageConfig::Get(TEXT_AMOUNT_UNIT));
    // setName is called from outside the timer as well, so the old timeout is cancelled to keep
    // one ticker.
    runtime::clearTimeout(mTicker);
    mTicker = runtime::setTimeout(
        [this] {
            mTicker = 0;
            setName();
        },
        TICKER_MS);
}

void MJView::run() {
    // The button works again as soon as the circle ends, so a draw can start while the last
    // diamonds of the previous one still fall. Clearing the flag lets setInfo write the current
    // price before it is charged.
    _running = false;
    setInfo();
    _currentUse = model()._mj_diamond;
    // Too few diamonds opens the purchase prompt and leaves before anything is deducted, locked or
    // sent.
    if (Config::AccountInfo::diamond < _currentUse) return Module::sysTips::SysController::getInstance().showBuy();
    auto record = economy().economy();
    // Both amounts are kept for refused: with 500 diamonds and a price of 100, mBefore is 500 and
    // mDeducted 400.
    mBefore = Config::AccountInfo::diamond;
    mDeducted = mBefore - _currentUse;
    record.diamond = mDeducted;
    economy().setEconomy(record);
    economy()._is_lock = true;
    runtime::clearTimeout(mRelease);
    mRelease = runtime::setTimeout(
        [this] {
            mRelease = 0;
            updateEconomy();
        },
        RELEASE_MS);
    mAwardIn = false;
    mStopping = false;
    model()._mj_waiting = true;
    controller::WelfareRequest::getInstance()->runMj();
    _currentDiamond = 0;
    setText("_N_txt_got", numbered(TEXT_COUNT, 0));
    removeAll();
    PlayEffect();
    StartDrop();
    setTipVisible(true);
    _running = true;
    // The frame listener of a previous draw may still be active; a second one would make the
    // counter and the diamonds run at double speed.
    if (!mFrame.active())
        mFrame = addEventListener(engine::events::Event::ENTER_FRAME,
                                  engine::events::EventListener([this] { diamondRun(); }));
}

// Reached from the release timeout or from refused. If the award has come, the show plays on and
// only the currency display is released early; endShow releases it again without harm.
void MJView::updateEconomy() {
    runtime::clearTimeout(std::exchange(mRelease, 0));
    // No award by now: the show ends without a win.
    if (_running && !mAwardIn) stopShow();
    economy()._is_lock = false;
    GameDispatcher::sendNotify(Module::Economy::EconomyEvent::ECONOMY_CHANGE);
}

void MJView::refused() {
    if (!_running || mAwardIn) return;
    // The price is given back only while the balance is still the one run wrote. If it was 400
    // after the deduction and has since become 450, another update has replaced it and it is left
    // alone.
    if (economy().economy().diamond == mDeducted) {
        auto record = economy().economy();
        record.diamond = mBefore;
        economy().setEconomy(record);
    }
    updateEconomy();
}

// One frame of the show, in a fixed order: move the diamonds, advance the counter, test for the
// win, test for the end. Counting and testing in the same frame shows the final amount at once,
// and an award of 0 wins without counting. The mStopping test keeps stopShow from running again on
// each later frame.
void MJView::diamondRun() {
    Drop();
    if (mAwardIn && _currentDiamond < model()._mj_award) {
        _currentDiamond = nextCount(_currentDiamond, model()._mj_award);
        setText("_N_txt_got", numbered(TEXT_COUNTING, _currentDiamond));
    }
    if (mAwardIn && !mStopping && _currentDiamond >= model()._mj_award) {
        setText("_N_txt_got", numbered(TEXT_WON, model()._mj_award));
        stopShow();
    }
    if (mStopping && IsAllDrop()) endShow();
}

void MJView::stopShow() {
    mStopping = true;
    StopDrop();
    OnCircleEffEnd();
}

void MJView::endShow() {
    mStopping = false;
    setTipVisible(false);
    _running = false;
    setInfo();
    mFrame.cancel();
    runtime::clearTimeout(std::exchange(mRelease, 0));
    economy()._is_lock = false;
    GameDispatcher::sendNotify(Module::Economy::EconomyEvent::ECONOMY_CHANGE);
}

void MJView::PlayEffect() {
    // Ending an old circle enables the button, so this has to come before the button is disabled
    // below.
    OnCircleEffEnd();
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setFrameRate(CIRCLE_RATE);
    addChild(_CircleEff);
    // Removing and adding an element again puts it on top of the other children of its parent.
    for (const char* name : {"_N_canvas_tsk", "_N_canvas_zs", "_N_txt_got"})
        if (auto* over = q(name); over && over->parent()) over->parent()->addChild(over->parent()->removeChild(over));
    if (auto* btn = b("_N_btn")) btn->setTouchable(false);
    _CircleEff->setX(CIRCLE_X);
    _CircleEff->setY(CIRCLE_Y);
    _CircleEff->IsCenterPivot = true;
    mEffect += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                            engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(CIRCLE, CIRCLE_SECONDS, true, 1);
}

void MJView::OnCircleEffEnd() {
    mEffect.clear();
    // The pointer is emptied before the effect is disposed, so a nested call finds nothing to do.
    // The button is enabled only if there was a circle.
    if (auto gone = std::exchange(_CircleEff, nullptr)) {
        gone->removeFromParent();
        gone->dispose();
        if (auto* btn = b("_N_btn")) btn->setTouchable(true);
    }
}

void MJView::StartDrop() {
    // The diamonds hang on the skin's parent when it has one, otherwise on the page.
    auto* holder = skin() && skin()->parent() ? skin()->parent() : this;
    _diamondArr.resize(DROPS);
    for (auto& drop : _diamondArr) {
        // The two values are drawn in separate declarations because the order in which function
        // arguments are evaluated is not fixed.
        const double r1 = runtime::Random::next(), r2 = runtime::Random::next();
        drop = std::make_unique<components::DropEffect>(holder, 8 + r1 * 10, DROP_STYLE, DROP_WIDTH, DROP_HEIGHT, r2);
    }
}

void MJView::Drop() {
    for (auto& drop : _diamondArr)
        if (drop) drop->Drop();
}

void MJView::StopDrop() {
    for (auto& drop : _diamondArr)
        if (drop) drop->stop();
}

void MJView::removeAll() {
    for (auto& drop : _diamondArr)
        if (drop) drop->removeItem();
}

bool MJView::IsAllDrop() const {
    // Empty slots count as fallen, and so does an empty list, so the show can end even without
    // diamonds.
    return std::all_of(_diamondArr.begin(), _diamondArr.end(), [](const auto& d) { return !d || d->dropOver(); });
}

void MJView::setTipVisible(bool visible) { setVisible({"_N_txt_got", "_N_canvas_tsk", "_N_canvas_zs"}, visible); }

void MJView::dispose() {
    mSubs.clear();
    mFrame.cancel();
    OnCircleEffEnd();
    removeAll();
    _diamondArr.clear();
    runtime::clearTimeout(std::exchange(mTicker, 0));
    // The release timeout is cancelled as well, so an unfinished draw must free the lock here.
    if (_running) economy()._is_lock = false;
    runtime::clearTimeout(std::exchange(mRelease, 0));
    ContentView::dispose();
}

}  // namespace Module::Welfare::subView
