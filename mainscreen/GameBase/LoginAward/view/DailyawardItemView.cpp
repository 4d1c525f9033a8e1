/*
 * Shows one award day and keeps its claim state current. The constructor builds the fixed parts
 * once (caption, goods, icons), while update may run again and touches only the button and the
 * claimed mark. A tap on a goods slot finds its way back to the record through the slot's name,
 * then asks the hero seam whether that item belongs to a hero. Without the template sprite the row
 * stays empty.
 */
#include "mainscreen/GameBase/LoginAward/view/DailyawardItemView.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/vip/view/VipHeroAsks.h"
#include "mainscreen/GameBase/vip/view/VipItemAsks.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace GameBase::LoginAward::view {

using common::Seams::Seam;
using Config::LanguageConfig;
using GameBase::vip::view::VipHeroAsks;
using GameBase::vip::view::VipItemAsks;

DailyawardItemView::DailyawardItemView(const model::DWItemVo& record) : _data(record) {
    _skin = getClassSprite(TEMPLATE);
    if (!_skin) return;
    addChild(_skin);
    if (auto* caption = t("_B_label_cishu"))
        caption->setText(LanguageConfig::Get(TEXT_DAY_BEFORE) + std::to_string(_data.dayTh) +
                         LanguageConfig::Get(TEXT_DAY_AFTER));
    // The element under the button must not take the taps itself.
    if (auto* under = q("_B_btn_dk1")) under->setTouchable(false);
    // The claim state is set before the goods, so it does not depend on any item lookup or icon
    // load.
    update(_data);

    auto& items = Seam<VipItemAsks>::ask();
    for (int32_t n = 1; n <= SLOTS; ++n) {
        auto* slot = getItem(SLOT + std::to_string(n));
        if (!slot) continue;
        // Slots count from 1 and goods from 0. With two goods, slot 3 is past the end and is
        // hidden.
        if (static_cast<size_t>(n) > _data.goods.size()) {
            slot->setVisible(false);
            continue;
        }
        const auto& good = _data.goods[static_cast<size_t>(n - 1)];
        auto item = items.item(good.id);
        if (auto* count = t("_num", slot)) count->setText(std::to_string(good.num));
        if (auto* name = t("_name", slot)) name->setText(item ? item->name : std::string());
        if (auto* back = q("_name_bg", slot)) back->setVisible(true);
        auto* icon = q("_itemPic", slot);
        // A slot without a known item or icon keeps its count but gets no tap listener.
        if (!icon || !item || item->icon.empty()) continue;
        // The slot answers taps once its icon is there.
        std::weak_ptr<DisplayObject> weakSlot = std::static_pointer_cast<DisplayObject>(slot->shared_from_this());
        loadSingleAndFill(std::static_pointer_cast<DisplayObject>(icon->shared_from_this()), item->icon,
                          {Callback([this, weakSlot] {
                              // The icon may arrive after the slot is gone, so the slot is held
                              // weakly and a dead one is skipped.
                              if (auto alive = weakSlot.lock())
                                  mSlotTouches += engine::events::onTap(
                                      *alive, [this](engine::events::TouchEvent& e) { slotTouched(&e); });
                          })});
    }
}

DailyawardItemView::~DailyawardItemView() { mSlotTouches.clear(); }

void DailyawardItemView::dispose() {
    mSlotTouches.clear();
    ModuleBaseView::dispose();
}

WindowMgr::view::BaseView::DisplayObjectContainer* DailyawardItemView::getItem(const std::string& name) const {
    return dynamic_cast<DisplayObjectContainer*>(q(name));
}

void DailyawardItemView::update(const model::DWItemVo& record) {
    // The record is replaced whole, so a later slot tap reads the goods of the new record.
    _data = record;
    auto* button = b("_B_btn");
    auto* got = q("_B_got");
    if (button) {
        // The waiting state leaves the button grey and untouchable, so both are reset before the
        // new state is chosen.
        button->setFontColor(ENABLED_COLOR);
        button->setTouchable(true);
    }
    // Claimed wins over claimable: a record with both flags set shows the mark and no button.
    if (_data.isGone) {
        if (button) button->setVisible(false);
        if (got) got->setVisible(true);
    } else if (_data.canGet) {
        if (got) got->setVisible(false);
        if (button) button->setVisible(true);
        // Claims go through the welfare page; the window's button only answers the tap.
        bindTouchEvent("_B_btn", [] {});
    } else {
        if (got) got->setVisible(false);
        if (button) {
            button->setVisible(true);
            button->setFontColor(WAITING_COLOR);
            button->setTouchable(false);
        }
    }
}

void DailyawardItemView::slotTouched(engine::events::Event* e) {
    auto* event = dynamic_cast<engine::events::TouchEvent*>(e);
    auto* slot = event ? dynamic_cast<DisplayObject*>(event->currentTarget()) : nullptr;
    if (!slot) return;
    const std::string& name = slot->name();
    const std::string prefix = SLOT;
    // Exactly one character may follow the prefix: "_B_item_2" gives n = 2 and goods[1], while
    // "_B_item_12" is refused.
    if (name.size() != prefix.size() + 1 || name.rfind(prefix, 0) != 0) return;
    const int32_t n = name.back() - '0';
    if (n < 1 || static_cast<size_t>(n) > _data.goods.size()) return;
    auto& heroes = Seam<VipHeroAsks>::ask();
    const int32_t hero = heroes.materialHero(_data.goods[static_cast<size_t>(n - 1)].id);
    // A result of 0 or less means there is no hero to show, and the tap does nothing.
    if (hero > 0) heroes.showHero(hero);
}

}  // namespace GameBase::LoginAward::view
