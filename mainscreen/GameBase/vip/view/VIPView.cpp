/*
 * Draws the VIP window from VipManager and sends a gift pack purchase to the server. The
 * constructor subscribes to VIP changes, and onInitView wires the buttons and the pack strip
 * before it calls updateView. Two selections run side by side: _curVipLevel is the privilege page
 * moved by the arrows, while _curVipLevelvo is the chosen pack, whose award fills prices and
 * goods. A pack choice travels from the list's SELECT event through onLibaoSelected to
 * updateActive, and selectFirst takes the same route by dispatching that event. Buying runs from
 * buyGoods through an alert to resultHandler.
 */
#include "mainscreen/GameBase/vip/view/VIPView.h"

#include <algorithm>
#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/vip/model/VIPTypeDefine.h"
#include "mainscreen/GameBase/vip/model/VipLevelVo.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/GameBase/vip/view/VipHeroAsks.h"
#include "mainscreen/GameBase/vip/view/VipItemAsks.h"
#include "mainscreen/GameBase/vip/view/VipLiBaoList.h"
#include "mainscreen/GameBase/vip/view/VipWelfareAsks.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/vipCmd/SCMD501PageGoods.h"
#include "net/Socket/vipCmd/SCMDVIPAWARD.h"
#include "net/Socket/vipCmd/SCMDVIPPrivilege.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/TouchHandlerTable.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::vip::view {

using Config::LanguageConfig;
using common::Events::GameDispatcher;
using common::uiComponents::Alert;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using engine::events::TouchEvent;
using GameBase::Log::controller::SLOG;

namespace {

// A null field reads as 0, so an award without d_lev asks for level 0, which a player at VIP 0
// already meets.
template <class T>
int32_t bits(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

std::string text(int32_t number) { return LanguageConfig::Get(number); }

// The number right after `prefix` in `name`; -1 when there is none.
int32_t numberAfter(const std::string& name, const std::string& prefix) {
    // rfind with position 0 matches at the start of the name only. At least one and at most nine
    // characters may follow, so the result stays within 999999999 and cannot overflow int32_t.
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size() || name.size() - prefix.size() > 9) return -1;
    int32_t n = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        // With the prefix "_item_", "_item_3" gives 3, while "_item_bag" stops here at 'b' and
        // gives -1.
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace

VIPView::VIPView() : PopContainer(STYLE, 0, 0) {
    setKey(WindowMgr::model::PopKey::VIP);
    _manager = model::VipManager::getInstance();
    // The listeners capture this, so they must not outlive the window; mSubs holds them, and both
    // dispose and the destructor clear it.
    mSubs += GameDispatcher::addNotify(common::Events::MGEvents::EVENT_VIP_CHANGE,
                                       runtime::Listener([this](runtime::Event*) { updateView(); }));
    mSubs += GameDispatcher::addNotify(common::Events::MGEvents::EVENT_VIP_NEXT_AWARD_CHANGE,
                                       runtime::Listener([this](runtime::Event*) { updateNextAward(); }));
    mSubs += addEventListener("texture_refill",
                              engine::events::EventListener([this](engine::events::Event*) { onRefill(); }));
    setUiRPath(LAYOUT);
}

VIPView::~VIPView() {
    mSubs.clear();
    mSlotTouches.clear();
    mCacheComplete = {};
}

// The subscriptions go first, so tearing down the pack list cannot call back into a half-disposed
// window.
void VIPView::dispose() {
    mSubs.clear();
    mSlotTouches.clear();
    mCacheComplete = {};
    if (_libaoList) _libaoList->dispose();
    _libaoList.reset();
    // These are plain pointers found in the layout. Once null, setPage skips them instead of
    // touching elements the base class may have released.
    _leftBtn = _rightBtn = nullptr;
    PopContainer::dispose();
}

const WindowMgr::view::TouchHandlerTable* VIPView::touchHandlers() const {
    // Built once, on the first call, from a copy of the base class's handlers plus the award icon
    // handler, and shared by later windows. It holds a member function rather than an instance,
    // which is what makes the sharing possible.
    static const WindowMgr::view::TouchHandlerTable table =
        WindowMgr::view::TouchHandlerTable(PopContainer::touchHandlers())
            .add("_N_iconl_itemPic_TouchHandler", &VIPView::N_iconl_itemPic_TouchHandler_);
    return &table;
}

// updateView leaves the chosen pack's prices and goods alone when there are rows, so updateActive
// has to fill those in again.
void VIPView::onRefill() {
    updateView();
    updateActive();
}

void VIPView::onInitView() {
    setField("_N_label_yj", text(TEXT_CAPTION_1));
    setField("_N_label_yj_2", text(TEXT_CAPTION_2));
    setField("_N_label_tishi_3", text(TEXT_CAPTION_3));
    setText("_N_btn_buy", text(TEXT_BUY));
    setText("_N_btn_close_1", text(TEXT_CLOSE));
    setText("_N_btn_charge", text(TEXT_RECHARGE));
    if (auto* bar = q("_N_canvas_bottom_5")) {
        // The full width has to be read before updateCharge first shrinks the bar, because later
        // widths are fractions of this number.
        progressWidth = runtime::toInt32(bar->width());
        bar->setTouchable(false);
    }

    // The list must exist before the updateView call at the end of this method, which hands it the
    // pack rows.
    _libaoList = common::uiComponents::SimpleScroller::create<VipLiBaoList>(nullptr);
    mSubs += _libaoList->addEventListener(
        engine::events::Event::SELECT,
        engine::events::EventListener([this](engine::events::Event* event) { onLibaoSelected(event); }));
    // Held apart from mSubs so that cacheCellAddToStage can drop this one listener after its first
    // event.
    mCacheComplete = _libaoList->addEventListener(
        VipLiBaoList::CACHECELL_COMPLETE,
        engine::events::EventListener([this](engine::events::Event*) { cacheCellAddToStage(); }));
    if (auto* place = q("_item_bag")) replaceElement(_libaoList, place);

    bindTouchEvent("_N_btn_close_1", [this] { closeHandler(); }, "_N_btn_charge", [this] { chargeHandler(); },
                   "_N_cb_jtleft", [this] { leftHandler(); }, "_N_cb_jtright", [this] { rightHandler(); },
                   "_N_btn_buy", [this] { buyGoods(); });
    bindTouchEventLike(AWARD_ICON);
    // Looked up before updateView, since setPage, which it calls, shows or hides the arrows
    // through these pointers.
    _leftBtn = q("_N_cb_jtleft");
    _rightBtn = q("_N_cb_jtright");

    loadTextureAltas({ATLAS_PNG, ATLAS_XML}, mSubs.bind([this] { altasLoadCompleted(); }));
    updateView();
}

// The atlas can finish loading when no layout is present, so the name is stored in either case and
// the emblem is set only with a skin.
void VIPView::altasLoadCompleted() {
    _atlasName = "main";
    if (_skin) setTextureByName("_N_bitmapEx_VIP", EMBLEM_TEXTURE);
}

// Writes only when the text differs, so repeated refreshes leave unchanged fields alone. A name
// that is not in the layout is ignored.
void VIPView::setField(const std::string& name, const std::string& value) {
    if (auto* field = t(name); field && field->text() != value) field->setText(value);
}

// ---- the VIP state ----

void VIPView::updateView() {
    // A VIP change can arrive before the layout is there, as the subscription starts in the
    // constructor. Nothing is lost by returning, because onInitView ends with this same call.
    if (!_skin) return;
    loadSingleAndFill("_N_bitmap_mainbgnew", BACKGROUND);
    auto rows = _manager->getVipLevelsArr();
    if (!rows.empty()) {
        runtime::Array items;
        for (const auto& row : rows) items.emplace_back(row);
        if (_libaoList) _libaoList->data()->update(runtime::Value::array(std::move(items)));
    } else {
        clearLibao();
    }
    const int32_t level = _manager->vipLev();
    // The page returns to the player's own level on each refresh, dropping any paging done before.
    // Pages start at 1, so a player at level 0 sees page 1 while the label still reads "lv.0".
    _curVipLevel = std::max(level, 1);
    setField("_N_label_LV_1", "lv." + std::to_string(level));
    updateCharge();
    setPage();
}

// The bar shows the charged amount as a share of charged plus still needed. With 300 charged, 700
// to go and a full width of 400, the ratio is 0.3 and the bar becomes 120 wide.
void VIPView::updateCharge() {
    const int64_t charged = _manager->hasCharge();
    const int64_t still = _manager->nextLevCharge();
    // Nothing charged and nothing to go (or a negative total) leaves the bar empty.
    const double ratio = charged + still > 0 ? std::clamp(static_cast<double>(charged) / (charged + still), 0.0, 1.0) : 0;
    if (auto* bar = q("_N_canvas_bottom_5")) {
        // An empty bar is hidden: a zero-wide picture would answer hit tests anywhere.
        bar->setVisible(ratio > 0);
        if (ratio > 0) bar->setWidth(progressWidth * ratio);
    }
    setField("_N_label_tishi_2", std::to_string(still));
    // The hint names the level after the player's own, not the one after the page shown. Less than
    // 1 still to charge counts as the top being reached.
    std::string hint = still < 1 ? text(TEXT_TOP_REACHED) : text(TEXT_NEXT_LEVEL) + std::to_string(_manager->vipLev() + 1);
    if (charged == 0) hint += text(TEXT_NOTHING_CHARGED);
    setField("_N_label_tishi_1", hint);
}

// Unlike updateView, this keeps the current privilege page but moves the pack selection back to
// the first row.
void VIPView::updateNextAward() {
    if (!_skin) return;
    updateCharge();
    runtime::Array items;
    for (const auto& row : _manager->getVipLevelsArr()) items.emplace_back(row);
    if (_libaoList) _libaoList->data()->update(runtime::Value::array(std::move(items)));
    selectFirst();
}

// Runs once: the listener is dropped so that a later cache completion does not pull the selection
// back to the first pack.
void VIPView::cacheCellAddToStage() {
    mCacheComplete = {};
    selectFirst();
}

void VIPView::selectFirst() {
    if (!_libaoList || _libaoList->data()->length() == 0) {
        clearLibao();
        return;
    }
    // Enabled before the event goes out, because the selection can end in clearLibao when the pack
    // has no award, and that has to have the last word on the button.
    if (auto* buy = b("_N_btn_buy")) buy->setEnabled(true);
    _libaoList->dispatchEventWith(engine::events::Event::SELECT, false, _libaoList->data()->getItemAt(0));
}

// The chosen row and its award may still be set after this, so the disabled button is what makes
// buyGoods refuse.
void VIPView::clearLibao() {
    if (!_skin) return;
    setField("_N_label_vipTf", text(TEXT_NO_PACK));
    setField("_N_label_price1", "");
    setField("_N_label_price2", "");
    if (auto* buy = b("_N_btn_buy")) buy->setEnabled(false);
    for (int32_t i = 1; i <= SLOTS; ++i)
        if (auto* slot = q("_item_" + std::to_string(i))) slot->setVisible(false);
}

// ---- paging ----

void VIPView::setPage() {
    if (!_skin) return;
    const int32_t level = _manager->vipLev();
    // Paging back stops at the player's own level and never goes below 1. At VIP 3, page 3 has no
    // left arrow, while page 5 offers 4 on the left and 6 on the right.
    if (level >= _curVipLevel || _curVipLevel < 2) {
        if (_leftBtn) _leftBtn->setVisible(false);
        setField("_N_label_vip_left_2", "");
        setField("_N_label_vip_left", "");
    } else {
        if (_leftBtn) _leftBtn->setVisible(true);
        setField("_N_label_vip_left_2", std::to_string(_curVipLevel - 1));
        setField("_N_label_vip_left", "VIP");
    }
    if (_curVipLevel < TOP_LEVEL) {
        if (_rightBtn) _rightBtn->setVisible(true);
        setField("_N_label_vip_right_2", std::to_string(_curVipLevel + 1));
        setField("_N_label_vip_right", "VIP");
    } else {
        if (_rightBtn) _rightBtn->setVisible(false);
        setField("_N_label_vip_right_2", "");
        setField("_N_label_vip_right", "");
    }
    // When the manager has no row for this level, the privilege texts stay as they were.
    if (auto row = _manager->getVipLevelById(_curVipLevel)) setprivilege(row->privilegesArr);
}

void VIPView::rightHandler() {
    if (_curVipLevel < TOP_LEVEL) ++_curVipLevel;
    setPage();
}

void VIPView::leftHandler() {
    // The arrow is hidden at the player's own level; a tap that still arrives changes nothing.
    if (_curVipLevel < 2 || _curVipLevel <= _manager->vipLev()) {
        setPage();
        return;
    }
    // At VIP 3, taps on page 5 lead to 4 and then to 3, where the check above ends the descent.
    --_curVipLevel;
    setPage();
}

// Record i fills the field text_(i+1), so the order of the records decides the order on screen.
void VIPView::setprivilege(const std::vector<std::shared_ptr<Socket::vipCmd::SCMDVIPPrivilege>>& records) {
    if (records.empty()) return;
    setField("_N_label_dqtq", _manager->getVipTitleStr(_curVipLevel));
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        if (!record) continue;
        const int32_t type = bits(record->a_type);
        const int32_t limit = record->b_limit;
        const int32_t used = _manager->getHasGoneByYpe(type);
        std::string value;
        // A limit of -1 prints the privilege name with no number, and a used count of -1 prints
        // the bare limit. Otherwise the remainder is shown: limit 5 with 2 used gives "3/5" and 7
        // used gives "0/5", followed by the times text. The subtraction is done in 64 bits so that
        // extreme values cannot overflow.
        if (limit != -1)
            value = used == -1 ? std::to_string(limit)
                               : std::to_string(std::max<int64_t>(0, int64_t(limit) - used)) + "/" +
                                     std::to_string(limit) + text(TEXT_TIMES);
        setField("text_" + std::to_string(i + 1), model::VIPTypeDefine::getTypeStr(type) + value);
    }
}

// ---- the selected pack ----

bool VIPView::confirming() const {
    // The weak pointer alone does not tell, since a closed alert may still be kept alive
    // elsewhere; it must also be in the list of open alerts.
    auto alert = _confirm.lock();
    const auto& open = Alert::openAlerts();
    return alert && std::find(open.begin(), open.end(), alert) != open.end();
}

// A price of 100 with a discount of 0.8 gives "80". VipAwardCell calls this too, so both
// confirmations quote a price worked out the same way.
std::string VIPView::priceText(int32_t price) {
    return runtime::numberToString(price * common::Seams::Seam<VipWelfareAsks>::ask().discount());
}

void VIPView::onLibaoSelected(engine::events::Event* event) {
    // Without an event the choice becomes null; updateActive then leaves the display alone and
    // buyGoods refuses.
    _curVipLevelvo = event ? event->data().as<model::VipLevelVo>() : nullptr;
    updateActive();
}

void VIPView::updateActive() {
    if (!_curVipLevelvo || !_skin) return;
    const std::string id = std::to_string(_curVipLevelvo->id);
    setField("_N_label_vipTf", LanguageConfig::substitute(TEXT_PACK, {runtime::Value(id), runtime::Value(id)}));
    _vipAwardVo = _manager->getVipAwardsById(_curVipLevelvo->id);
    if (!_vipAwardVo) {
        clearLibao();
        return;
    }
    setField("_N_label_price1", std::to_string(_vipAwardVo->c_highPrice));
    setField("_N_label_price2", priceText(_vipAwardVo->b_price));
    auto& goods = _vipAwardVo->e_pageGoods;
    // Sorts the held award's own vector, because onTouchTap later turns a slot number into an
    // index of it. A null entry sorts as id 0, and entries with equal ids keep their order.
    std::stable_sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) {
        return (a ? a->a_id : 0) < (b ? b->a_id : 0);
    });
    for (int32_t i = 1; i <= SLOTS; ++i) {
        auto* slot = dynamic_cast<DisplayObjectContainer*>(q("_item_" + std::to_string(i)));
        if (!slot) continue;
        const auto at = static_cast<size_t>(i - 1);
        if (at >= goods.size() || !goods[at]) {
            slot->setVisible(false);
            continue;
        }
        // This method runs again on each selection and refill. Without the check a slot would
        // gather several handlers and one tap would open the details several times.
        if (!slot->hasEventListener(engine::events::TouchEvent::TOUCH))
            mSlotTouches += engine::events::onTap(*slot, [this](TouchEvent& e) { onTouchTap(&e); });
        slot->setVisible(true);
        updateAwardItem(slot, goods[at]);
    }
}

void VIPView::updateAwardItem(DisplayObjectContainer* slot,
                              const std::shared_ptr<Socket::vipCmd::SCMD501PageGoods>& goods) {
    // An unknown item leaves the icon and frame untouched, and just the amount is written.
    auto item = common::Seams::Seam<VipItemAsks>::ask().item(goods->a_id);
    if (item) {
        if (auto* icon = q("_N_bitmap_icon", slot); icon && !item->icon.empty())
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(icon->shared_from_this()), item->icon);
        auto* elite = q("_N_canvas_jy", slot);
        auto* frame = c("_N_canvas_tab", slot);
        // An ordinary item takes its frame from its own quality and hides the elite mark. A hero
        // item takes the frame from the hero's star and shows the mark from rank 1 up.
        if (item->roleCfg < 1) {
            if (elite) elite->setVisible(false);
            if (frame) frame->setStyle(common::Consts::Color::StarHeadTab(item->quality));
        } else if (auto hero = common::Seams::Seam<VipHeroAsks>::ask().hero(item->roleCfg)) {
            if (elite) elite->setVisible(hero->rank >= 1);
            if (frame) frame->setStyle(common::Consts::Color::StarHeadTab(hero->star));
        } else {
            SLOG::ERROR("VIPView: no hero configuration " + std::to_string(item->roleCfg));
        }
    }
    // Despite its name, this label shows the amount.
    if (auto* count = t("_N_label_name", slot)) count->setText(std::to_string(goods->b_num));
}

void VIPView::onTouchTap(TouchEvent* event) {
    // currentTarget is the slot the listener sits on, even when the touch landed on a child such
    // as the icon, so its name carries the slot number: "_item_2" opens goods[1].
    auto* slot = event ? dynamic_cast<DisplayObject*>(event->currentTarget()) : nullptr;
    if (!slot || !_vipAwardVo) return;
    const int32_t n = numberAfter(slot->name(), "_item_");
    if (n < 1 || n > SLOTS || static_cast<size_t>(n) > _vipAwardVo->e_pageGoods.size()) return;
    const auto& goods = _vipAwardVo->e_pageGoods[static_cast<size_t>(n - 1)];
    if (!goods) return;
    auto item = common::Seams::Seam<VipItemAsks>::ask().item(goods->a_id);
    if (!item) return;
    if (item->roleCfg >= 1)
        common::Seams::Seam<VipHeroAsks>::ask().showHero(item->roleCfg);
    else
        common::Seams::Seam<VipItemAsks>::ask().showItem(goods->a_id);
}

void VIPView::N_iconl_itemPic_TouchHandler_(TouchEvent* event) {
    auto* icon = event ? dynamic_cast<DisplayObject*>(event->currentTarget()) : nullptr;
    if (!icon) return;
    const int32_t n = numberAfter(icon->name(), AWARD_ICON);
    const auto& awards = _manager->nextVipAwards();
    if (n < 1 || static_cast<size_t>(n) > awards.size() || !awards[static_cast<size_t>(n - 1)]) return;
    auto& heroes = common::Seams::Seam<VipHeroAsks>::ask();
    // These icons show the next level's awards rather than the chosen pack. The item id is mapped
    // to a hero, and a result below 1 opens nothing.
    const int32_t hero = heroes.materialHero(awards[static_cast<size_t>(n - 1)]->a_id);
    if (hero >= 1) heroes.showHero(hero);
}

// ---- buying ----

void VIPView::buyGoods() {
    auto* buy = b("_N_btn_buy");
    if (!_curVipLevelvo || !_vipAwardVo || (buy && !buy->enabled()) || confirming()) return;
    // Read again before asking, since the player's level or the bought state may have changed
    // after the pack was chosen. A pack that has vanished in the meantime ends in the same warning
    // tip.
    _vipAwardVo = _manager->getVipAwardsById(_curVipLevelvo->id);
    const bool buyable = _vipAwardVo && _manager->vipLev() >= bits(_vipAwardVo->d_lev) &&
                         bits(_vipAwardVo->e_hasBuy) == model::VipManager::AWARD_NOT_BOUGHT;
    if (!buyable) {
        common::uiComponents::manager::TipsManager::show("WarnTip", runtime::Value(text(TEXT_NOT_BUYABLE)), true, -1, -1);
        return;
    }
    // One confirmation at a time: a second tap while it is out does nothing. It dims
    // the window behind so the packs under it do not read as part of the question.
    _confirm = Alert::show(text(TEXT_CONFIRM_1) + priceText(_vipAwardVo->b_price) + text(TEXT_CONFIRM_2),
                Alert::YES | Alert::CANCEL,
                mSubs.bind([this](common::uiComponents::CloseEvent* result) { resultHandler(result); }), true, 370,
                200);
}

void VIPView::resultHandler(common::uiComponents::CloseEvent* result) {
    _confirm.reset();
    // Closing the alert without YES sends nothing. The pack is named to the server by its required
    // level, and nothing is marked as bought here; the display follows when the VIP events arrive.
    if (!result || result->detail != Alert::YES || !_vipAwardVo) return;
    Socket::CustomSocket::getInstance().sendMessage(CMD_BUY, common::BaseData::Int8(bits(_vipAwardVo->d_lev)));
}

void VIPView::closeHandler() { setIsPop(false); }

void VIPView::chargeHandler() {
    // The window is told to close before the event goes out, so the listeners that open the
    // recharge page run after that.
    setIsPop(false);
    common::Events::ParamEvent open(SHOW_RECHARGE, runtime::Value(RECHARGE_TAB));
    GameDispatcher::getInstance()->dispatchEvent(open);
}

}  // namespace GameBase::vip::view
