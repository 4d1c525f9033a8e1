/*
 * Runs the card pop-up as two sequences that share the six sprites. The opening show goes from
 * setIsPop through two timers (playEffext, run) to a frame handler (cycleRun), with _isNowPop set
 * so that touches and refills wait. A draw goes from a touch to the controller, comes back as a
 * state event in updateLoginRewardInfo, and continues through swapPosition and the blink to
 * endBlick. The reward state itself stays in ContinueLoginRewardManager; updateLoginRewardVo
 * redraws the cards from it after either sequence.
 */
#include "features/rewards/Module/continueLoginReward/view/ContinueLoginRewardView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Sprite.h"
#include "display/events/EnterFrameEvent.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"
#include "features/rewards/Module/continueLoginReward/model/ContinueLoginRewardManager.h"
#include "features/rewards/Module/continueLoginReward/vo/LoginRewardEvent.h"
#include "features/rewards/Module/common/WireValue.h"
#include "net/Socket/continueLoginReward/SCMD3902.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::continueLoginReward::view {

using Config::LanguageConfig;
using engine::display::DisplayObject;
using engine::display::Sprite;
using model::ContinueLoginRewardManager;

namespace {

// Null for a missing card or child. The helpers below check for it, so a layout without one of
// these parts simply skips that step.
DisplayObject* part(Sprite* card, const char* name) { return card ? card->getChildByName(name) : nullptr; }

void showPart(Sprite* card, const char* name, bool shown) {
    if (auto* p = part(card, name)) p->setVisible(shown);
}

void text(Sprite* card, const char* name, const std::string& value) {
    if (auto* field = dynamic_cast<engine::text::TextField*>(part(card, name))) field->setText(value);
}

void frameStyle(Sprite* card, const std::string& name) {
    if (auto* canvas = dynamic_cast<::common::uiComponents::Canvas*>(part(card, "_N_canvas_iconbg")))
        canvas->setStyle(name);
}

void warn(int32_t number) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                        runtime::Value(LanguageConfig::Get(number)));
}

}  // namespace

ContinueLoginRewardView::ContinueLoginRewardView() : PopContainer(2) { setUiRPath(LAYOUT); }

ContinueLoginRewardView::~ContinueLoginRewardView() {
    stopShow();
    // stopShow leaves the flip timers running, and their callbacks use this object, so they have
    // to be cancelled here.
    for (uint32_t& id : mFlips)
        if (id) runtime::clearTimeout(std::exchange(id, 0));
}

void ContinueLoginRewardView::onInitView() {
    if (auto* close = find<DisplayObject>("close_btn"))
        mSubs += engine::events::onTap(*close, [this] { setIsPop(false); });
    // Card n sits at index n - 1. A name missing from the layout leaves a null entry, which is why
    // users of card() test it.
    for (int32_t n = 1; n <= SHOWNUM; ++n) _spriteArr[n - 1] = find<Sprite>("item_" + std::to_string(n));
    mSubs += ::common::Events::GameDispatcher::addNotify(vo::LoginRewardEvent::LOGINI_REARD_INFO_CHANGE,
                                                         runtime::Listener([this] { updateLoginRewardInfo(); }));
    loadSingleAndFill("_N_bitmap_bg", POP_BG);
    // Opening comes before the update: with draws left it sets _isNowPop, so the update below
    // writes the labels and leaves the face-up cards alone. With no draws left no show starts, and
    // the update fills the cards.
    setIsPop(true);
    updateLoginRewardInfo();
}

void ContinueLoginRewardView::fill(Sprite* card, const std::string& name, const std::string& path) {
    auto* target = part(card, name.c_str());
    // The loader gets a shared pointer to the target, so the target must already be owned by one
    // for shared_from_this to work.
    if (target) loadSingleAndFill(std::static_pointer_cast<DisplayObject>(target->shared_from_this()), path);
}

void ContinueLoginRewardView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // A close, or a call before the skin exists, cancels the show and puts the cards back in their
    // places, undoing a half-finished deal or earlier swaps.
    if (!_skin || !value) {
        stopShow();
        resetPosition();
        _isNowPop = false;
        return;
    }
    auto model = ContinueLoginRewardManager::getInstance();
    if (model->getLeftTime() < 1) return;
    stopShow();
    resetPosition();
    // Must be set before the refill: setRewardInfo would otherwise turn the untaken cards to their
    // backs at once instead of showing their faces.
    _isNowPop = true;
    updateLoginRewardVo();
    // Counted from here, the flips end at 1000 + 500 = 1500 ms and the cards gather at 1000 + 1700
    // = 2700 ms, so the backs lie in place for 1200 ms.
    setTimeI = runtime::setTimeout([this] { playEffext(); }, FACE_UP_MS);
}

// Stops the deal, the blink and the two show timers. It leaves _isNowPop and mDrawOut as they are,
// so a draw that is still out keeps blocking further touches.
void ContinueLoginRewardView::stopShow() {
    mDeal = {};
    if (mBlink.active()) {
        mBlink = {};
        // A close during the blink leaves the card's icon whole.
        iconAlpha(flickSprite, 1);
    }
    for (uint32_t* id : {&setTimeI, &setTimeII})
        if (*id) runtime::clearTimeout(std::exchange(*id, 0));
}

void ContinueLoginRewardView::resetPosition() {
    for (int32_t n = 1; n <= SHOWNUM; ++n)
        if (auto* c = card(n)) {
            c->setX(placeX(n));
            c->setY(placeY(n));
        }
}

void ContinueLoginRewardView::playEffext() {
    // The timer has fired, so its id is dropped and stopShow will not try to clear it later. run
    // does the same with setTimeII.
    setTimeI = 0;
    // Each card turns to its back when its flip ends; a close does not stop a flip already started.
    for (int32_t n = 1; n <= SHOWNUM; ++n) {
        Sprite* c = card(n);
        if (!c) continue;
        mFlips[n - 1] = runtime::setTimeout(
            [this, n, c] {
                mFlips[n - 1] = 0;
                showBack(c);
            },
            FLIP_MS);
    }
    setTimeII = runtime::setTimeout([this] { run(); }, GATHER_AFTER_FLIP_MS);
}

// Removes what would tell the cards apart: count, icon, frame, taken mark and view button. The
// click mark is left to the caller, because backs shown during the opening must not look drawable
// yet.
void ContinueLoginRewardView::showBack(Sprite* c) {
    showPart(c, "_N_canvas_choose", false);
    showPart(c, "_N_canvas_jy", false);
    text(c, "_N_numTxt", "");
    fill(c, "_N_bitmap_icon", CARD_BACK);
    frameStyle(c, "Canvas2");
    showPart(c, "_N_bitmap_get", false);
    showPart(c, "_N_btn_view", false);
}

void ContinueLoginRewardView::run() {
    setTimeII = 0;
    index = 0;
    for (int32_t n = 0; n < SHOWNUM; ++n) {
        // The deal keeps its own doubles and does not read the positions back from the sprites, so
        // rounding there cannot build up over the steps.
        mDealAt[2 * n] = positionX;
        mDealAt[2 * n + 1] = positionY;
        if (auto* c = _spriteArr[n]) {
            c->setX(positionX);
            c->setY(positionY);
        }
    }
    mDeal = addEventListener(engine::events::EnterFrameEvent::ENTER_FRAME,
                             engine::events::EventListener([this] { cycleRun(); }));
}

void ContinueLoginRewardView::cycleRun() {
    // Beyond the last card, index would read past the sprite and position arrays. It also makes an
    // extra call after the deal harmless.
    if (index > SHOWNUM - 1) return;
    Sprite* c = _spriteArr[index];
    const double tx = arr[2 * index], ty = arr[2 * index + 1];
    if (c) {
        // The squares are compared, as the deal always did: ten equal steps land exactly.
        double& x = mDealAt[2 * index];
        double& y = mDealAt[2 * index + 1];
        // Card 1 goes from (238.75, 350) to (52, 216.55), so a step is -18.675 across and -13.345
        // down, and ten frames bring it home. The tolerance of 1 absorbs the rounding of the
        // repeated sums, which might never equal the target exactly. Card 2 has its x already and
        // moves only in y.
        if (std::abs(x * x - tx * tx) >= 1) x += (tx - positionX) / 10;
        else x = tx;
        if (std::abs(y * y - ty * ty) >= 1) y += (ty - positionY) / 10;
        else y = ty;
        c->setX(x);
        c->setY(y);
        // The next card starts only when both coordinates have arrived, which makes the cards
        // leave one by one: six present cards take sixty frames.
        if (std::abs(x * x - tx * tx) < 1 && std::abs(y * y - ty * ty) < 1) ++index;
    } else {
        ++index;
    }
    if (index > SHOWNUM - 1) {
        mDeal = {};
        // Cleared before the refill, so that setRewardInfo now shows the untaken cards as backs
        // with the click mark and touches count again.
        _isNowPop = false;
        updateLoginRewardVo();
    }
}

void ContinueLoginRewardView::updateLoginRewardVo() {
    const auto* turn = ContinueLoginRewardManager::getInstance()->getRewardVoByTurnId();
    if (!turn) return;
    // Row order decides the card: the first row of the turn goes to card 1. swapPosition picks the
    // card by rewardId instead, so both agree only while the table lists a turn's rows in rewardId
    // order from 1.
    for (int32_t n = 1; n <= SHOWNUM && n <= static_cast<int32_t>(turn->size()); ++n) {
        Sprite* c = card(n);
        if (!c) continue;
        // Refills happen repeatedly, but the taps are bound once per card; a second binding would
        // run the handler twice for one touch.
        if (!mCardBound[n - 1]) {
            mCardBound[n - 1] = true;
            if (auto* icon = part(c, "_N_bitmap_icon"))
                mCardSubs += engine::events::onTap(*icon, [this, c] { onSpriteTouchhandler(c); });
            if (auto* button = part(c, "_N_btn_view"))
                mCardSubs += engine::events::onTap(*button, [this, c] { onBtnTouchhandler(c); });
        }
        setRewardInfo(c, *(*turn)[n - 1]);
    }
}

void ContinueLoginRewardView::setRewardInfo(Sprite* c, const vo::LoginRewardVo& row) {
    auto model = ContinueLoginRewardManager::getInstance();
    showPart(c, "_N_canvas_choose", false);
    showPart(c, "_N_bitmap_click", false);
    fill(c, "_N_bitmap_bg", CARD_BG);
    const bool taken = model->isHasGetReward(row.rewardId);
    // A card lies face down only outside the show, while a draw is left and it is not taken. With
    // two draws left and cards 1 and 4 taken, those two show their faces and the other four their
    // backs. With no draws left the untaken cards show their faces too.
    if (!_isNowPop && model->getLeftTime() >= 1 && !taken) {
        showBack(c);
        showPart(c, "_N_bitmap_click", true);
        return;
    }
    // The item is tested first, so a row with both ids is shown as an item; endBlick uses the same
    // order for the award tip.
    if (row.goodsId >= 1) {
        showPart(c, "_N_bitmap_get", !_isNowPop && taken);
        showPart(c, "_N_btn_view", !_isNowPop);
        auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(row.goodsId);
        // Without a config the count, icon and frame stay as they were.
        if (!cfg) return;
        showPart(c, "_N_canvas_jy", false);
        text(c, "_N_numTxt", std::to_string(row.quality));
        fill(c, "_N_bitmap_icon", cfg->IconPath());
        frameStyle(c, ::common::Consts::Color::StarHeadTab(cfg->quality));
    } else if (row.yingLingId >= 1) {
        showPart(c, "_N_canvas_jy", true);
        text(c, "_N_numTxt", std::to_string(row.yingLingNUm));
        auto hero = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(row.yingLingId);
        if (!hero) return;
        fill(c, "_N_bitmap_icon", HEAD_DIR + std::to_string(hero->resId) + ".png");
        frameStyle(c, ::common::Consts::Color::StarHeadTab(hero->star));
    }
}

void ContinueLoginRewardView::clearSelected() {
    for (auto* c : _spriteArr) showPart(c, "_N_canvas_choose", false);
}

void ContinueLoginRewardView::onSpriteTouchhandler(Sprite* c) {
    // One draw at a time: a touch while a draw is out would send a draw without its reveal.
    if (!c || mDrawOut || mBlink.active() || _isNowPop) return;
    clearSelected();
    showPart(c, "_N_canvas_choose", true);
    auto model = ContinueLoginRewardManager::getInstance();
    auto* click = part(c, "_N_bitmap_click");
    // The click mark, set by setRewardInfo, is what makes a card drawable. Touching a face-up card
    // only highlights it.
    if (click && click->visible() && model->getLeftTime() > 0) {
        _selectItem = c;
        // Set before the request goes out, so an answer handled during the call could still clear
        // it.
        mDrawOut = true;
        controller::ContinueLoginRewardController::getInstance()->toGetRewardInfo();
    }
    // getLeftTime is also 0 without a state, so the notice appears then as well.
    if (model->getLeftTime() == 0) warn(TEXT_NO_DRAW);
}

void ContinueLoginRewardView::onBtnTouchhandler(Sprite* c) {
    const auto* turn = ContinueLoginRewardManager::getInstance()->getRewardVoByTurnId();
    if (!turn) return;
    // The sprite's number is found by comparing pointers, and the same number picks the row,
    // matching the order in updateLoginRewardVo.
    for (int32_t n = 1; n <= SHOWNUM; ++n) {
        if (card(n) != c) continue;
        if (n > static_cast<int32_t>(turn->size())) return;
        const int32_t goodsId = (*turn)[n - 1]->goodsId;
        if (goodsId == NO_INFO_ITEM) warn(TEXT_NO_INFO);
        else ::common::Events::GameDispatcher::sendNotify("only_show_ui_equip_compare", runtime::Value(goodsId));
        return;
    }
}

void ContinueLoginRewardView::updateLoginRewardInfo() {
    auto model = ContinueLoginRewardManager::getInstance();
    if (!_skin || !model->loginRewardInfo) return;
    if (auto* today = find<engine::text::TextField>("_N_label_today2"))
        today->setText(std::to_string(model->getLeftTime()));
    if (auto* info = find<engine::text::TextField>("_N_label_info2"))
        info->setText(LanguageConfig::substitute(
            TEXT_PROGRESS, {runtime::Value(model->getCountByTurn()), runtime::Value(model->takenCount())}));
    // isnowGet tells a draw's result from a plain state update. A plain update redraws the cards
    // unless the show is running, where a refill would turn flipped cards face up again.
    if (!model->isnowGet) {
        if (!_isNowPop) updateLoginRewardVo();
        return;
    }
    // Consumed here, so the next state event counts as a plain update unless the flag is set
    // again.
    model->isnowGet = false;
    mDrawOut = false;
    _count = 0;
    swapPosition(model->getRewardVoByRewardId(model->selectRewardId));
}

void ContinueLoginRewardView::swapPosition(const std::shared_ptr<vo::LoginRewardVo>& row) {
    // Without the touched card or a card of that id there is nothing to move or blink: the cards refill.
    if (!row || !_selectItem || row->rewardId < 1 || row->rewardId > SHOWNUM || !card(row->rewardId)) {
        updateLoginRewardVo();
        return;
    }
    Sprite* won = card(row->rewardId);
    // Only the places are exchanged; the sprites keep their numbers. Touching card 2 and winning
    // rewardId 5, with the cards in their home places, puts card 5 at (238.75, 216.55) and card 2
    // at (238.75, 462.3). The current coordinates are used because earlier draws may have moved
    // the cards already.
    if (won != _selectItem) {
        const double x = won->x(), y = won->y();
        won->setX(_selectItem->x());
        won->setY(_selectItem->y());
        _selectItem->setX(x);
        _selectItem->setY(y);
    }
    flickSprite = won;
    mBlink = addEventListener(engine::events::EnterFrameEvent::ENTER_FRAME,
                              engine::events::EventListener([this] { startBlick(); }));
}

void ContinueLoginRewardView::iconAlpha(Sprite* c, double alpha) {
    if (auto* icon = part(c, "_N_bitmap_icon")) icon->setAlpha(std::clamp(alpha, 0.0, 1.0));
}

void ContinueLoginRewardView::startBlick() {
    // The value runs from -1 to 0.9 over twenty frames and iconAlpha clamps it to 0 to 1: count 5
    // gives -0.5, so hidden, and count 15 gives 0.5. The icon is thus hidden for counts 0 to 10,
    // then fades in, twice within the 40 frames.
    iconAlpha(flickSprite, (_count % 20) / 10.0 - 1);
    ++_count;
    if (_count > BLINK_FRAMES - 1) endBlick();
}

void ContinueLoginRewardView::endBlick() {
    mBlink = {};
    // The blink ends with the icon whole, not at its last step.
    iconAlpha(flickSprite, 1);
    auto model = ContinueLoginRewardManager::getInstance();
    // Looked up again by id, since the blink kept only the sprite. If the current turn no longer
    // has the card, neither tip nor refill follows.
    const auto row = model->getRewardVoByRewardId(model->selectRewardId);
    if (!row) return;
    int32_t type = 0, id = 0, count = 0;
    if (row->goodsId >= 1) {
        type = 1;
        id = row->goodsId;
        count = row->quality;
    } else if (row->yingLingId >= 1) {
        type = 2;
        id = row->yingLingId;
        count = row->yingLingNUm;
    }
    Module::sysTips::tips::AwardTip::getInstance().showTip(type, id, count, LanguageConfig::Get(TEXT_AWARD));
    // This refill ends the reveal: a won card that the state lists as taken now shows its face.
    updateLoginRewardVo();
}

void ContinueLoginRewardView::dispose() {
    // Timers, frame handlers and subscriptions end before the base class disposes, so none of them
    // calls into a page being taken down.
    stopShow();
    mSubs.clear();
    mCardSubs.clear();
    PopContainer::dispose();
}

}  // namespace Module::continueLoginReward::view
