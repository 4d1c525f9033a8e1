#pragma once
// The fairy wear page (window key 108): a hero strip, the chosen hero's six
// fairy slots, the panel of the fairy last touched (name, level of the top
// level, description) with its preview button, and the grid of fairies nobody
// wears. Touching a fairy places the action button beside it, "装备" in the
// grid and "卸下" on a slot; the item controller wears or takes off.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/item/Module/Item/view/NextTouchCloser.h"
#include "features/item/Module/Item/view/WearPage.h"

namespace common::uiComponents {
class Scale9Button;
}
namespace engine::text {
class TextField;
}
namespace Module::Item::Main {
class ItemController;
}

namespace Module::Fairy::view {
class FairyItem;
}

namespace Module::Fairy::view::wear {

class FairyMercList;
class FairyWearList;

class FairyWearView : public Module::Item::view::WearPage {
public:
    static constexpr const char* LAYOUT = "fairy/fairy_equip.ui";
    static constexpr int32_t SLOTS = 6;
    static constexpr const char* CAPTION_WEAR = "装备";
    static constexpr const char* CAPTION_TAKE_OFF = "卸下";
    static constexpr uint32_t LABEL_ON = 0xFFF5DD, LABEL_OFF = 0x999999;
    // The action button stands this far right of and above the touched cell.
    static constexpr double BUTTON_DX = 60, BUTTON_DY = -10;
    // Where the hero strip stands.
    static constexpr double STRIP_X = 35, STRIP_Y = 25;
    static constexpr int32_t TEXT_INFO = 1526, TEXT_VIEW = 1525;

    FairyWearView();
    ~FairyWearView() override;
    std::string className() const override { return "FairyWearView"; }

    void updateAll() override;
    void checkMer() override;
    void updateMerList() override;
    void updateMerc() override;
    void updateList() override;
    void updateEquip() override;
    void showItemInfo(const Item& itemBase = nullptr);
    void clickCard(const Item& item);
    void clickMer(const Merc& merc);
    void touchEquip(int32_t slot);
    void onTouchBtn1();
    void touchPic();

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void dispose() override;

    // This page's key into EmblemMgr::select_dic and its hero-picker purpose.
    int32_t mode = 0;
    int32_t YLSelectMode = 0;

    FairyItem* slot(int32_t n) const;
    FairyWearList* list() const { return _list.get(); }
    FairyMercList* merList() const { return _merList.get(); }
    ::common::uiComponents::Scale9Button* actionButton() const { return _btn1; }
    const Item& shownItem() const { return _showItem; }
    bool watchingTouches() const { return mCloser.active(); }

protected:
    void onInitView() override;
    int32_t selectPurpose() const override { return YLSelectMode; }
    void markChosen(int32_t worldId) override;

private:
    void showButton(double x, double y, const char* caption, bool on);
    void hideButton();

    std::shared_ptr<FairyWearList> _list;
    std::shared_ptr<FairyMercList> _merList;
    std::shared_ptr<Module::Item::Main::ItemController> _itemController;
    engine::text::TextField* _itemName = nullptr;
    engine::text::TextField* _des = nullptr;
    ::common::uiComponents::Scale9Button* _btn1 = nullptr;
    std::array<std::shared_ptr<FairyItem>, SLOTS + 1> _equipArr{};
    Item _showItem;
    // The action button closes at the next touch.
    Module::Item::view::NextTouchCloser mCloser;
};

}  // namespace Module::Fairy::view::wear
