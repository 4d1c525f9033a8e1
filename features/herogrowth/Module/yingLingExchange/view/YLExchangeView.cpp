/*
 * Draws the exchange page from the controller's offer and the picker's selection, and turns taps
 * into requests. The controller's answers come back through updateViewInfo, which redraws at once
 * or, after a trade, runs a timed chain: small clips on the given heroes, a delay, the big clip,
 * then the hero received. Taking the page from the pool attaches it to the controller; pooling or
 * disposing marks it closed first and then stops timer, alerts and clips. Subscriptions are
 * grouped by lifetime, so clearing one group ends just that kind of callback.
 */
#include "features/herogrowth/Module/yingLingExchange/view/YLExchangeView.h"

#include <algorithm>
#include <utility>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/PageParts.h"
#include "features/herogrowth/Module/yingLingExchange/controller/YLExchangeConroller.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::yingLingExchange::view {

using ::common::Consts::Color;
using ::common::Display::EffectMovie;
using ::common::uiComponents::Alert;
using ::common::uiComponents::Canvas;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using controller::YLExchangeConroller;
using GameBase::WindowMgr::model::PopKey;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::Start::model::YLStartManager;
using Module::YingLingNew::YLShengJi::view::putText;
using Module::YingLingNew::YLShengJi::view::styleCareer;
using Module::YingLingNew::YLShengJi::view::warn;

namespace {

// Accepts null because a layout may lack a part, so callers can pass the result of find()
// unchecked.
void showIf(engine::display::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

// Read from the system values on each call, so the label, the question and the diamond check
// follow the current price.
int32_t price() { return GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(YLExchangeView::SYS_PRICE).toInt(); }

}  // namespace

YLExchangeView::YLExchangeView() {
    setKey(KEY);
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    setBackgroundKey(BACKGROUND);
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

// Only the timer and clips: the listeners go with their members.
YLExchangeView::~YLExchangeView() { mTimer.clear(); }

void YLExchangeView::onInitView() {
    // Slots count from 1 to match the layout names _mer1 to _mer3; element 0 of the array stays
    // unused.
    for (int32_t i = 1; i <= SLOTS; ++i) {
        auto& slot = mercArr[i];
        slot.sprite = find<engine::display::Sprite>("_mer" + std::to_string(i));
        if (!slot.sprite) continue;
        slot.head = find<::common::uiComponents::BitmapEx>("_head", slot.sprite);
        slot.lv = find<engine::text::TextField>("_N_label_lv", slot.sprite);
        slot.add = find<engine::display::DisplayObject>("_add", slot.sprite);
        slot.jy = find<Canvas>("_jy", slot.sprite);
        slot.tab = find<Canvas>("_tab", slot.sprite);
        slot.carbg = find<Canvas>("_N_canvas_carbg", slot.sprite);
        slot.car = find<Canvas>("_N_canvas_car", slot.sprite);
        auto* sprite = slot.sprite;
        mTouches += engine::events::onTap(*sprite, [this, sprite] {
            // A tap that belongs to a drag of the panel must not open the picker.
            if (!::common::uiComponents::help::ScrollPanelHelp::onDrag(sprite)) onSelectHandler();
        });
    }
    _leftTimeTf = find<engine::text::TextField>("_N_label_shengyu");
    _diamondCanvas = find<Canvas>("_N_canvas_diamond");
    _diamondNumTf = find<engine::text::TextField>("_N_label_value");
    _ylhead = find<::common::uiComponents::BitmapEx>("_N_ylhead");
    // Emptied before filling, so a second initialisation would not leave pointers to the earlier
    // parts in the list.
    _bigParts.clear();
    for (const char* name : {"_N_canvas_jy", "_N_canvas_bg", "_N_canvas_car", "_N_ylhead", "_N_canvas_monstab"})
        _bigParts.push_back(find<engine::display::DisplayObject>(name));
    for (int32_t i = 1; i <= STARS; ++i) _stars[i] = find<Canvas>("_N_canvas_star_" + std::to_string(i));
    // Needs the slots, labels, big parts and stars found above; the buttons take no part in
    // drawing and can follow.
    updateViewInfo(false, false);
    _btnFresh = find<engine::display::DisplayObject>("_N_btn_shuaxin");
    _btnExchange = find<engine::display::DisplayObject>("_N_btn_zhihuan");
    if (_btnFresh) mTouches += engine::events::onTap(*_btnFresh, [this] { refreshHandler(); });
    if (_btnExchange) mTouches += engine::events::onTap(*_btnExchange, [this] { exchangeHandler(); });
    if (_ylhead) {
        _ylhead->setTouchable(true);
        mTouches += engine::events::onTap(*_ylhead, [this] { toShowMerHandler(); });
    }
}

void YLExchangeView::OnGetFromPool() {
    auto ctrl = YLExchangeConroller::getInstance();
    ctrl->attachScreen(std::dynamic_pointer_cast<controller::YLExchangeScreen>(shared_from_this()));
    ctrl->setOpen(true);
    // Picks, offer and free count may have changed while the page was pooled. If the skin is not
    // there yet, the drawing methods return early and onInitView draws instead.
    updateViewInfo(false, false);
}

void YLExchangeView::OnPutIntoPool() {
    // Closing comes first, so that an answer cannot start new clips on a page whose effects have
    // just been stopped. The touch listeners stay, since a pooled page is used again; dispose() is
    // what drops them.
    closeForController();
    stopAll();
    ContentView::OnPutIntoPool();
}

void YLExchangeView::dispose() {
    closeForController();
    stopAll();
    mTouches.clear();
    ContentView::dispose();
}

// Without making a controller that has ended already.
void YLExchangeView::closeForController() {
    if (const auto& ctrl = ::common::Singleton<YLExchangeConroller>::slot()) ctrl->setOpen(false);
}

// A pooled or disposed page keeps no delay, clip or open alert running.
void YLExchangeView::stopAll() {
    mTimer.clear();
    mBigPending = false;
    // An alert may outlive the page on screen; dropping its bound handler means that a late answer
    // no longer reaches this page.
    mAlerts.clear();
    // The completion listeners go before the clips, so that ending a clip here cannot call back
    // into the effect handlers.
    mClips.clear();
    endClip(_freshEff);
    endClip(_exchangeEff);
    for (auto& clip : std::exchange(mSmallEffects, {})) endClip(clip);
}

// ---- drawing ----

void YLExchangeView::updateViewInfo(bool exchanged, bool refreshed) {
    if (exchanged) {
        // Must run before updateInfo(): the controller has already emptied the picks, so the
        // redraw hides the heads, and playSmallEffect() plays only on slots whose head is visible.
        playSmallEffect();
        updateInfo();
        // Restarts the delay if a trade is answered while an earlier one is still waiting, so the
        // big effect runs once. Until that effect ends, the big picture is left as it was.
        mTimer.clear();
        mBigPending = true;
        runtime::setTimeout(mTimer.bind([this] { playBigHeadEffect(); }), BIG_EFFECT_AFTER);
        return;
    }
    updateInfo();
    if (refreshed) playEffect();
    updateBigHeadInfo(YLExchangeConroller::getInstance()->_currentFreshId);
}

// Filters the picks and also writes the shortened list back to the picker, so calling it changes
// shared state. The star count comes from the table entry and must be exactly 4: of picks with 4,
// 5 and 4 stars, the first and third stay. Picks that the store no longer knows are dropped too.
std::vector<YLExchangeView::Merc> YLExchangeView::getShowArr() {
    auto& picker = *YLSelectManager::getInstance();
    auto& store = *YLStartManager::getInstance();
    std::vector<Socket::MercId> kept;
    std::vector<Merc> heroes;
    for (Socket::MercId id : picker.getSelections(YLExchangeConroller::PICK_GIVEN)) {
        auto hero = store.getBaseInfoByMercId(id);
        if (!hero || hero->isLock == 1 || hero->isChuZhan > 0) continue;
        auto cfg = store.getMercInitCfgVo(hero->mercCfgId);
        if (!cfg || cfg->star != GIVEN_STAR) continue;
        kept.push_back(id);
        heroes.push_back(std::move(hero));
    }
    picker.setSelectArr(YLExchangeConroller::PICK_GIVEN, kept);
    return heroes;
}

void YLExchangeView::updateInfo() {
    if (!skin()) return;
    auto heroes = getShowArr();
    // Ordered by pos for display only; heroes with equal pos keep the picker's order. The
    // comparison may dereference freely because getShowArr() never returns a null hero.
    std::stable_sort(heroes.begin(), heroes.end(), [](const Merc& a, const Merc& b) { return a->pos < b->pos; });
    auto& store = *YLStartManager::getInstance();
    for (int32_t i = 1; i <= SLOTS; ++i) {
        auto& slot = mercArr[i];
        // Slot i takes heroes[i - 1]. With two heroes, slot 3 fails the test 3 <= 2, gets null and
        // is drawn as empty.
        const Merc hero = static_cast<size_t>(i) <= heroes.size() ? heroes[i - 1] : nullptr;
        auto cfg = hero ? store.getMercInitCfgVo(hero->mercCfgId) : nullptr;
        // A hero without a table entry is drawn like an empty slot. Each part is set in both
        // branches, because slots are reused and would otherwise keep the look of the previous
        // hero.
        if (!cfg) {
            putText(slot.lv, "");
            showIf(slot.head, false);
            showIf(slot.add, true);
            showIf(slot.jy, false);
            if (slot.tab) slot.tab->setStyle(Color::StarHeadTab(1));
            showIf(slot.carbg, false);
            showIf(slot.car, false);
            continue;
        }
        if (slot.head) {
            // The slot keeps a raw pointer while the loader is given a shared one, hence the
            // shared_from_this().
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(slot.head->shared_from_this()),
                              HEAD_DIR + std::to_string(cfg->resId) + ".png");
            slot.head->setVisible(true);
        }
        putText(slot.lv, "LV." + std::to_string(hero->mercLv));
        showIf(slot.carbg, true);
        styleCareer(slot.car, cfg->zhuanzhi);
        showIf(slot.jy, cfg->rank >= 1);
        if (slot.jy && cfg->rank >= 1) slot.jy->setStyle(Color::rankStytle(cfg->rank));
        showIf(slot.add, false);
        if (slot.tab) slot.tab->setStyle(Color::StarHeadTab(cfg->star));
    }
}

void YLExchangeView::updateBigHeadInfo(int32_t cfgId) {
    if (!skin()) return;
    // Id 0 means no offer and skips the lookup. An unknown id ends the same way: picture, frame
    // and stars are hidden and mBigHeadId becomes 0.
    auto cfg = cfgId ? YLStartManager::getInstance()->getMercInitCfgVo(cfgId) : nullptr;
    for (auto* part : _bigParts) showIf(part, cfg != nullptr);
    mBigHeadId = cfg ? cfgId : 0;
    if (cfg) {
        styleCareer(find<Canvas>("_N_canvas_car"), cfg->zhuanzhi);
        if (auto* tab = find<Canvas>("_N_canvas_monstab")) tab->setStyle(Color::StarHeadTab(cfg->star));
        if (_ylhead)
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_ylhead->shared_from_this()),
                              WHOLE_DIR + std::to_string(cfg->resId) + ".png");
    }
    showStar(cfg != nullptr, cfg ? cfg->star : 0);
    // Runs with or without a hero, so an answer that changes the free count also updates the line
    // for free refreshes or price.
    showFreeFreshOrNot();
}

void YLExchangeView::showStar(bool shown, int32_t star) {
    // Kept for stars(), which needs the lit count and cannot take it from the canvases'
    // visibility.
    mStarsShown = shown;
    mStarCount = star;
    for (int32_t i = 1; i <= STARS; ++i) {
        auto* canvas = _stars[i];
        if (!canvas) continue;
        canvas->setVisible(shown);
        // With star = 4, canvases 1 to 4 are lit and the fifth is dark.
        if (shown) canvas->setStyle(i <= star ? Color::star() : Color::darkStar());
    }
}

int32_t YLExchangeView::freeFreshLeft() const {
    auto& vip = *GameBase::vip::model::VipManager::getInstance();
    // Can be zero or negative, for example 2 allowed less 3 counted is -1; callers therefore
    // compare with 1 instead of testing for zero.
    return vip.getYLExchangeNumById(vip.vipLev()) - YLExchangeConroller::getInstance()->leftFreeTime;
}

void YLExchangeView::showFreeFreshOrNot() {
    const int32_t left = freeFreshLeft();
    // The free label and the diamond icon with its price share this one flag, so they are never
    // shown together.
    const bool paid = left < 1;
    showIf(_leftTimeTf, !paid);
    showIf(_diamondCanvas, paid);
    showIf(_diamondNumTf, paid);
    if (paid) putText(_diamondNumTf, std::to_string(price()));
    else putText(_leftTimeTf, LanguageConfig::Get(TEXT_LEFT) + std::to_string(left));
}

// ---- touches ----

void YLExchangeView::refreshHandler() {
    // A free refresh goes out without a question; a paid one waits for fresh() to hear YES.
    if (freeFreshLeft() >= 1) return YLExchangeConroller::getInstance()->toFresh(YLExchangeConroller::TYPE_REFRESH);
    Alert::show(LanguageConfig::substitute(TEXT_PAID, {runtime::Value(price())}), Alert::YES | Alert::NO,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { fresh(e); })), true, ALERT_WIDTH,
                ALERT_HEIGHT);
}

// Reads price and diamonds again, since both may have changed while the question was up. Having
// exactly the price is enough: at a price of 20, 20 diamonds send the request and 19 lead to the
// recharge question.
void YLExchangeView::fresh(CloseEvent* answer) {
    if (!answer || answer->detail != Alert::YES) return;
    const int32_t cost = price();
    if (Config::AccountInfo::diamond < cost) {
        Alert::show(LanguageConfig::Get(TEXT_NO_DIAMONDS), Alert::OK | Alert::CANCEL,
                    Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { GoCharge(e); })), true, ALERT_WIDTH,
                    ALERT_HEIGHT, YingLingNew::YLShengJi::view::alertLabels(TEXT_CHARGE, TEXT_NOT_NOW));
        return;
    }
    YLExchangeConroller::getInstance()->toFresh(YLExchangeConroller::TYPE_REFRESH);
}

void YLExchangeView::GoCharge(CloseEvent* answer) {
    if (!answer || answer->detail != Alert::OK) return;
    ::common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(CHARGE_CONTENT), runtime::Value(CHARGE_PAGE));
}

void YLExchangeView::exchangeHandler() {
    // A quick count of the raw picks, before any filtering; three are needed. sendExchange()
    // repeats the test on the filtered list once the player has agreed.
    const auto picks = YLSelectManager::getInstance()->getSelections(YLExchangeConroller::PICK_GIVEN);
    if (picks.size() <= 2) return warn(TEXT_FEW);
    Alert::show(LanguageConfig::Get(TEXT_SURE), Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { sendExchange(e); })), true, ALERT_WIDTH,
                ALERT_HEIGHT);
}

// The picks may have changed while the alert was up (a hero locked, put in the
// line-up or starred up): only those that may still be given go.
void YLExchangeView::sendExchange(CloseEvent* answer) {
    if (!answer || answer->detail != Alert::OK) return;
    const auto heroes = getShowArr();
    if (heroes.size() <= 2) {
        // getShowArr() has just shortened the selection, so the slots are redrawn to match it
        // before the warning.
        updateInfo();
        return warn(TEXT_FEW);
    }
    std::vector<Socket::MercId> ids;
    for (const auto& hero : heroes) ids.push_back(hero->mercId);
    YLExchangeConroller::getInstance()->toExchange(ids);
}

void YLExchangeView::onSelectHandler() {
    if (!skin()) return;
    YingLingNew::YLShengJi::view::openPicker(YLExchangeConroller::PICK_GIVEN);
}

void YLExchangeView::toShowMerHandler() {
    auto& ctrl = *YLExchangeConroller::getInstance();
    // After a trade the offer id is 0, so a tap shows the hero just received. With both ids 0
    // there is nothing to show.
    const int32_t id = ctrl._currentFreshId != 0 ? ctrl._currentFreshId : ctrl._getMerId;
    if (id != 0) YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(id, 0);
}

// ---- effects ----

YLExchangeView::Clip YLExchangeView::startClip(engine::display::DisplayObjectContainer& on, const std::string& path,
                                               double x, double y, int32_t frameRate, double seconds, double scaleX,
                                               double scaleY, std::function<void()> done) {
    auto clip = std::make_shared<EffectMovie>("", 1);
    clip->IsCenterPivot = true;
    // A rate of 0 leaves the clip's own frame rate, as the small effects do.
    if (frameRate > 0) clip->setFrameRate(frameRate);
    clip->setX(x);
    clip->setY(y);
    on.addChild(clip);
    // Listens before playback starts, so the end of even a very short clip is heard.
    mClips += clip->addEventListener(EffectMovie::EVENT_COMPLETE, engine::events::EventListener(std::move(done)));
    clip->ResetAndPlay(path, seconds, true, scaleX);
    // ResetAndPlay takes a single scale, given here as scaleX; the height gets its own factor
    // afterwards, as in 1.5 by 2 for the exchange effect.
    clip->setScaleY(scaleY);
    return clip;
}

void YLExchangeView::endClip(Clip& clip) {
    // The member is emptied before the clip is taken down, so a nested call finds null and does
    // nothing, while the local pointer keeps the clip alive until dispose() returns.
    if (auto done = std::exchange(clip, nullptr)) {
        done->removeFromParent();
        done->dispose();
    }
}

void YLExchangeView::playSmallEffect() {
    for (int32_t i = 1; i <= SLOTS; ++i) {
        auto& slot = mercArr[i];
        if (!slot.sprite || !slot.head || !slot.head->visible()) continue;
        auto clip = startClip(*slot.sprite, SMALL_EFFECT, 0, 0, 0, SMALL_SECONDS, 1, 1, nullptr);
        // Held weakly: a strong pointer in the clip's own listener would make the clip keep itself
        // alive.
        std::weak_ptr<EffectMovie> weak = clip;
        mClips += clip->addEventListener(EffectMovie::EVENT_COMPLETE, engine::events::EventListener([this, weak] {
                                             auto done = weak.lock();
                                             if (!done) return;
                                             // Taken off the list first, so effectsPlaying() and
                                             // stopAll() no longer meet a finished clip.
                                             std::erase(mSmallEffects, done);
                                             endClip(done);
                                         }));
        mSmallEffects.push_back(std::move(clip));
    }
}

void YLExchangeView::playBigHeadEffect() {
    mTimer.clear();
    mBigPending = false;
    // A clip still running is finished properly first, which also shows its hero; otherwise its
    // pointer would be overwritten and the clip left on the page.
    if (_exchangeEff) onBigEffectEnd();
    if (!_ylhead) return;
    _exchangeEff = startClip(*this, EXCHANGE_EFFECT, _ylhead->x(), _ylhead->y(), EFFECT_FRAME_RATE, BIG_SECONDS,
                             EXCHANGE_SCALE_X, EXCHANGE_SCALE_Y, [this] { onBigEffectEnd(); });
}

void YLExchangeView::onBigEffectEnd() {
    // Only now does the received hero replace the old picture, so the change falls at the end of
    // the clip. The id is read here, not when the clip started, so the latest trade counts.
    updateBigHeadInfo(YLExchangeConroller::getInstance()->_getMerId);
    endClip(_exchangeEff);
}

void YLExchangeView::playEffect() {
    // Replaces a refresh clip that is still playing, so quick refreshes do not stack clips.
    if (_freshEff) onFreshEffectEnd();
    if (!_ylhead) return;
    _freshEff = startClip(*this, FRESH_EFFECT, _ylhead->x() + FRESH_DX, _ylhead->y() + FRESH_DY, EFFECT_FRAME_RATE,
                          BIG_SECONDS, FRESH_SCALE_X, FRESH_SCALE_Y, [this] { onFreshEffectEnd(); });
}

void YLExchangeView::onFreshEffectEnd() { endClip(_freshEff); }

// ---- state ----

bool YLExchangeView::slotFilled(int32_t i) const {
    auto* s = slot(i);
    // updateInfo() hides the head of an empty slot, so a visible head is the mark of a filled one.
    return s && mercArr[i].head && mercArr[i].head->visible();
}

std::string YLExchangeView::slotLevel(int32_t i) const {
    return slot(i) && mercArr[i].lv ? mercArr[i].lv->text() : "<none>";
}

engine::display::DisplayObject* YLExchangeView::bigHead() const { return _ylhead; }

std::string YLExchangeView::stars() const {
    std::string s;
    for (int32_t i = 1; i <= STARS; ++i) {
        auto* c = _stars[i];
        // A missing or hidden canvas wins over the count: four stars give "****." and a hidden row
        // "-----".
        s += !c || !c->visible() || !mStarsShown ? '-' : i <= mStarCount ? '*' : '.';
    }
    return s;
}

int32_t YLExchangeView::effectsPlaying() const {
    // Counts running clips only; the delay before the big effect is reported by
    // bigEffectPending().
    return static_cast<int32_t>(mSmallEffects.size()) + (_freshEff ? 1 : 0) + (_exchangeEff ? 1 : 0);
}

}  // namespace Module::yingLingExchange::view
