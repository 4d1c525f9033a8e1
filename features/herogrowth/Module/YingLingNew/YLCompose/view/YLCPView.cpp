/*
 * Shows the picked hero beside the hero it can be composed into, with the level and materials the
 * recipe asks for, and runs the compose request and its effects. updateMer refills the page and
 * leaves `_isLvEnough` and `_isEnough` for the button to check. A press passes those checks, and
 * perhaps a cost question, to levelFunc, which stops the refresh listeners and sends the request.
 * The answer event calls playCpEffect, which either resumes listening or starts a timed sequence.
 * Deactivating, pooling and disposing the page all go through leave, which stops whatever is still
 * running.
 */
#include "features/herogrowth/Module/YingLingNew/YLCompose/view/YLCPView.h"

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MerCpStuffVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercCpVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLCompose/view/YLCPViewEquipAsks.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/PageParts.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::YLCompose::view {

using ::common::Display::EffectMovie;
using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;
using GameBase::WindowMgr::model::PopKey;
using SelectHelper::model::YLSelectManager;
using Start::controller::YLCommonEvent;
using Start::model::YLStartManager;
using YLShengJi::view::putText;
using YLShengJi::view::warn;
using I = SelectHelper::model::YLSelectInstance;

namespace {

void showIf(engine::display::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

}  // namespace

YLCPView::YLCPView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

// Only the timers: the listeners go with their members.
YLCPView::~YLCPView() { mSteps.clear(); }

void YLCPView::onInitView() {
    if (auto* click = find<engine::text::TextField>("_N_label_click")) click->setText(LanguageConfig::Get(TEXT_CLICK));
    auto makeCard = [this](double x) {
        auto card = std::make_shared<common::YLMercView>(skin().get(), "");
        card->setX(x);
        card->setY(CARD_Y);
        skin()->addChild(card);
        return card;
    };
    _mercView1 = makeCard(LEFT_X);
    _mercView2 = makeCard(RIGHT_X);
    mTouches += engine::events::onTap(*_mercView1, [this] { onSelectHandler(); });
    // The tap is stopped here so that no further listener acts on the touch that opens the
    // result's details.
    mTouches += engine::events::onTap(*_mercView2, [this](engine::events::TouchEvent& e) {
        e.stopImmediatePropagation();
        look2();
    });
    // Slots are numbered from 1 to match the layout names, `_item1` onward; a slot whose sprite is
    // absent is skipped and gets no tap handler.
    for (int32_t i = 1; i <= SLOTS; ++i) {
        auto& slot = _slots[i];
        slot.sprite = find<engine::display::Sprite>("_item" + std::to_string(i));
        if (!slot.sprite) continue;
        slot.head = find<::common::uiComponents::BitmapEx>("head", slot.sprite);
        slot.num = find<engine::text::TextField>("_num", slot.sprite);
        slot.tips = find<engine::text::TextField>("_tips", slot.sprite);
        putText(slot.tips, LanguageConfig::Get(TEXT_SHORT));
        mTouches += engine::events::onTap(*slot.sprite, [this, i] { touchStuff(i); });
    }
    _txtNeed = find<engine::text::TextField>("_lvNeedTxt");
    // An empty list hides the heads and short marks before the first refresh.
    set_stuff({});
    _mercView1->setTips(true);
    emptyCards();
    _btnCp = find<engine::display::DisplayObject>("_btnCp");
    auto* caption = find<::common::uiComponents::BitmapEx>("_btnCp_text");
    if (auto* button = dynamic_cast<::common::uiComponents::ButtonEx*>(_btnCp);
        button && ::common::uiComponents::manager::TextureManager::uiAtls()) {
        auto& textures = ::common::uiComponents::manager::TextureManager::instance();
        // Without the pictures in the atlas the layout's own look stays.
        if (auto up = textures.getUiTexture(BUTTON_SKIN)) {
            button->setUpState(up);
            button->setDownState(up);
        }
    }
    if (caption) {
        caption->autoSearchTexture(BUTTON_CAPTION, "");
        // The caption lies over the button, so it must let touches through.
        caption->setTouchable(false);
    }
    if (_btnCp) {
        _btnCp->setTouchable(true);
        mTouches += engine::events::onTap(*_btnCp, [this] { _btnCpTouchHandler(); });
    }
    // Each is moved to the end of its parent's children in turn, the button before the caption, so
    // under a shared parent the caption ends on top.
    for (auto* top : {_btnCp, static_cast<engine::display::DisplayObject*>(caption)})
        if (top && top->parent()) top->parent()->setChildIndex(top, top->parent()->numChildren() - 1);
    updateMer();
}

void YLCPView::emptyCards() {
    for (auto* card : {_mercView1.get(), _mercView2.get()}) {
        if (!card) continue;
        card->setCfgInfo(nullptr);
        card->setInfo(nullptr);
    }
}

// ---- the refresh ----

void YLCPView::updateMer() {
    // onActive calls this as well; without a skin there is nothing to fill, and onInitView ends
    // with its own refresh.
    if (!skin()) return;
    const auto picks = YLSelectManager::getInstance()->getSelections(I::MERC_SELECT_CP_MAIN);
    // 0 stands for no pick, and the button handler tests for it.
    MER_ID = picks.empty() ? 0 : picks.front();
    auto& store = *YLStartManager::getInstance();
    auto merc = MER_ID ? store.getBaseInfoByMercId(MER_ID) : nullptr;
    if (!merc) {
        emptyCards();
        showIf(_txtNeed, false);
        set_stuff({});
        return;
    }
    auto stats = store.getExInfoByMercId(merc->mercId);
    auto recipe = YLCPManager::getInstance()->get_compose_cfg(merc->mercCfgId);
    // The early return above leaves this id alone, so a refresh that finds no hero does not take
    // away the one playCpEffect3 looks up.
    _currentId = merc->mercId;
    _mercView1->setInfo(merc);
    _mercView1->setExInfo(stats);
    if (!recipe) {
        _mercView2->setCfgInfo(nullptr);
        _mercView2->setInfo(nullptr);
        showIf(_txtNeed, false);
        set_stuff({});
        // Nothing to compose into: the button refuses as for a level short of the need.
        _isLvEnough = false;
        return;
    }
    auto cfg = store.getMercInitCfgVo(merc->mercCfgId);
    auto result = store.getMercInitCfgVo(recipe->mer2);
    int32_t level = merc->mercLv;
    // A change of star caps the level at the new star's default limit, and a missing definition is
    // treated as a change. With a limit of 50, a hero of level 60 is previewed at 50 and one of
    // level 40 stays at 40.
    if (!result || !cfg || result->star != cfg->star) {
        auto tupo = store.getTpVoByStar(result ? result->star : 0);
        if (tupo) level = std::min(level, tupo->defaultLvLimit);
    }
    // look2 opens the details with these three values, so they match what the right card shows.
    _cfgId2 = recipe->mer2;
    _cfgId2Lv = level;
    _cmd2 = stats ? YLCPManager::getInstance()->getAfterAttri(*stats, merc->mercLv, level, recipe->mer1, recipe->mer2)
                  : nullptr;
    // A throwaway record for the right card only, with just a definition id and a level; it is not
    // put in the store. In this method its name hides the member function `after`.
    auto after = std::make_shared<Start::model::vo::MercBaseInfo>();
    after->mercCfgId = recipe->mer2;
    after->mercLv = level;
    _mercView2->setInfo(after);
    _mercView2->setExInfo(_cmd2);
    if (_txtNeed) {
        _txtNeed->setVisible(true);
        _txtNeed->setText(LanguageConfig::Get(TEXT_NEED) + std::to_string(merc->mercLv) + "/" +
                          std::to_string(recipe->lv));
        // The colour and `_isLvEnough` must use the same comparison. Reaching the need is enough:
        // for a need of 60, level 59 is low and 60 passes.
        _txtNeed->setColor(merc->mercLv < recipe->lv ? COLOR_LOW : COLOR_ENOUGH);
    }
    _isLvEnough = merc->mercLv >= recipe->lv;
    set_stuff(YLCPManager::getInstance()->get_compose_stuff(recipe->stuff_id));
}

void YLCPView::set_stuff(const std::vector<Stuff>& rows) {
    // Only a short slot clears this, so an empty list leaves it true. That is why a hero without a
    // recipe is held back through `_isLvEnough` instead.
    _isEnough = true;
    auto& store = *YLStartManager::getInstance();
    for (int32_t e = 1; e <= SLOTS; ++e) {
        auto& slot = _slots[e];
        // Rows count from 0 and slots from 1. A slot past the end of the list gets null and is
        // emptied like a row that asks for nothing.
        const Stuff row = static_cast<size_t>(e) <= rows.size() ? rows[e - 1] : nullptr;
        if (!row || row->num <= 0) {
            // A null entry also makes touchStuff ignore taps on the slot.
            _itemInfoArr[e] = nullptr;
            showIf(slot.head, false);
            putText(slot.num, "");
            showIf(slot.tips, false);
            continue;
        }
        _itemInfoArr[e] = row;
        int32_t owned = 0;
        std::string picture;
        // Items are counted in the item store, and any other type is taken as a hero and counted
        // in the hero store. A missing definition costs only the picture: the count is still shown
        // and compared.
        if (row->type == YLCPManager::STUFF_ITEM) {
            auto items = Module::Item::Main::ItemManager::getInstance();
            if (auto item = items->get_cfg(row->id)) picture = item->IconPath();
            else SLOG::WARN("compose: material item " + std::to_string(row->id) + " has no definition");
            owned = items->get_num_by_cfg_id(row->id);
        } else {
            if (auto hero = store.getMercInitCfgVo(row->id)) picture = HEAD_DIR + std::to_string(hero->resId) + ".png";
            else SLOG::WARN("compose: material hero " + std::to_string(row->id) + " has no definition");
            owned = store.get_stuff_num_by_cfg(row->id);
        }
        if (slot.head) {
            slot.head->setVisible(true);
            if (!picture.empty())
                loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(slot.head->shared_from_this()),
                                  picture);
        }
        putText(slot.num, std::to_string(owned) + "/" + std::to_string(row->num));
        // Owning exactly the number asked for is enough: 3/3 passes, while 2/3 shows the mark and
        // blocks composing.
        const bool shortOf = owned < row->num;
        if (shortOf) _isEnough = false;
        showIf(slot.tips, shortOf);
    }
}

// ---- touches ----

void YLCPView::touchStuff(int32_t slot) {
    if (slot < 1 || slot > SLOTS) return;
    const auto& row = _itemInfoArr[slot];
    if (!row) return;
    // The item id is handed over before the event is sent, because the event that opens the window
    // carries no id.
    if (row->type == YLCPManager::STUFF_ITEM) {
        ::common::Seams::Seam<YLCPViewEquipAsks>::ask().showSourceOf(row->id);
        ::common::Events::ParamEvent event(::common::Events::MGUIEvent::EVENT_SHOW_UI_EQUIP_TRACE);
        GameDispatcher::getInstance()->dispatchEvent(event);
        return;
    }
    Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(row->id, 0);
}

void YLCPView::onSelectHandler() { YLShengJi::view::openPicker(I::MERC_SELECT_CP_MAIN); }

void YLCPView::look2() {
    if (_cfgId2 <= 0) return;
    Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(_cfgId2, _cfgId2Lv, _cmd2, nullptr);
}

// ---- composing ----

void YLCPView::_btnCpTouchHandler() {
    // A press while a request is out is dropped without a word. The later checks each give their
    // own warning, and only the first that fails is shown. The hero comes first, since the two
    // flags mean nothing without one.
    if (mRequestOut) return;
    if (MER_ID == 0) return warn(TEXT_NO_HERO);
    if (!_isLvEnough) return warn(TEXT_LOW_LEVEL);
    if (!_isEnough) return warn(TEXT_NO_STUFF);
    // A null answer tells levelFunc that no question was needed.
    if (!check_cost(MER_ID)) return levelFunc(nullptr);
    // The close handler is bound to mAlerts, which leave clears, so an answer given after the page
    // was left sends nothing.
    Alert::show(LanguageConfig::Get(TEXT_COST), Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { levelFunc(e); })), false, ALERT_WIDTH,
                ALERT_HEIGHT, YLShengJi::view::alertLabels(TEXT_COST_OK, TEXT_COST_CANCEL));
}

// True means the player must be asked first; false covers every case without a question, not a
// refusal.
bool YLCPView::check_cost(Socket::MercId id) {
    auto& store = *YLStartManager::getInstance();
    auto merc = store.getBaseInfoByMercId(id);
    if (!merc || merc->isChuZhan != 1) return false;
    auto recipe = YLCPManager::getInstance()->get_compose_cfg(merc->mercCfgId);
    if (!recipe) return false;
    auto before = store.getMercInitCfgVo(merc->mercCfgId);
    auto after = store.getMercInitCfgVo(recipe->mer2);
    // The composed hero takes the old one's place, so the old cost comes off and the new one goes
    // on, a missing definition counting 0. With 20 in use, 3 before and 5 after, the total is 22,
    // and a limit of 21 brings up the question. The 64-bit sum cannot overflow.
    const int64_t cost = int64_t{store.get_now_cost()} + (after ? after->cost : 0) - (before ? before->cost : 0);
    return cost > YLChuzhanManager::getInstance()->get_cost_by_lv(Config::AccountInfo::level);
}

void YLCPView::levelFunc(CloseEvent* answer) {
    // The request flag and the hero are tested again because either may have changed while the
    // question was open.
    if ((answer && answer->detail != Alert::OK) || mRequestOut || MER_ID == 0) return;
    // Listening stops before the request goes out; otherwise the hero and item changes a compose
    // brings would refill the cards before the effects have played. playCpEffect2 or a refusal
    // starts it again.
    removeEvent();
    mRequestOut = true;
    _hasReceive = false;
    Start::controller::YLStartController::getInstance()->send1520(MER_ID);
    // The wait clip is only for a slow answer: if one arrives within this delay, PlayEffect finds
    // `_hasReceive` set and shows nothing.
    after(WAIT_AFTER, &YLCPView::PlayEffect);
}

void YLCPView::PlayEffect() {
    if (_hasReceive) return;
    OnCircleEffEnd();
    _CircleEff = YLShengJi::view::playWaitClip(*this, mClip, [this] { OnCircleEffEnd(); });
    // While the clip shows, a tap that ends on it goes no further.
    mClip += _CircleEff->addEventListener(
        engine::events::TouchEvent::TOUCH, engine::events::EventListener([this](engine::events::Event* e) {
            auto* touch = static_cast<engine::events::TouchEvent*>(e);
            if (touch->getTouch(_CircleEff.get(), engine::events::TouchPhase::ENDED)) e->stopImmediatePropagation();
        }));
}

// Called from several places whether or not a clip is showing.
void YLCPView::OnCircleEffEnd() { YLShengJi::view::removeWaitClip(_CircleEff, mClip); }

void YLCPView::playCpEffect() {
    // Set before anything else, so a PlayEffect timer still pending does not put the wait clip up
    // after the answer.
    _hasReceive = true;
    mRequestOut = false;
    OnCircleEffEnd();
    // A refused compose changed nothing: no sequence and no success tip.
    if (YLCPManager::getInstance()->CP_RESULT <= 0) {
        // Undoes the removeEvent of levelFunc; after a success this waits for playCpEffect2.
        addEvent();
        return;
    }
    if (_mercView2) _mercView2->setCfgInfo(nullptr);
    if (_mercView1) _mercView1->playEffect(LEFT_EFFECT, EFFECT_X, EFFECT_Y, LEFT_EFFECT_SECONDS);
    for (int32_t e = 1; e <= SLOTS; ++e) {
        auto& slot = _slots[e];
        // A visible head marks a slot that set_stuff filled, so empty slots play no effect.
        if (!slot.sprite || !slot.head || !slot.head->visible()) continue;
        auto clip = std::make_shared<EffectMovie>("", 1);
        clip->IsCenterPivot = true;
        // The clip is placed by its centre, so it needs the middle of the head: x 10 and width 60
        // give 40.
        clip->setX(slot.head->x() + slot.head->width() / 2);
        clip->setY(slot.head->y() + slot.head->height() / 2);
        slot.sprite->addChild(clip);
        // The clip owns this listener, so capturing a shared pointer would make the clip keep
        // itself alive.
        std::weak_ptr<EffectMovie> weak = clip;
        mClip += clip->addEventListener(EffectMovie::EVENT_COMPLETE, engine::events::EventListener([this, weak] {
                                            auto done = weak.lock();
                                            if (!done) return;
                                            // The local pointer `done` keeps the clip alive after
                                            // the list lets go of it, until it has been disposed.
                                            std::erase(mSlotEffects, done);
                                            done->removeFromParent();
                                            done->dispose();
                                        }));
        clip->ResetAndPlay(SLOT_EFFECT, SLOT_EFFECT_SECONDS, true, 1);
        mSlotEffects.push_back(std::move(clip));
    }
    // All four delays count from this moment, not from one another, so the constants alone decide
    // the order of the steps.
    after(EMPTY_AFTER, &YLCPView::playCpEffect1);
    after(RIGHT_AFTER, &YLCPView::playCpEffect2);
    after(RESULT_AFTER, &YLCPView::playCpEffect3);
    after(DONE_AFTER, &YLCPView::ShowWindow);
}

// Clears the left hero and the used materials. Hiding the heads lasts until set_stuff next fills
// the slots.
void YLCPView::playCpEffect1() {
    if (_mercView1) _mercView1->setInfo(nullptr);
    for (int32_t e = 1; e <= SLOTS; ++e) {
        auto& slot = _slots[e];
        if (!slot.head || !slot.head->visible()) continue;
        slot.head->setVisible(false);
        putText(slot.num, "");
    }
}

void YLCPView::playCpEffect2() {
    if (_mercView2) _mercView2->playEffect(RIGHT_EFFECT, EFFECT_X, EFFECT_Y, RIGHT_EFFECT_SECONDS);
    // From here on hero and item changes refresh the page again. Changes sent while listening was
    // off are not repeated, so the page shows them at its next refresh.
    addEvent();
}

void YLCPView::playCpEffect3() {
    // The hero is looked up now rather than kept from before the request, so the card gets the
    // record the store holds at this step.
    if (_mercView2) _mercView2->setInfo(YLStartManager::getInstance()->getBaseInfoByMercId(_currentId));
}

void YLCPView::ShowWindow() {
    OnCircleEffEnd();
    warn(TEXT_DONE);
    // Until updateMer reads the selection again, the button answers with the warning for no hero.
    MER_ID = 0;
    ++mComposed;
}

// ---- listening and leaving ----

void YLCPView::addEvent() {
    // Clearing first makes a second call harmless: each change still runs updateMer once.
    mBus.clear();
    mBus += GameDispatcher::addNotify(YLCommonEvent::MERC_INFO_CHANGE, runtime::Listener(this, &YLCPView::updateMer));
    mBus += GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener(this, &YLCPView::updateMer));
}

void YLCPView::removeEvent() { mBus.clear(); }

void YLCPView::addEffEvent() {
    // The answer's listener has its own list, because removeEvent empties mBus just before the
    // request is sent and the answer must still get through.
    mEffBus.clear();
    mEffBus += GameDispatcher::addNotify(YLCommonEvent::MERC_SHOW_CP_EFFECT,
                                         runtime::Listener(this, &YLCPView::playCpEffect));
}

void YLCPView::removeEffEvent() { mEffBus.clear(); }

void YLCPView::onActive() {
    ContentView::onActive();
    if (_mercView1) _mercView1->setTips(true);
    // Changes made while the page was inactive reached no listener, so the page is refilled before
    // it listens again.
    updateMer();
    addEvent();
    addEffEvent();
}

void YLCPView::onDeactive() {
    ContentView::onDeactive();
    leave();
    if (_mercView1) _mercView1->setTips(false);
}

void YLCPView::OnPutIntoPool() {
    leave();
    ContentView::OnPutIntoPool();
}

void YLCPView::dispose() {
    // Deactivating or pooling may have run leave already; it finds its lists empty then and can be
    // repeated.
    leave();
    mTouches.clear();
    ContentView::dispose();
}

// Leaving stops listening, the sequence's steps and clips, and frees the button.
void YLCPView::leave() {
    removeEvent();
    removeEffEvent();
    mAlerts.clear();
    mSteps.clear();
    OnCircleEffEnd();
    // The list is emptied before the clips are disposed, so a completion handler that runs
    // meanwhile finds nothing left to erase.
    for (auto& clip : std::exchange(mSlotEffects, {})) {
        clip->removeFromParent();
        clip->dispose();
    }
    mRequestOut = false;
    // With no request out, this counts as answered, which keeps PlayEffect from showing a wait
    // clip.
    _hasReceive = true;
}

void YLCPView::after(double ms, void (YLCPView::*step)()) {
    // The step is bound to mSteps, so clearing that list in leave or the destructor keeps a late
    // timer from calling into a page that was left or destroyed.
    runtime::setTimeout(mSteps.bind([this, step] { (this->*step)(); }), ms);
}

}  // namespace Module::YingLingNew::YLCompose::view
