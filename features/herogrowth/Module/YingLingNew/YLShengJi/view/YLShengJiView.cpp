/*
 * Runs the level-up page from choosing heroes to showing the result. The hero and fodder feed both
 * the figures and the preview, whose values showYL works out and startBlick draws frame by frame.
 * The button goes through runSJ and its confirmations to levelFunc, which sends the request; the
 * MERC_XISHENG_CLEAR notice then starts playSjEffect, whose timers call ShowWindow and updateAll.
 * The mode and the result code live in the shared YLShengJiMrg, the picked heroes in
 * YLSelectManager. Listeners and timers must be dropped on leaving, and addEvent puts the
 * listeners back when the page returns from the pool.
 */
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/common/Display/EffectMovie.h"
#include "display/events/EnterFrameEvent.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercExpCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/PageParts.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLCard.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLList.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::YLShengJi::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using manager::YLShengJiMrg;
using SelectHelper::model::YLSelectManager;
using Start::controller::YLCommonEvent;
using Start::controller::YLStartController;
using Start::model::YLStartManager;
using I = SelectHelper::model::YLSelectInstance;

namespace {

// No answer means that no question was asked, so the step goes on; a closed confirmation goes on
// only with OK.
bool goesOn(CloseEvent* answer) { return !answer || answer->detail == Alert::OK; }

// Read from the shared manager at each call and not stored, so the page follows a change of mode
// at its next refresh.
int32_t mode() { return YLShengJiMrg::getInstance()->TYPE; }

}  // namespace

YLShengJiView::YLShengJiView() : GrowthPage(KEY) {
    setMercBaseArr();
    setDataRequester([this] { dataBuilder(); });
    loadLayouts(LAYOUT);
}

// Only the timers: the listeners go with their members, and the display tree may
// be going too (the run's end), so nothing is drawn again here.
YLShengJiView::~YLShengJiView() { clearTimers(); }

// Each entry is a record of its own, not one shared pointer repeated, so a change to one would not
// show in the others.
void YLShengJiView::setMercBaseArr() {
    _mercBaseArr.clear();
    for (int32_t i = 0; i < EMPTY_CARDS; ++i)
        _mercBaseArr.push_back(std::make_shared<Start::model::vo::MercBaseInfo>());
}

void YLShengJiView::onInitView() {
    if (auto* hint = find<engine::text::TextField>("_txt3")) {
        hint->setText(LanguageConfig::Get(TEXT_HINT));
        hint->setVisible(false);
    }
    // The card builds after the page: the hero, its figures and the preview are shown again then.
    buildCardAndList([this](engine::events::Event*) { clickCard(); },
                     [this] {
                         updateMerc();
                         updateInfo();
                         showYL();
                     });
    // Relies on buildCardAndList having set _mercView: it is dereferenced here without a test, so
    // this line cannot move above that call.
    mTouches += engine::events::onTap(*_mercView, [this] { onTouchHead(); });

    // Ties a layout button to a method of the page; a button that the layout lacks is passed over.
    auto bindButton = [this](const char* name, void (YLShengJiView::*handler)()) {
        auto* button = find<engine::display::DisplayObject>(name);
        if (!button) return;
        mTouches += engine::events::onTap(*button, [this, handler] { (this->*handler)(); });
    };
    bindButton("_btnSJ", &YLShengJiView::_btnSJTouchHandler);
    bindButton("_btnAdd", &YLShengJiView::_btnAddTouchHandler);

    updateMerc();
    updateList();
    updateInfo();
    showYL();
}

// Data may come before the layout is built. Then only its arrival is reported, and onInitView does
// the first drawing later.
void YLShengJiView::dataBuilder() {
    if (skin()) {
        refreshShown();
        addEvent();
        showYL();
        YLStartController::getInstance()->read_new();
    }
    onDataCompleted();
}

// The redraw without the data handshake of dataBuilder, used after auto-add and once a level-up
// has played out.
void YLShengJiView::updateAll() {
    refreshShown();
    addEvent();
    showYL();
}

// Called again at each refresh, so the old listeners are cleared first. With two listeners for
// MERC_XISHENG_CLEAR, one answer would run playSjEffect twice and show its result twice.
void YLShengJiView::addEvent() {
    mBus.clear();
    mBus += GameDispatcher::addNotify(YLCommonEvent::MERC_XISHENG_CLEAR,
                                      runtime::Listener(this, &YLShengJiView::playSjEffect));
    listenHeroChanges(mBus);
    mBus += GameDispatcher::addNotify(YLShengJiMrg::SJ_RESULT_CHANGE,
                                      runtime::Listener(this, &YLShengJiView::onResultChange));
}

void YLShengJiView::removeEvent() { mBus.clear(); }

// Puts back the listeners that leave() removed. The list may still be missing if the layout was
// not built.
void YLShengJiView::OnGetFromPool() {
    addEvent();
    if (_list) _list->AddListener();
    ContentView::OnGetFromPool();
}

// Leaving the page stops listening, the blink, the request's timers and clip, and frees the button.
void YLShengJiView::leave() {
    removeEvent();
    mAlerts.clear();
    stopYL();
    clearTimers();
    stopWaitClip();
    // The listener for the answer is gone by now, so playSjEffect can no longer free the button.
    // If the flag stayed set, runSJ would return at once after the page is opened again.
    mRequestOut = false;
    mResultLate = false;
}

// ---- choosing ----

void YLShengJiView::onTouchHead() {
    // The purpose must be set before the notice that opens the picker. In breakthrough mode the
    // chosen fodder is emptied too, so that fodder picked for the old hero is not kept for the new
    // one.
    auto picker = YLSelectManager::getInstance();
    if (mode() == YLShengJiMrg::TYPE_SHENGJI) {
        picker->setTYPE(I::MERC_SELECT_SHENGJI_MAIN);
    } else if (mode() == YLShengJiMrg::TYPE_TUPO) {
        picker->setSelectArr(I::MERC_SELECT_TUPO_SUB, {});
        picker->setTYPE(I::MERC_SELECT_TUPO_MAIN);
    }
    GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::contentEvent(7),
                               runtime::Value(GameBase::WindowMgr::model::PopKey::YINGLING_SELECT));
}

void YLShengJiView::clickCard() {
    YLSelectManager::getInstance()->setTYPE(fodderPurpose());
    GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::contentEvent(7),
                               runtime::Value(GameBase::WindowMgr::model::PopKey::YINGLING_SELECT));
}

// Any mode but breakthrough counts as level-up here, so there is always a purpose to hand to the
// picker.
int32_t YLShengJiView::fodderPurpose() const {
    return mode() == YLShengJiMrg::TYPE_TUPO ? I::MERC_SELECT_TUPO_SUB : I::MERC_SELECT_SHENGJI_SUB;
}

// Replaces the chosen fodder with all heroes that pass the filter, the star rule, the lending test
// and rank 0. It uses the level-up purpose whatever the mode.
void YLShengJiView::_btnAddTouchHandler() {
    auto picker = YLSelectManager::getInstance();
    picker->setTYPE(I::MERC_SELECT_SHENGJI_SUB);
    auto& store = *YLStartManager::getInstance();
    std::vector<Socket::MercId> kept;
    for (const auto& merc : SelectHelper::model::YLFilterHelper::getMercs(I::MERC_SELECT_SHENGJI_SUB, false, false,
                                                                          true, false, 0, false, false)) {
        auto cfg = store.getMercInitCfgVo(merc->mercCfgId);
        if (!cfg) continue;
        // Stars 0 to 2 pass and so does anything above 20: star 2 and star 21 are kept, star 3 and
        // star 20 are not.
        const bool lowOrSuper = cfg->star == 1 || cfg->star == 2 || cfg->star == 0 || cfg->star > SUPER_STAR;
        if (lowOrSuper && !store.lentOut(merc->mercId) && cfg->rank == 0) kept.push_back(merc->mercId);
    }
    // Noted before the move, since the content of kept cannot be relied on afterwards. An empty
    // result still replaces the earlier choice, and the warning comes after the redraw.
    const bool none = kept.empty();
    picker->setCurSelectArr(std::move(kept));
    updateAll();
    if (none) warn(LanguageConfig::Get(TEXT_NOTHING_TO_ADD));
}

void YLShengJiView::updateMerc() {
    if (skin())
        showMain(mode() == YLShengJiMrg::TYPE_TUPO ? I::MERC_SELECT_TUPO_MAIN : I::MERC_SELECT_SHENGJI_MAIN);
}

// The preview is worked out from the fodder, so it is refreshed after the new fodder is shown.
void YLShengJiView::updateList() {
    if (!skin()) return;
    showFodder(fodderPurpose());
    showYL();
}

// ---- figures ----

void YLShengJiView::updateInfo() {
    if (mode() == YLShengJiMrg::TYPE_SHENGJI) updateShengJiInfo();
    else if (mode() == YLShengJiMrg::TYPE_TUPO) updateTupoInfo();
}

void YLShengJiView::updateShengJiInfo() {
    showCaptions(TEXT_GAIN, TEXT_ROOM, TEXT_BUTTON);
    // Reset before the early return, so that without a hero no old value is left for runSJ to ask
    // about.
    isExpTooMuch = false;
    if (!_mainMerc) {
        putText(_addexp, "");
        putText(_totexp, "");
        return;
    }
    const auto feed = feedFigures(*_mainMerc, _subArr);
    putText(_addexp, std::to_string(feed.gain));
    putText(_totexp, std::to_string(feed.room));
    // Only a real excess counts: a gain of 600 into a room of 500 sets the flag, a gain of exactly
    // 500 does not.
    isExpTooMuch = feed.room < feed.gain;
}

void YLShengJiView::updateTupoInfo() {
    showCaptions(TEXT_TP_CAP, TEXT_TP_NEXT, TEXT_TP_BUTTON);
    // The stat gains belong to the level-up preview and must not stay beside breakthrough figures.
    auto clearGains = [this] {
        if (!_mercView) return;
        for (auto* field : {_mercView->atkAddText(), _mercView->defAddText(), _mercView->hpAddText()})
            putText(field, "");
    };
    clearGains();
    if (!_mainMerc) {
        putText(_addexp, "");
        putText(_totexp, "");
        if (_mercView && _mercView->bar()) _mercView->bar()->setScaleX(0);
        return;
    }
    auto& store = *YLStartManager::getInstance();
    auto cfg = store.getMercInitCfgVo(_mainMerc->mercCfgId);
    auto figures = tupoFigures(*_mainMerc, TEXT_TP_NEXT_AFTER, TEXT_TP_CAP_MID, TEXT_TP_CAP_AFTER);
    if (!cfg || !figures.known) return;
    // Comes after showCaptions, because it writes over the caption that call put in _txt2. The
    // figures below are still filled for a hero at the maximum.
    if (figures.maxed) {
        putText(_txt2, LanguageConfig::Get(TEXT_TP_MAX));
        setButtonOn(false);
    }
    putText(_totexp, figures.total);
    putText(_addexp, figures.add);
    // Without an experience row the bar ratio is worked out with a need of 0.
    auto exp = store.getExpCfgByMercIdAndLv(cfg->star, _mainMerc->mercLv);
    if (_mercView && _mercView->bar())
        _mercView->bar()->setScaleX(
            Module::YingLingNew::common::YLMercView::barRatio(_mainMerc->mercExp, exp ? exp->needExp : 0));
}

// ---- the preview blink ----

void YLShengJiView::showYL() {
    // A preview needs both a hero and fodder; when either goes, the blink ends and the card
    // returns to its plain look.
    if (!_mainMerc || _subArr.empty()) {
        stopYL();
        return;
    }
    auto& store = *YLStartManager::getInstance();
    auto cfg = store.getMercInitCfgVo(_mainMerc->mercCfgId);
    const int32_t star = cfg ? cfg->star : 0;
    const int32_t lv = _mainMerc->mercLv;
    auto expRow = store.getExpCfgByMercIdAndLv(star, lv);
    _oldLv = lv;
    _oldScale = Module::YingLingNew::common::YLMercView::barRatio(_mainMerc->mercExp, expRow ? expRow->needExp : 0);
    // The hero's own experience counts along with the fodder's: 300 held and 900 from fodder make
    // 1200, and the level, held below by the cap, is worked out from that sum.
    const int32_t total = _mainMerc->mercExp + store.calculate_eat_exp(_subArr);
    const int32_t cap = store.getLvLimit(*_mainMerc);
    const int32_t gained = store.calculate_up_lv(star, lv, cap, total);
    // At level 10 with 2 levels gained this gives 12, and the stats are then worked out for the
    // step from 10 to 12. Without stored stats for the hero there is no new record, and the gains
    // stay blank.
    _newLv = _oldLv + gained;
    _oldCmd = store.getExInfoByMercId(_mainMerc->mercId);
    const int32_t zz = store.get_zz_cfgId(_mainMerc->mercCfgId, _newLv);
    _newCmd = _oldCmd ? store.getAfterAttri(*_oldCmd, _oldLv, _newLv, _mainMerc->mercCfgId, zz) : nullptr;
    _newScale = store.calculate_up_exp_scale(star, lv, cap, total);
    if (_mercView) {
        auto* atk = _mercView->atkAddText();
        auto* def = _mercView->defAddText();
        auto* hp = _mercView->hpAddText();
        // Gains show only when a level is really gained. With attack 100 now and 130 at the new
        // level the field reads "+30"; if the fodder only moves the bar, the three fields are
        // emptied.
        if (gained > 0 && _oldCmd && _newCmd) {
            putText(atk, "+" + std::to_string(_newCmd->h_att - _oldCmd->h_att));
            putText(def, "+" + std::to_string(_newCmd->i_def - _oldCmd->i_def));
            putText(hp, "+" + std::to_string(_newCmd->d_hp - _oldCmd->d_hp));
        } else {
            for (auto* field : {atk, def, hp}) putText(field, "");
        }
    }
    // Restarts the fade, but not the half that is showing. A blink already running keeps its
    // listener and takes up the new values at its next frame, because startBlick reads them from
    // the fields.
    _blick_counter = 1;
    if (!mBlink.active())
        mBlink = addEventListener(engine::events::EnterFrameEvent::ENTER_FRAME,
                                  engine::events::EventListener([this] { startBlick(); }));
}

void YLShengJiView::startBlick() {
    // Each half lasts frames 1 to 50; at 51 the view swaps between current and preview values and
    // counts from 1 again.
    if (_blick_counter > BLINK_FRAMES) {
        _show_flag = !_show_flag;
        _blick_counter = 1;
    }
    // Fades in and out within one half: frame 10 gives 0.4, frame 25 gives 1, frame 40 gives 0.4
    // and frame 50 gives 0. The swap thus happens while the bar is invisible. The factor 2.0 comes
    // first to keep the division out of whole numbers.
    const double a = _blick_counter < BLINK_FRAMES / 2
                         ? 2.0 * _blick_counter / BLINK_FRAMES
                         : 2.0 * (BLINK_FRAMES - _blick_counter) / BLINK_FRAMES;
    const char* style = _show_flag ? STYLE_PREVIEW : STYLE_NOW;
    const int32_t level = _show_flag ? _newLv : _oldLv;
    const double scale = _show_flag ? _newScale : _oldScale;
    if (_mercView) {
        // Gains belong to the preview half only, so they are invisible while the current values
        // show.
        for (auto* field : {_mercView->atkAddText(), _mercView->defAddText(), _mercView->hpAddText()})
            if (field) field->setAlpha(_show_flag ? a : 0);
        if (auto* bar = dynamic_cast<::common::uiComponents::Canvas*>(_mercView->bar())) bar->setStyle(style);
        if (auto* levelText = _mercView->levelText()) {
            levelText->setText("Lv." + std::to_string(level));
            // With no level gained both halves would show the same number, so the text stays solid
            // and only the bar blinks.
            if (_oldLv == _newLv) {
                levelText->setAlpha(1);
            } else {
                levelText->setColor(_show_flag ? COLOR_PREVIEW : COLOR_NOW);
                levelText->setAlpha(a);
            }
        }
        if (auto* bar = _mercView->bar()) {
            bar->setScaleX(scale);
            bar->setAlpha(a);
        }
    }
    ++_blick_counter;
}

// The blink can be cut at any frame, at frame 50 even with the bar at alpha 0, so opacity, style
// and colour are set back here. The card may not exist yet, but the listener is cancelled even
// then.
void YLShengJiView::stopYL() {
    mBlink.cancel();
    if (!_mercView) return;
    if (auto* bar = _mercView->bar()) {
        if (auto* canvas = dynamic_cast<::common::uiComponents::Canvas*>(bar)) canvas->setStyle(STYLE_NOW);
        bar->setAlpha(1);
    }
    if (auto* levelText = _mercView->levelText()) {
        levelText->setColor(COLOR_NOW);
        levelText->setAlpha(1);
    }
    for (auto* field : {_mercView->atkAddText(), _mercView->defAddText(), _mercView->hpAddText()}) putText(field, "");
}

// ---- the request ----

void YLShengJiView::_btnSJTouchHandler() {
    if (mode() == YLShengJiMrg::TYPE_SHENGJI) runSJ();
    else if (mode() == YLShengJiMrg::TYPE_TUPO) runTP();
}

// Asks up to two questions before sending: first about valuable fodder, then, through levelFunc1,
// about wasted experience. With no risky fodder only the second can come up, and with neither
// concern the request goes out at once.
void YLShengJiView::runSJ() {
    if (mRequestOut) return;
    if (!_mainMerc) return warn(LanguageConfig::Get(TEXT_NO_HERO));
    if (_subArr.empty()) return warn(LanguageConfig::Get(TEXT_NO_FODDER));
    auto& store = *YLStartManager::getInstance();
    // One fodder hero of RISKY_STAR is enough to ask. A hero without a configuration row does not
    // count as risky.
    const bool risky = std::any_of(_subArr.begin(), _subArr.end(), [&store](const Merc& merc) {
        auto cfg = store.getMercInitCfgVo(merc->mercCfgId);
        return cfg && cfg->star == RISKY_STAR;
    });
    // Wraps a member function as a close handler. It is bound through mAlerts, which leave()
    // clears along with the other listeners.
    auto answer = [this](void (YLShengJiView::*next)(CloseEvent*)) {
        return Alert::CloseHandler(mAlerts.bind([this, next](CloseEvent* e) { (this->*next)(e); }));
    };
    if (risky) {
        Alert::show(LanguageConfig::Get(TEXT_STAR5), Alert::OK | Alert::CANCEL, answer(&YLShengJiView::levelFunc1),
                    false, ALERT_WIDTH, ALERT_HEIGHT, alertLabels(TEXT_STAR5_OK, TEXT_STAR5_CANCEL));
    } else if (!isExpTooMuch) {
        levelFunc(nullptr);
    } else {
        Alert::show(LanguageConfig::Get(TEXT_TOO_MUCH), Alert::OK | Alert::CANCEL, answer(&YLShengJiView::levelFunc),
                    false, ALERT_WIDTH, ALERT_HEIGHT, alertLabels(TEXT_TOO_MUCH_OK, TEXT_TOO_MUCH_CANCEL));
    }
}

// Follows the question about valuable fodder. A refusal ends the whole attempt; after OK the waste
// of experience still has to be confirmed on its own.
void YLShengJiView::levelFunc1(CloseEvent* answer) {
    if (!goesOn(answer)) return;
    if (isExpTooMuch) {
        Alert::show(LanguageConfig::Get(TEXT_TOO_MUCH2), Alert::OK | Alert::CANCEL,
                    Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { levelFunc(e); })), false, ALERT_WIDTH,
                    ALERT_HEIGHT, alertLabels(TEXT_TOO_MUCH2_OK, TEXT_TOO_MUCH2_CANCEL));
    } else {
        levelFunc(nullptr);
    }
}

void YLShengJiView::levelFunc(CloseEvent* answer) {
    // Two confirmations open side by side must not send twice.
    if (!goesOn(answer) || mRequestOut || !_mainMerc) return;
    // All of this is reset before the request goes out. A result code left from the last level-up
    // would otherwise be taken by ShowWindow for the new one, and an old _hasReceive would keep
    // the waiting clip from starting.
    _counter = 0;
    YLShengJiMrg::getInstance()->SJ_RESULT = YLShengJiMrg::RESULT_WAITING;
    _hasReceive = false;
    mResultLate = false;
    mRequestOut = true;
    after(WAIT_CLIP_AFTER, &YLShengJiView::PlayEffect);
    // Sent last, so that nothing set above can overwrite what the answer changes.
    YLStartController::getInstance()->send1511(_mainMerc->mercId, _subArr);
}

void YLShengJiView::PlayEffect() {
    // The clip is started by a timer, so a quick answer may already be in; then there is nothing
    // left to wait for.
    if (_hasReceive) return;
    // Must leave _CircleEff set, as the listener below is added to it without a test.
    startWaitClip();
    // The clip keeps a tap that ends on it from reaching the page once the answer is in.
    mClip += _CircleEff->addEventListener(
        engine::events::TouchEvent::TOUCH, engine::events::EventListener([this](engine::events::Event* e) {
            auto* touch = static_cast<engine::events::TouchEvent*>(e);
            if (touch->getTouch(_CircleEff.get(), engine::events::TouchPhase::ENDED) &&
                YLShengJiMrg::getInstance()->SJ_RESULT != YLShengJiMrg::RESULT_WAITING)
                e->stopImmediatePropagation();
        }));
}

void YLShengJiView::OnCircleEffEnd() { stopWaitClip(); }

// Runs when the answer arrives. _hasReceive is set first, so that a start timer still pending
// finds it and does not bring the waiting clip back. The button is freed here, before the result
// is shown; the result and the redraw follow on timers of their own.
void YLShengJiView::playSjEffect() {
    _hasReceive = true;
    mRequestOut = false;
    OnCircleEffEnd();
    playSuccess();
    after(RESULT_AFTER, &YLShengJiView::ShowWindow);
    after(REFRESH_AFTER, &YLShengJiView::updateAll);
}

// Sorts the result code into three cases: details are in and the pop-up is called for, nothing is
// in yet, or any other value, which is put as a number between the two failure texts.
void YLShengJiView::ShowWindow() {
    const int32_t result = YLShengJiMrg::getInstance()->SJ_RESULT;
    if (result == YLShengJiMrg::RESULT_DETAILS) {
        // Cleared before the notice, so that a further change of the result does not call for the
        // pop-up a second time.
        mResultLate = false;
        GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_SHENGJI_TIP);
    } else if (result == YLShengJiMrg::RESULT_WAITING) {
        if (_counter < RESULT_CHECKS) {
            ++_counter;
            PlayEffect();
        }
        // Hands over to onResultChange, which shows the result as soon as the code changes.
        mResultLate = true;
    } else {
        mResultLate = false;
        warn(LanguageConfig::Get(TEXT_FAILED) + std::to_string(result) + LanguageConfig::Get(TEXT_FAILED_AFTER));
    }
}

void YLShengJiView::onResultChange() {
    // Details that come 400 ms after the answer are passed over here and shown by the timer at
    // 1500 ms; details that come at 2000 ms find mResultLate set and are shown at once.
    if (mResultLate && YLShengJiMrg::getInstance()->SJ_RESULT != YLShengJiMrg::RESULT_WAITING) ShowWindow();
}

// ---- timers ----

void YLShengJiView::after(double ms, void (YLShengJiView::*step)()) {
    // The timer's id is known only once setTimeout returns, while the callback needs it to strike
    // itself off the list. Both therefore share one cell, which is filled after the callback was
    // made.
    auto id = std::make_shared<uint32_t>(0);
    *id = runtime::setTimeout(
        [this, step, id] {
            // Struck off before the step runs, so mTimers holds only timers still to come, also
            // when the step adds or clears timers itself.
            std::erase(mTimers, *id);
            (this->*step)();
        },
        ms);
    // Kept so that clearTimers can cancel it: the callback holds a bare this and must not run once
    // the page is destroyed.
    mTimers.push_back(*id);
}

void YLShengJiView::clearTimers() {
    // Cancels each pending step and then forgets the ids; with no timers it does nothing, so
    // leaving the page and then destroying it may both call it.
    for (uint32_t id : mTimers) runtime::clearTimeout(id);
    mTimers.clear();
}

}  // namespace Module::YingLingNew::YLShengJi::view
