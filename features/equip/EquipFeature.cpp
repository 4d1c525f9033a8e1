// The equip feature's module: what it installs at start-up.
#include "features/boss/Module/bosstest/view/BossTestDiaoLuoViewAsks.h"
#include "features/copy/GameBase/MinorFight/view/ui/GoodsIconAsks.h"
#include "features/equip/Module/Equip/controller/EquipCtrl.h"
#include "features/equip/Module/Equip/view/EquipItem.h"
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/equip/visits/EquipStops.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquipSlotAsks.h"
#include "features/herogrowth/Module/YingLingNew/YLCompose/view/YLCPViewEquipAsks.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/shop/Module/happyCharge/view/HCDetailAsks.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFItemAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/FeatureModule.h"

namespace Module::Equip {
namespace {

// The lambdas put off the getInstance calls: installing a step fetches neither controller, and
// each is fetched only when its step is run. The returned instance is dropped, so a step matters
// only for what getInstance itself does.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::EquipCtrl, [] { controller::EquipCtrl::getInstance(); });
    MainHooks::install(MainStep::EquipComposeCtrl, [] { EquipCompose::controller::EquipComposeCtrl::getInstance(); });
}

// The hero details window's equipment page shows its pieces in this screen's cells.
class HeroEquipmentAnswers : public YingLingNew::Ziliao::view::YLZiliaoEquipSlotAsks {
public:
    // Builds a new cell on each call and keeps no reference to it, so the caller owns the cell.
    // The slot number is written to _isEquip before the cell is handed over; the caller sees only
    // a DisplayObject, which showInSlot later turns back into an EquipItem.
    std::shared_ptr<engine::display::DisplayObject> makeSlot(int32_t slot) override {
        auto cell = std::make_shared<view::EquipItem>();
        cell->_isEquip = slot;
        return cell;
    }
    void showInSlot(engine::display::DisplayObject& cell, const Piece& piece) override {
        // A cell of another type gives null here and is left untouched. The piece gets no such
        // test: the static cast takes it on trust, so callers must pass an ItemBase or a null
        // pointer, which stays null through the cast.
        if (auto* equip = dynamic_cast<view::EquipItem*>(&cell))
            equip->setInfo(std::static_pointer_cast<Item::Record::ItemBase>(piece));
    }
};

// A tapped reward icon points the comparison at its item.
class RewardIconAnswers : public GameBase::MinorFight::view::ui::GoodsIconAsks {
public:
    // Only records the id; no window is opened and no notice is sent from here. The boss drop,
    // recharge and lucky draw answers write the same _cp_target, so the latest touch replaces
    // whatever target was there.
    void compareTarget(int32_t itemId) override {
        EquipCompose::manager::EquipComposeMrg::getInstance()->_cp_target = itemId;
    }
};

// A touched drop of a trial boss points the comparison at its item.
class BossDropAnswers : public Module::bosstest::view::BossTestDiaoLuoViewAsks {
public:
    void compareTarget(int32_t itemId) override {
        EquipCompose::manager::EquipComposeMrg::getInstance()->_cp_target = itemId;
    }
};

// A recharge page's reward points the comparison at its item.
class RechargeDetailAnswers : public happyCharge::view::HCDetailAsks {
public:
    void compareTarget(int32_t itemId) override {
        EquipCompose::manager::EquipComposeMrg::getInstance()->_cp_target = itemId;
    }
};

// A lucky draw's equipment prize opens the equipment information window on it.
class LuckyDrawAnswers : public Welfare::subView::newQF::NewQFItemAsks {
public:
    void showEquipCompare(int32_t itemId) override {
        // The target is set before the notice goes out, so a listener that reads _cp_target while
        // handling it finds this prize and not the previous one.
        EquipCompose::manager::EquipComposeMrg::getInstance()->_cp_target = itemId;
        ::common::Events::GameDispatcher::sendNotify(
            EquipCompose::controller::EquipComposeCtrl::ONLY_SHOW_UI_EQUIP_COMPARE);
    }
};

// The star-up compose page opens an item material's source window here.
class ComposeSourceAnswers : public YingLingNew::YLCompose::view::YLCPViewEquipAsks {
public:
    // Writes _show_id and leaves _cp_target alone, so asking for a material's source does not
    // change the comparison's target.
    void showSourceOf(int32_t itemId) override { EquipCompose::manager::EquipComposeMrg::getInstance()->_show_id = itemId; }
};

}  // namespace
}  // namespace Module::Equip

VELMORA_FEATURE_MODULE(equip) {
    Module::Equip::installMainScreenSteps();
    Module::Equip::visits::addTourStops();
    using common::Seams::Seam;
    // The interface is named explicitly because make_shared yields the derived type, while the
    // asking screen knows only the interface. The answer objects hold no fields of their own; what
    // they record lives in the shared manager.
    Seam<Module::YingLingNew::Ziliao::view::YLZiliaoEquipSlotAsks>::provide(
        std::make_shared<Module::Equip::HeroEquipmentAnswers>());
    Seam<GameBase::MinorFight::view::ui::GoodsIconAsks>::provide(std::make_shared<Module::Equip::RewardIconAnswers>());
    Seam<Module::bosstest::view::BossTestDiaoLuoViewAsks>::provide(std::make_shared<Module::Equip::BossDropAnswers>());
    Seam<Module::happyCharge::view::HCDetailAsks>::provide(std::make_shared<Module::Equip::RechargeDetailAnswers>());
    Seam<Module::Welfare::subView::newQF::NewQFItemAsks>::provide(std::make_shared<Module::Equip::LuckyDrawAnswers>());
    Seam<Module::YingLingNew::YLCompose::view::YLCPViewEquipAsks>::provide(
        std::make_shared<Module::Equip::ComposeSourceAnswers>());
}
