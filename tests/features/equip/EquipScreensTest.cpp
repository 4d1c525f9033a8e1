// Headless pictures of the panel, the composition page and both pop-ups over
// the fixture layouts, bag and heroes. With VELMORA_SCREENS set to a folder the
// pictures are written there as PNG files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "features/equip/Module/Equip/view/EquipItem.h"
#include "features/equip/Module/Equip/view/EquipView.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/equip/Module/EquipCompose/view/EquipCompareView.h"
#include "features/equip/Module/EquipCompose/view/EquipComposeView.h"
#include "features/equip/Module/EquipCompose/view/EquipTraceView.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "platform/runtime/display/BitmapData.h"
#include "tests/features/equip/support/EquipEnv.h"
#include "ui/common/uiComponents/Scale9Button.h"

using namespace equiptest;

namespace {

// Builds on the shared equipment world by switching pictures on and filling the bag and hero
// stores once, so that the four screens draw from the same records.
class EquipScreens : public EquipEnv {
protected:
    World world() const override {
        World w = EquipEnv::world();
        w.pictures = true;
        return w;
    }
    void SetUp() override {
        EquipEnv::SetUp();
        // The base SetUp returns early under this same condition, before it has written the item
        // and hero tables, so no records are added then either.
        if (!ready()) return;
        hero(KNIGHT_ID, KNIGHT, 100, 1, 1);
        hero(8, MAGE, 90, 1, 2);
        // Blade and helm carry the knight's id as role_id. The other records have role 0, and the
        // sword also has state 1.
        own(1, BLADE, KNIGHT_ID);
        own(2, HELM, KNIGHT_ID);
        own(3, SWORD, 0, 1);
        own(4, DAGGER);
        own(5, MAIL);
        // Five stones and two ores are exactly what the first recipe asks for to make the sabre.
        own(6, STONE, 0, 0, 0, 5);
        own(7, ORE, 0, 0, 0, 2);
    }
    // The stage's picture: written when asked, and not one colour.
    void shoot(const std::string& name) {
        for (int i = 0; i < 3; ++i) engine().advanceTime(0.1);
        FeatureStage::shoot(name, 100, 4);
    }
};

TEST_F(EquipScreens, PanelPageAndPopUps) {
    auto panel = std::make_shared<Module::Equip::view::EquipView>();
    // Slot 4 loads a skin of its own, so the panel's skin alone is not enough to wait for. The
    // null checks come first because the condition also runs before the slots exist.
    ASSERT_TRUE(until([&] { return panel->skin() && panel->slot(4) && panel->slot(4)->skin(); }));
    panel->OnGetFromPool();
    panel->updateAll();
    stage().addChild(panel);
    panel->clickCard(Module::Item::Main::ItemManager::getInstance()->get_item_by_id(3));

    shoot("equip-panel");
    // The panel only leaves the stage here, so that the next picture shows the next screen alone.
    // It is disposed with the others at the end.
    panel->removeFromParent(false);

    auto page = std::make_shared<Module::EquipCompose::view::EquipComposeView>();
    ASSERT_TRUE(until([&] { return page->skin() != nullptr; }));
    page->OnGetFromPool();
    // The range is set before updateList runs. The sabre (171) and the lance (200) sit on its two
    // ends, and the pike (201) lies just past it.
    page->btn2()->setText("171~200");
    page->updateList();
    stage().addChild(page);
    shoot("equip-compose");
    page->removeFromParent(false);

    // The target has to be in the manager before showInfo, which is called without arguments.
    Module::EquipCompose::manager::EquipComposeMrg::getInstance()->_cp_target = SWORD;
    auto compare = std::make_shared<Module::EquipCompose::view::EquipCompareView>();
    ASSERT_TRUE(until([&] { return compare->skin() != nullptr; }));
    stage().addChild(compare);
    compare->showInfo();
    shoot("equip-compare");
    compare->removeFromParent(false);

    // Dungeon 12 is the middle one of the stone's three sources (11, 12, 13), and it is the one
    // opened here.
    GameBase::MinorFight::model::MSSceneManger::getInstance()->getCopyVo(12)->isOpen = true;
    Module::EquipCompose::manager::EquipComposeMrg::getInstance()->_show_id = STONE;
    auto trace = std::make_shared<Module::EquipCompose::view::EquipTraceView>();
    ASSERT_TRUE(until([&] { return trace->skin() != nullptr; }));
    stage().addChild(trace);
    trace->showInfo();
    shoot("equip-trace");
    trace->removeFromParent(false);

    panel->dispose();
    page->dispose();
    compare->dispose();
    trace->dispose();
}

}  // namespace
