/*
 * Runs the job change page from building its widgets to playing the success animation. onInitView
 * makes the two hero cards, binds the touches and fills the items from the job row that holds the
 * hero's config id. A touch on an item only moves the marker; the confirm button turns the marker
 * into targId, runs its checks and sends the request after a YES. The effect event later starts a
 * timed sequence that moves the hero between the cards. Listeners, alert answers and timed steps
 * sit in separate subscription groups, which are dropped when the page is deactivated, pooled or
 * disposed.
 */
#include "features/hero/Module/YingLingNew/YLZhuanZhi/view/YLZhuanZhiView.h"

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/controller/YLZhuanZhiCtrl.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/model/MercZhuanzhiVo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::YLZhuanZhi::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;
using Start::controller::YLCommonEvent;
using Start::model::YLStartManager;

namespace {

// Returns void, so a touch handler can show the tip and leave in one statement, as in `return
// warn(TEXT_SAME)`.
void warn(int32_t text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(LanguageConfig::Get(text)), true, -1, -1);
}

// Read anew at each confirm, while the label on the page is set once in onInitView from the same
// entry.
int32_t price() { return GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(YLZhuanZhiView::SYS_PRICE).toInt(); }

}  // namespace

YLZhuanZhiView::YLZhuanZhiView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

YLZhuanZhiView::~YLZhuanZhiView() = default;

void YLZhuanZhiView::onInitView() {
    auto makeCard = [this](double x) {
        auto card = std::make_shared<common::YLMercView>(skin().get(), "");
        card->setX(x);
        card->setY(CARD_Y);
        skin()->addChild(card);
        card->hideLv();
        return card;
    };
    _mercView1 = makeCard(LEFT_X);
    _mercView2 = makeCard(RIGHT_X);
    // Items count from 1 to match the layout names `_item1` to `_item5`, so slot 0 of `_itemArr`
    // stays empty. An item missing from the layout keeps null pointers, which is why later code
    // tests `car`, `head` and `choose` before using them.
    for (int32_t i = 1; i <= ITEMS; ++i) {
        auto& item = _itemArr[i];
        item.sprite = find<engine::display::Sprite>("_item" + std::to_string(i));
        if (!item.sprite) continue;
        item.car = find<::common::uiComponents::Canvas>("_N_canvas_car", item.sprite);
        item.choose = find<::common::uiComponents::Canvas>("_N_canvas_choose", item.sprite);
        item.head = find<::common::uiComponents::BitmapEx>("_N_bitmap_head", item.sprite);
        mTouches += engine::events::onTap(*item.sprite, [this, i] { touchStuff(i); });
    }
    _price = find<engine::text::TextField>("_N_label_value");
    if (_price) _price->setText(GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_PRICE).toString());
    _mercView1->setTips(false);
    _mercView1->setInfo(nullptr);
    _mercView2->setInfo(nullptr);
    _btnCp = find<engine::display::DisplayObject>("_btnCp");
    if (auto* button = _btnCp) {
        button->setTouchable(true);
        mTouches += engine::events::onTap(*button, [this] { _btnCpTouchHandler(); });
        // Makes the button the last child of its parent, so that its siblings are not drawn over
        // it.
        if (auto* parent = button->parent()) parent->setChildIndex(button, parent->numChildren() - 1);
    }
    showZhuanZhi();
    // Cleared only after the first fill. A later showZhuanZhi then redraws the items but leaves
    // the marker where the player put it.
    isFirst = false;
}

// Takes the item number from 1 to 5, not the place in `gvocations`. An item without a marker
// widget counts as not chosen.
bool YLZhuanZhiView::markerShown(int32_t index) const {
    if (index < 1 || index > ITEMS || !_itemArr[index].choose) return false;
    return _itemArr[index].choose->visible();
}

// ---- the hero and its family ----

void YLZhuanZhiView::showZhuanZhi() {
    // The first hero in the store's order whose config has its `mainId` among the main roles wins.
    // If none matches, mercMain is left as it was; on a page that never had a hero it stays null,
    // item touches do nothing and the confirm button only warns.
    auto& store = *YLStartManager::getInstance();
    const auto& mains = store.getmainRoles();
    for (const auto& merc : store.getMercArr()) {
        auto cfg = store.getMercInitCfgVo(merc->mercCfgId);
        if (cfg && std::find(mains.begin(), mains.end(), cfg->mainId) != mains.end()) {
            mercMain = merc;
            break;
        }
    }
    if (mercMain) fill();
}

void YLZhuanZhiView::findTarget() {
    targMain = nullptr;
    order = 0;
    if (!mercMain) return;
    // Searches for the config id, which names a vocation, not for the hero's own mercId. The first
    // row that contains it becomes the family, and `order` is the place in that row counted from
    // 0: for a row 11, 12, 13, 14, 15 and a hero with config 13, order is 2.
    for (const auto& [id, row] : YLStartManager::getInstance()->getZhuanZhiVo()) {
        auto it = std::find(row->gvocations.begin(), row->gvocations.end(), mercMain->mercCfgId);
        if (it == row->gvocations.end()) continue;
        targMain = row;
        order = static_cast<int32_t>(it - row->gvocations.begin());
        return;
    }
}

void YLZhuanZhiView::showHeroOn(common::YLMercView* card) {
    if (!card || !mercMain) return;
    auto& store = *YLStartManager::getInstance();
    // Both infos are looked up again by mercId at each call, so the animation steps show what the
    // store holds at that moment and not what it held when the page was filled.
    card->setInfo(store.getBaseInfoByMercId(mercMain->mercId));
    card->setExInfo(store.getExInfoByMercId(mercMain->mercId));
}

void YLZhuanZhiView::fill() {
    if (!skin()) return;
    showHeroOn(_mercView1.get());
    findTarget();
    if (!targMain) {
        // Without its family the vocations cannot be shown: the items stay as they were.
        SLOG::WARN("job change: hero config " + std::to_string(mercMain->mercCfgId) + " is in no job change row");
        return;
    }
    auto& store = *YLStartManager::getInstance();
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    for (int32_t i = 1; i <= ITEMS; ++i) {
        auto& item = _itemArr[i];
        // Item i shows place i - 1 of the row, the same shift that touchStuff and the confirm
        // handler use. Change all three together.
        const int32_t vocation = targMain->gvocations[i - 1];
        auto cfg = vocation > 0 ? store.getMercInitCfgVo(vocation) : nullptr;
        if (isFirst && item.choose) item.choose->setVisible(false);
        if (!cfg) {
            // 0 is a free place of the family; another id without its config is a fault of the tables.
            if (vocation > 0) SLOG::WARN("job change: vocation " + std::to_string(vocation) + " has no hero config");
            if (item.car) item.car->setVisible(false);
            if (item.head) item.head->setVisible(false);
            continue;
        }
        if (item.car) {
            const int32_t shownVocation = cfg->zhuanzhi;
            // The icon table is indexed directly by the vocation number, so 0, negative numbers,
            // numbers past its end and empty entries must be ruled out before the style is read.
            const bool shown =
                shownVocation >= 1 && static_cast<size_t>(shownVocation) < icons.size() && icons[shownVocation];
            item.car->setVisible(shown);
            if (shown) item.car->setStyle(*icons[shownVocation]);
        }
        if (item.head) {
            item.head->setVisible(true);
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(item.head->shared_from_this()),
                              HEAD_DIR + std::to_string(cfg->resId) + ".png");
        }
    }
    if (isFirst) {
        // The first marker must not stand on the hero's own vocation. With order 0 that is item 1,
        // so item 2 is marked; with order 1 to 4 item 1 is free to take it.
        auto& first = _itemArr[order == 0 ? 2 : 1];
        if (first.choose) first.choose->setVisible(true);
    }
}

// ---- touches ----

void YLZhuanZhiView::touchStuff(int32_t index) {
    if (!mercMain) return;
    // Looked up again because the hero's config id may have changed since the page was filled,
    // which moves its place in the row.
    findTarget();
    // `order` counts from 0 and `index` from 1: a hero at place 2 is item 3, and touching item 3
    // only warns and leaves the marker alone.
    if (index == order + 1) return warn(TEXT_SAME);
    for (int32_t i = 1; i <= ITEMS; ++i)
        if (_itemArr[i].choose) _itemArr[i].choose->setVisible(i == index);
}

void YLZhuanZhiView::_btnCpTouchHandler() {
    if (!mercMain) return warn(TEXT_NO_HERO);
    // Both non-zero states tested here block the change, each with its own text. They come before
    // the price check, so a hero in a team gets the team tip even when the diamonds are short too.
    if (mercMain->isChuZhan == 1) return warn(TEXT_IN_TEAM);
    if (mercMain->isChuZhan == 2) return warn(TEXT_IN_TEAM2);
    const int32_t cost = price();
    if (Config::AccountInfo::diamond < cost) return warn(TEXT_NO_DIAMONDS);
    // The marker's visibility is the only record of the player's choice; targId is written here
    // and nowhere else.
    if (targMain)
        for (int32_t i = 1; i <= ITEMS; ++i)
            if (markerShown(i)) {
                targId = targMain->gvocations[i - 1];
                break;
            }
    // Still needed although touchStuff refuses the hero's own item: the animation steps do not
    // move the marker, so after a change it can stand on the vocation the hero now has.
    if (targId == mercMain->mercCfgId) return warn(TEXT_SAME);
    runtime::Array args{runtime::Value(cost)};
    Alert::show(LanguageConfig::substitute(TEXT_CONFIRM, args), Alert::YES | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](::common::uiComponents::CloseEvent* e) {
                    // A missing event, an answer other than YES or a lost hero sends nothing. The
                    // hero and targId are read when the alert closes, not when it opens.
                    if (!e || e->detail != Alert::YES || !mercMain) return;
                    controller::YLZhuanZhiCtrl::getInstance()->zhuanZhi1564(mercMain->mercId, targId);
                })),
                true, ALERT_WIDTH, ALERT_HEIGHT);
}

// ---- the change's animation ----

void YLZhuanZhiView::onZhuanZhiEffect() {
    // Timeline from the event: the left effect runs 0.6 s, the hero moves right at 1000 ms with an
    // effect of 1.2 s, which ends at 2200 ms, and moves back at 2600 ms. Raising an effect's
    // length past its delay would let the next step cut in.
    if (_mercView1) _mercView1->playEffect(LEFT_EFFECT, EFFECT_X, EFFECT_Y, LEFT_EFFECT_SECONDS);
    after(MOVE_AFTER, &YLZhuanZhiView::moveRight);
}

void YLZhuanZhiView::moveRight() {
    showHeroOn(_mercView2.get());
    if (_mercView1) {
        // The card is emptied through both setters, as in moveBack, so that the hero stands on one
        // card at a time.
        _mercView1->setCfgInfo(nullptr);
        _mercView1->setInfo(nullptr);
    }
    if (_mercView2) _mercView2->playEffect(RIGHT_EFFECT, EFFECT_X, EFFECT_Y, RIGHT_EFFECT_SECONDS);
    after(BACK_AFTER, &YLZhuanZhiView::moveBack);
}

void YLZhuanZhiView::moveBack() {
    warn(TEXT_DONE);
    showHeroOn(_mercView1.get());
    if (_mercView2) {
        _mercView2->setCfgInfo(nullptr);
        _mercView2->setInfo(nullptr);
    }
}

// ---- listening and leaving ----

void YLZhuanZhiView::listen() {
    // Both OnGetFromPool and onActive come here. Without clearing first, a page that passes
    // through both would hear the event twice and play the animation double.
    mBus.clear();
    mBus += GameDispatcher::addNotify(YLCommonEvent::MERC_SHOW_ZHUANZHI_EFFECT,
                                      runtime::Listener(this, &YLZhuanZhiView::onZhuanZhiEffect));
}

// The animation's steps go with the listening: a pooled or disposed page plays nothing more.
void YLZhuanZhiView::stopListening() {
    mBus.clear();
    // Voids the answer of a confirmation still open, so a YES given after the page has gone sends
    // no request.
    mAlerts.clear();
    mSteps.clear();
}

void YLZhuanZhiView::OnGetFromPool() {
    listen();
    ContentView::OnGetFromPool();
}

void YLZhuanZhiView::onActive() {
    listen();
    ContentView::onActive();
}

void YLZhuanZhiView::OnPutIntoPool() {
    stopListening();
    ContentView::OnPutIntoPool();
}

void YLZhuanZhiView::onDeactive() {
    stopListening();
    ContentView::onDeactive();
}

void YLZhuanZhiView::dispose() {
    stopListening();
    // Touches are bound in onInitView and not in listen(), so pooling must leave them in place;
    // they go only with the page itself.
    mTouches.clear();
    ContentView::dispose();
}

void YLZhuanZhiView::after(double ms, void (YLZhuanZhiView::*step)()) {
    // The callback is bound to mSteps, so clearing that group keeps a timer still running from
    // calling into a page that has left.
    runtime::setTimeout(mSteps.bind([this, step] { (this->*step)(); }), ms);
}

}  // namespace Module::YingLingNew::YLZhuanZhi::view
