#pragma once
// The treasure washing page (window key 119): a hero strip (picker purpose
// 22), the hero's four worn treasures, the chosen treasure's four attributes
// with their locks, the lock price, the two wash types with the material and
// diamond prices, and the wash button. The chosen treasure is the emblem
// model's T_Wash_Item, the locks the treasure model's.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/item/Module/Item/view/HeroStripPage.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class Canvas;
class CloseEvent;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::Fairy::view::wear {
class FairyMercList;
}

namespace Module::treasure::treasureWash {

class TWashItem;

class TWashView : public Module::Item::view::HeroStripPage {
public:
    static constexpr const char* LAYOUT = "item/item_wash.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* LOCKED = "equip_icon_lock01";
    static constexpr const char* UNLOCKED = "equip_icon_lock02";
    // The tip after a lock: the extra diamonds the next wash costs.
    static constexpr const char* LOCK_TIP_BEFORE = "锁定后本次洗练额外花费";
    static constexpr const char* LOCK_TIP_AFTER = "钻石";
    // Game parameter: the diamonds of one wash.
    static constexpr int32_t SYS_WASH_PRICE = 144;
    // The wash material: bag items of this kind and sub-kind.
    static constexpr int32_t MATERIAL_TYPE1 = 2, MATERIAL_TYPE2 = 7;
    // An unlocked attribute above this quality asks before it is washed.
    static constexpr int32_t VALUABLE_QUALITY = 3;
    static constexpr int32_t TEXT_OWN = 349, TEXT_NO_TREASURE = 1652, TEXT_ASK = 1662, TEXT_ASK_OK = 1663;
    static constexpr int32_t TEXT_CANCEL = 52, TEXT_DONE = 1654, TEXT_FAILED = 1208;

    TWashView();
    ~TWashView() override;
    std::string className() const override { return "TWashView"; }

    void dataBuild();
    void Type(int32_t type);
    int32_t type() const { return _type; }
    void touch1() { Type(1); }
    void touch2() { Type(2); }
    void wash();
    void touchWashAttri(int32_t row, const char* phase);
    void touchEquip(int32_t slot);
    void touchMer(const Merc& merc);
    void updateAll() override;
    void checkFirstMer();
    void updateMerList();
    void updateMercInfo();
    void updateEquips();
    void updateEquipInfo();
    void updateCost();
    void levelFunc1(::common::uiComponents::CloseEvent* event);
    void levelFunc(::common::uiComponents::CloseEvent* event);
    void showResult(bool success);

    void onDeactive() override;
    void dispose() override;

    // The screen number under which the emblem model keeps the chosen treasure.
    const int32_t mode = 7;
    // The hero picker's purpose of this page.
    const int32_t select_mode = 22;

    TWashItem* cell(int32_t slot) const;
    engine::display::DisplayObject* row(int32_t r) const;
    engine::display::DisplayObject* washButton() const { return getChildDeeply("_btn_wash"); }
    Module::Fairy::view::wear::FairyMercList* merList() const { return _merList.get(); }

protected:
    void onInitView() override;
    int32_t selectPurpose() const override { return select_mode; }

private:
    // The pick as the picker keeps it, without heroes that left.
    int32_t chosenHero() const;
    void addEvent();
    void removeEvent();

    std::array<std::shared_ptr<TWashItem>, 5> _equipArr{};
    std::shared_ptr<Module::Fairy::view::wear::FairyMercList> _merList;
    engine::text::TextField *_name = nullptr, *_atk = nullptr, *_def = nullptr, *_hp = nullptr;
    engine::text::TextField *_itemOwn = nullptr, *_diamond = nullptr, *_lockCost = nullptr;
    std::array<engine::display::DisplayObject*, 5> _washArr{};
    std::array<double, 5> mRowX{};
    engine::display::DisplayObject *_gou1 = nullptr, *_gou2 = nullptr;
    ::common::uiComponents::Canvas* _career = nullptr;
    bool _hasHight = false;
    int32_t _type = 1;
};

}  // namespace Module::treasure::treasureWash
