/*
 * Turns a record's id, sys, texture, event and arg into one button's picture, new mark, lock and
 * tap action. onInitView binds the layout's children and then runs setInfo, which can later be
 * called with another record; setInfo ends with setNew for the mark and judgeOpen for the lock.
 * Whether a feature was last seen locked or open is kept by button id in MainpageMrg's _openDic,
 * not in the button. The tap and the unlock effect finish in later callbacks bound to mSubs.
 */
#include "mainscreen/Module/mainpage/view/MainBtn.h"

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/events/Tap.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "mainscreen/Module/mainpage/controller/MainpageHeroAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/CustomButton.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::mainpage::view {

using common::Events::GameDispatcher;
using controller::MainpageMrg;
using controller::MainpageQuery;

namespace {

constexpr double BUTTON_DOWN_SCALE = 0.9;
constexpr double EFFECT_X = -35;
constexpr double EFFECT_Y = -18;

// The tab counts a button reports: content type, tab key.
struct TabCount {
    int32_t type;
    int32_t key;
};
constexpr TabCount HERO_TAB{9, 32};
constexpr TabCount TALENT_TAB{31, 111};
constexpr TabCount TREASURE_TAB{8, 121};
constexpr TabCount CHAT_TAB{1100, 130};
constexpr TabCount GEM_TAB{30, 76};
constexpr TabCount HALL_TAB{30, 79};
constexpr TabCount HALL_TAB2{60, 122};
constexpr int32_t TALENT_SYS = 4;

// Sends the count even when it is zero, so that a count which has dropped to nothing is reported
// too.
void tabCount(const TabCount& tab, double count) {
    GameDispatcher::sendNotify(MainBtn::MAIN_TAB_MSG_CHANGE,
                               runtime::Value::object({{"type", tab.type}, {"key", tab.key}, {"msgNum", count}}));
}

}  // namespace

MainBtn::MainBtn(runtime::Value record) : _vo(std::move(record)), _mainpageMrg(MainpageMrg::getInstance()) {
    setUiRPath(LAYOUT);
}

MainBtn::~MainBtn() = default;

// Gives 0 when there is no record, so callers that must tell this from a real 0 test _vo first.
int32_t MainBtn::voInt(const char* key) const { return _vo.isNullish() ? 0 : _vo.get(key).toInt(); }

void MainBtn::onInitView() {
    _btn = find<common::uiComponents::CustomButton>("_L_btn");
    _lock = find<common::uiComponents::BitmapEx>("_L_bitmapex_lock");
    _newTab = getChildDeeply("_L_newTab");
    mSubs += GameDispatcher::getInstance()->addEventListener(common::Events::MGEvents::MAINPAGE_NEW_CHANGE,
                                                             runtime::Listener(this, &MainBtn::setNew));
    if (_btn) mSubs += engine::events::onTap(*_btn, [this](engine::events::TouchEvent& e) { onTouchHandler(&e); });
    // The constructor only stored the record; it can be shown now that the children are bound.
    setInfo(_vo);
}

void MainBtn::setInfo(const runtime::Value& record) {
    _vo = record;
    // Before the layout exists the record is just kept, and onInitView applies it later.
    if (!_skin) return;
    if (_lock) {
        _lock->autoSearchTexture(LOCK_TEXTURE, ATLAS);
        _lock->setTouchable(false);
    }
    if (_btn && !_vo.isNullish()) {
        const std::string texture = _vo.get("texture").toString();
        _btn->autoSearchTexture(texture, texture, ATLAS);
        _btn->setEnabled(true);
        _btn->setScaleWhenDown(BUTTON_DOWN_SCALE);
    }
    setNew();
    judgeOpen();
}

bool MainBtn::lockVisible() const { return _lock && _lock->visible(); }

// An id is in one of three states: not yet in _openDic, seen locked, or seen open. Say button 8 is
// locked at the first call: false is stored and the lock shows. When its system has opened by a
// later call, the effect is scheduled and true is stored. A feature already open at the first call
// just gets its lock hidden, without an effect.
void MainBtn::judgeOpen(engine::events::Event*) {
    if (!_skin || _vo.isNullish()) return;
    const int32_t id = voInt("id");
    auto& seen = _mainpageMrg->_openDic;
    if (MainpageMrg::checkOpen(voInt("sys"))) {
        auto found = seen.find(id);
        if (found == seen.end()) {
            seen[id] = true;
            if (_lock) _lock->setVisible(false);
        } else if (!found->second) {
            // Opened while the page exists: the effect hides the lock.
            runtime::setTimeout(mSubs.bind([this] { playEffect(); }), EFFECT_DELAY_MS);
            // Stored at once rather than when the effect ends, so another call during the 500 ms
            // wait does not schedule a second effect.
            found->second = true;
        }
    } else {
        // This also overwrites an earlier true, so a feature that locks again plays the effect at
        // its next opening.
        seen[id] = false;
        if (_lock) _lock->setVisible(true);
    }
}

void MainBtn::playEffect() {
    auto effect = std::make_shared<common::Display::EffectMovie>("", 1);
    effect->setFrameRate(EFFECT_FRAME_RATE);
    addChild(effect);
    effect->setX(EFFECT_X);
    effect->setY(EFFECT_Y);
    effect->IsCenterPivot = true;
    effect->ResetAndPlay(OPEN_EFFECT, EFFECT_SECONDS, true, 1);
    // The lock goes 200 ms into the effect, which is 700 ms after judgeOpen noticed the opening.
    runtime::setTimeout(mSubs.bind([this] { dismiss(); }), DISMISS_DELAY_MS);
    mSubs += effect->addEventListener(common::Display::EffectMovie::EVENT_COMPLETE,
                                      engine::events::EventListener(this, &MainBtn::OnCircleEffEnd));
}

void MainBtn::dismiss() {
    if (_lock) _lock->setVisible(false);
}

// Takes the finished effect off whatever parent it has by then; an effect already detached is left
// alone.
void MainBtn::OnCircleEffEnd(engine::events::Event* event) {
    auto* effect = event ? dynamic_cast<engine::display::DisplayObject*>(event->currentTarget()) : nullptr;
    if (!effect) return;
    auto* parent = effect->parent();
    if (!parent || !parent->contains(effect)) return;
    // Holding the returned pointer keeps the effect alive until dispose has run, even if the
    // parent had the last reference.
    auto held = parent->removeChild(effect);
    if (held) held->dispose();
}

void MainBtn::onTouchHandler(engine::events::Event* event) {
    // A drag of the surrounding scroll panel that ends on the button must not open the feature.
    if (common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
    // openView reads _vo when it runs, so it acts on the record the button has after the delay.
    runtime::setTimeout(mSubs.bind([this] { openView(); }), OPEN_DELAY_MS);
}

void MainBtn::openView() {
    if (_vo.isNullish()) return;
    const runtime::Value event = _vo.get("event");
    // The event is tested first, so a button without one neither opens anything nor shows the
    // locked tip.
    if (event.isNullish() || !MainpageMrg::checkOpenAndShowTip(voInt("sys"))) return;
    const int32_t id = voInt("id");
    auto bus = GameDispatcher::getInstance();
    // Materials and village send their own fixed events without an argument. Their records still
    // need some event value, or the check above returns first.
    if (id == ID_MATERIALS) {
        common::Events::ParamEvent open(MERC_SHOW_BAG);
        bus->dispatchEvent(open);
    } else if (id == ID_VILLAGE) {
        common::Events::ParamEvent open(VILLAGE_VIEW_OPEN);
        bus->dispatchEvent(open);
    } else {
        common::Events::ParamEvent open(event.toString(), _vo.get("arg"));
        bus->dispatchEvent(open);
    }
}

// Reads the mark as the last setNew left it, without asking the features again.
bool MainBtn::isNew() const { return _skin && _newTab && _newTab->visible(); }

// Asks the features afresh on each call and stores no counts. It runs from setInfo and on
// MAINPAGE_NEW_CHANGE, which may arrive while there is no skin or record.
void MainBtn::setNew(runtime::Event*) {
    if (!_skin || _vo.isNullish()) return;
    auto mark = [this](bool show) {
        if (_newTab) _newTab->setVisible(show);
    };
    switch (voInt("id")) {
        case ID_HEROES: {
            tabCount(HERO_TAB, 0);
            mark(common::Seams::Seam<controller::MainpageHeroAsks>::ask().newHeroes() > 0);
            break;
        }
        case ID_TALENTS: {
            const double count = MainpageMrg::ask(MainpageQuery::TalentUpgrades);
            // A locked talent system holds back only the mark; the tab count is sent regardless.
            mark(count > 0 && MainpageMrg::checkOpen(TALENT_SYS));
            tabCount(TALENT_TAB, count);
            break;
        }
        case ID_EQUIP: {
            const double treasures = MainpageMrg::ask(MainpageQuery::TreasureEnough);
            tabCount(TREASURE_TAB, treasures);
            // Either source lights the mark, but the tab was given the treasure count alone.
            mark(MainpageMrg::ask(MainpageQuery::NewItems) + treasures > 0);
            break;
        }
        case ID_SOCIAL: {
            const double chats = MainpageMrg::ask(MainpageQuery::ChatType3);
            tabCount(CHAT_TAB, chats);
            mark(chats >= 1);
            break;
        }
        case ID_RANKINGS: mark(MainpageMrg::ask(MainpageQuery::ChongBangActivity) > 0); break;
        case ID_MATERIALS: mark(MainpageMrg::ask(MainpageQuery::CailiaoNew) >= 1); break;
        case ID_TOWER: {
            const double left = MainpageMrg::ask(MainpageQuery::HeroHallLeftTime);
            const double end = MainpageMrg::ask(MainpageQuery::GemAutoEndTime);
            // The end time is in seconds and is compared with the server time in milliseconds: an
            // end of 1000 becomes 1000000, which has passed at 1000500 and gives 1. An end of 0
            // means there is no run to report.
            const double gemEnded =
                end > 0 && end * 1000 < GameBase::TimeMgr::TimeMgr::getInstance()->serverTime() ? 1 : 0;
            tabCount(GEM_TAB, gemEnded);
            mark(left + gemEnded > 0);
            // The same number of entries left is reported under two tabs.
            tabCount(HALL_TAB, left);
            tabCount(HALL_TAB2, left);
            break;
        }
        case ID_VILLAGE: mark(MainpageMrg::ask(MainpageQuery::VillageDunAwards) >= 1); break;
        // Ids without a case, such as ID_EMBLEM, clear the mark, which could otherwise remain from
        // a previous record.
        default: mark(false); break;
    }
}

}  // namespace Module::mainpage::view
