/*
 * Shows one VIP award as a list cell, with its pack text, price, level badge and up to four goods,
 * and lets the player buy it. updateView is the centre: it stores the award in _data, which the
 * buy and icon handlers read later. It also sorts the goods there, so a slot number can serve as
 * an index on a tap. Buying follows the same steps as in VIPView and borrows its texts, price
 * format and command.
 */
#include "mainscreen/GameBase/vip/view/VipAwardCell.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/GameBase/vip/view/VIPView.h"
#include "mainscreen/GameBase/vip/view/VipHeroAsks.h"
#include "mainscreen/GameBase/vip/view/VipItemAsks.h"
#include "mainscreen/GameBase/vip/view/VipWelfareAsks.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/vipCmd/SCMD501PageGoods.h"
#include "net/Socket/vipCmd/SCMDVIPAWARD.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace GameBase::vip::view {

using common::uiComponents::Alert;
using Config::LanguageConfig;

namespace {

// Null counts as 0, so an award without a level is open from VIP 0 and its badge is drawn as for
// level 0.
template <class T>
int32_t byteOf(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

// Name stems of one slot's elements; the slot number is appended, as in "_N_itemnum2". A new slot
// element has to be listed here, or setSlotShown will not hide it with the rest.
const char* const kSlotParts[] = {"_N_itemPiic", "_N_itemnum", "_N_itemTab", "_N_itemdk", "_N_itemname", "_N_itembq"};

}  // namespace

VipAwardCell::VipAwardCell() { setUiRPath(LAYOUT); }

VipAwardCell::~VipAwardCell() { mSubs.clear(); }

std::string VipAwardCell::digitStyle(int32_t digit) {
    const auto& styles = common::Consts::Global::VIP_STYLE_ARRAY;
    // The digit is an index into the style table, so a digit outside the table gives an empty
    // style name instead of reading past its end.
    if (digit < 0 || static_cast<size_t>(digit) >= styles.size()) return {};
    return "Canvas" + std::to_string(styles[static_cast<size_t>(digit)]);
}

void VipAwardCell::onInitView() {
    // The award may have been set before the layout was there; updateView then merely stored it,
    // and this call draws it.
    if (_data) updateView(_data);
    bindTouchEvent("_N_btn_buy", [this] { buyGoods(); });
}

void VipAwardCell::updateView(const std::shared_ptr<Socket::vipCmd::SCMDVIPAWARD>& award) {
    _data = award;
    if (!_skin || !_data) return;
    auto& items = common::Seams::Seam<VipItemAsks>::ask();
    auto pack = items.item(_data->a_id);
    if (!pack) return;
    if (auto* f = t("_N_label_name")) f->setText(pack->name);
    if (auto* f = t("_N_label_info")) f->setText(pack->describe);
    if (auto* f = t("_N_label_des")) f->setText(LanguageConfig::Get(TEXT_FULL_PRICE) + ":" + std::to_string(_data->c_highPrice));
    const double factor = common::Seams::Seam<VipWelfareAsks>::ask().discount();
    std::string price = LanguageConfig::Get(TEXT_PRICE) + std::to_string(_data->b_price);
    // The discount is written out, not applied: 100 at 0.8 reads "100 * 0.8" here, while the
    // confirmation quotes 80 through priceText.
    if (factor < 1) price += " * " + runtime::numberToString(factor);
    if (auto* f = t("_N_label_price")) f->setText(price);
    const int32_t level = byteOf(_data->d_lev);
    showLevel(level);

    auto* buy = b("_N_btn_buy");
    // The same two conditions that buyGoods checks again on a tap, by when the player's level may
    // have changed.
    const bool locked = model::VipManager::getInstance()->vipLev() < level ||
                        byteOf(_data->e_hasBuy) == model::VipManager::AWARD_BOUGHT;
    if (buy) {
        if (locked) {
            common::uiComponents::utils::FilterUtils::setGray(buy);
        } else {
            // The cell can be given another award later, so the grey of a locked one has to be
            // taken off here.
            common::uiComponents::utils::FilterUtils::clearFilter(buy);
        }
        buy->setTouchable(!locked);
        buy->setText(LanguageConfig::Get(locked ? TEXT_CANNOT_BUY : TEXT_BUY));
    }

    auto& goods = _data->e_pageGoods;
    // viewYLDetail finds the tapped good by its position in this same vector, so the order shown
    // and the order stored must agree.
    std::stable_sort(goods.begin(), goods.end(),
                     [](const auto& a, const auto& b) { return (a ? a->a_id : 0) < (b ? b->a_id : 0); });
    const int32_t shown = static_cast<int32_t>(std::min<size_t>(goods.size(), SLOTS));
    for (int32_t k = 1; k <= SLOTS; ++k) {
        // Slots past the last good and null entries both come out as null and are hidden. The
        // conditional yields a temporary shared pointer, which the const reference keeps alive for
        // this round of the loop.
        const auto& good = k <= shown ? goods[static_cast<size_t>(k - 1)] : nullptr;
        if (!good) {
            setSlotShown(k, false);
            continue;
        }
        const std::string n = std::to_string(k);
        auto item = items.item(good->a_id);
        std::optional<VipHeroAsks::Hero> hero;
        if (item && item->roleCfg > 0) hero = common::Seams::Seam<VipHeroAsks>::ask().hero(item->roleCfg);
        // For an unknown item the slot still shows the amount, with a blank name and the colours
        // of quality 0.
        const int32_t quality = item ? item->quality : 0;
        if (auto* icon = q(ICON + n); icon && item && !item->icon.empty())
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(icon->shared_from_this()), item->icon);
        if (auto* f = t("_N_itemnum" + n)) f->setText(std::to_string(good->b_num));
        if (auto* f = t("_N_itemname" + n)) {
            f->setText(item ? item->name : std::string());
            f->setColor(common::Consts::Color::StarColor(quality));
        }
        if (auto* frame = c("_N_itemTab" + n)) frame->setStyle(common::Consts::Color::StarHeadTab(quality));
        bindTouchEvent(ICON + n, [this](engine::events::TouchEvent* e) { viewYLDetail(e); });
        // This turns the badge on along with the other parts, so it has to come before the badge
        // is hidden for goods without a ranked hero.
        setSlotShown(k, true);
        auto* badge = c("_N_itembq" + n);
        if (!badge) continue;
        if (!hero || hero->rank == 0) {
            badge->setVisible(false);
        } else {
            badge->setStyle(common::Consts::Color::rankStytle(hero->rank));
        }
    }
}

void VipAwardCell::showLevel(int32_t level) {
    auto* one = c("_N_viplv");
    auto* left = c("_T_vip_num_l");
    auto* right = c("_T_vip_num_r");
    // Levels from 10 up use the two digit images and lower ones the single image: 12 draws 1 and
    // 2, while 7 draws just 7.
    const bool two = level >= 10;
    if (one) one->setVisible(!two);
    if (left) left->setVisible(two);
    if (right) right->setVisible(two);
    if (two) {
        if (left) left->setStyle(digitStyle(level / 10 % 10));
        if (right) right->setStyle(digitStyle(level % 10));
    } else if (one) {
        // Level 0 shows the image of digit 1, as the window's badge does.
        one->setStyle(digitStyle(level < 1 ? 1 : level));
    }
}

void VipAwardCell::setSlotShown(int32_t k, bool shown) {
    const std::string n = std::to_string(k);
    for (const char* part : kSlotParts)
        if (auto* child = q(part + n)) child->setVisible(shown);
}

void VipAwardCell::buyGoods() {
    if (!_data) return;
    const bool buyable = model::VipManager::getInstance()->vipLev() >= byteOf(_data->d_lev) &&
                         byteOf(_data->e_hasBuy) == model::VipManager::AWARD_NOT_BOUGHT;
    // One confirmation at a time, dimmed behind, as in the VIP window.
    if (!buyable || !_confirm.expired()) return;
    auto alert = Alert::show(LanguageConfig::Get(VIPView::TEXT_CONFIRM_1) + VIPView::priceText(_data->b_price) +
                                 LanguageConfig::Get(VIPView::TEXT_CONFIRM_2),
                             Alert::YES | Alert::CANCEL,
                             mSubs.bind([this](common::uiComponents::CloseEvent* result) { resultHandler(result); }),
                             true, 370, 200);
    const auto& open = Alert::openAlerts();
    // Kept only if the alert is really open. If it has already closed, its handler has run, and
    // storing it now could block the next purchase for as long as something holds it.
    if (std::find(open.begin(), open.end(), alert) != open.end()) _confirm = alert;
}

void VipAwardCell::resultHandler(common::uiComponents::CloseEvent* result) {
    // Released on any answer, because buyGoods refuses while this pointer is alive.
    _confirm.reset();
    if (!result || result->detail != Alert::YES || !_data) return;
    Socket::CustomSocket::getInstance().sendMessage(VIPView::CMD_BUY, common::BaseData::Int8(byteOf(_data->d_lev)));
}

void VipAwardCell::viewYLDetail(engine::events::TouchEvent* event) {
    auto* icon = event ? dynamic_cast<DisplayObject*>(event->currentTarget()) : nullptr;
    if (!_data || !icon) return;
    const std::string& name = icon->name();
    const std::string prefix = ICON;
    // Exactly one character may follow the prefix, and a 2 there means the second good. A
    // character that is no digit falls outside the range checked below, unless the list were that
    // long.
    if (name.rfind(prefix, 0) != 0 || name.size() != prefix.size() + 1) return;
    const int32_t n = name.back() - '0';
    if (n < 1 || static_cast<size_t>(n) > _data->e_pageGoods.size()) return;
    const auto& good = _data->e_pageGoods[static_cast<size_t>(n - 1)];
    auto item = good ? common::Seams::Seam<VipItemAsks>::ask().item(good->a_id) : std::nullopt;
    // Only goods that stand for a hero open a detail view; in VIPView plain items open one as
    // well.
    if (item && item->roleCfg > 0) common::Seams::Seam<VipHeroAsks>::ask().showHero(item->roleCfg);
}

void VipAwardCell::dispose() {
    mSubs.clear();
    // The button is looked up in the layout, so its filter and touch state are restored before the
    // base class disposes of the cell.
    if (auto* buy = b("_N_btn_buy")) {
        common::uiComponents::utils::FilterUtils::clearFilter(buy);
        buy->setTouchable(true);
    }
    SimpleListCell::dispose();
}

}  // namespace GameBase::vip::view
