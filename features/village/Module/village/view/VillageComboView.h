#pragma once
// The village window's fourth page, the combo catalogue. First mode: one row
// per combo with its title and the bonus in force. A tap on a row shows the
// second mode: that combo's row on top and below it every level of the combo
// with the buildings it needs, those in force highlighted; a tap on the top
// row goes back. The second mode keeps what it showed when it was chosen.
#include <cstdint>
#include <memory>
#include <string>

#include "features/village/Module/village/view/ViewParts.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace engine::events {
class Event;
}
namespace Module::village::vo {
struct VillageBuildComboVo;
}

namespace Module::village::view {

class VillageComboBItem;
class VillageComboBList;
class VillageComboSList;

class VillageComboView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "village/village_combo.ui";
    static constexpr const char* BIG_LAYOUT = "village/village_combo_listbig.ui";
    static constexpr const char* SMALL_LAYOUT = "village/village_combo_listsmall.ui";
    static constexpr const char* BG = "Assets/singleTexture/contentbg/18.png";
    static constexpr int32_t LIST_MODE = 1, LEVEL_MODE = 2;
    static constexpr double LEVELS_BELOW = 100;

    VillageComboView();
    ~VillageComboView() override;
    std::string className() const override { return "VillageComboView"; }

    void updateInfo();
    void setShowType(int32_t value);
    int32_t showType() const { return _showType; }
    void UpdateBList();
    void UpdateSList();
    void clickCard(const std::shared_ptr<vo::VillageBuildComboVo>& vo);
    void showBig(engine::events::Event* event);

    VillageComboBList* bigList() const { return _listB.get(); }
    VillageComboSList* levelList() const { return _listS.get(); }
    VillageComboBItem* chosenRow() const { return _sItem.get(); }
    int32_t curComboID() const { return _curComboID; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<VillageComboBList> _listB;
    std::shared_ptr<VillageComboSList> _listS;
    std::shared_ptr<VillageComboBItem> _sItem;
    ::common::uiComponents::BitmapEx* _bg = nullptr;
    std::string mBgShown;
    int32_t _curComboID = 0;
    int32_t _showType = LIST_MODE;
    Boxes<vo::VillageBuildComboVo> mBoxes;
    runtime::Subscriptions mCalls;
};

}  // namespace Module::village::view
