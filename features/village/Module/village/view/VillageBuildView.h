#pragma once
// The village window's first page: twelve building positions in four rows of
// three, a connector between two neighbours while they form a combo in force,
// a strip of those combos, and the line of idle building squads. The combos in
// force are also shown by turns on the positions (a step every 91 frames; a
// tap on the strip holds its combo for 120 frames). A tap on a position opens
// the building's information or the choice of what to build; a long press
// lifts the building, whose copy follows the finger while the slots shake, and
// dropping it on a position moves it there. The window drives the page; the
// page reads the village model and acts through the village controller.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "features/village/Module/village/view/ViewParts.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
}
namespace engine::events {
class Event;
}
namespace Socket::villageCmd {
class SCMD5020Info;
}
namespace Module::village::vo {
struct VillageBuildComboInfo;
}

namespace Module::village::view {

class VillageBuildComboList;
class VillageBuildingEffect;
class VillageBuildingItem;

class VillageBuildView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Info = std::shared_ptr<vo::VillageBuildComboInfo>;
    using Record = std::shared_ptr<Socket::villageCmd::SCMD5020Info>;
    static constexpr const char* LAYOUT = "village/village_build_main.ui";
    static constexpr const char* SLOT_LAYOUT = "village/village_building.ui";
    static constexpr const char* STRIP_LAYOUT = "village/village_build_combo_item.ui";
    static constexpr const char* BG = "Assets/singleTexture/contentbg/22.png";
    static constexpr const char* IDLE = "当前空闲小队";
    static constexpr const char* NEXT_VIP = ",VIP";
    static constexpr const char* NEXT_OPENS = "开启第";
    static constexpr const char* NEXT_SQUAD = "支建筑小队";
    static constexpr uint32_t WHITE = 0xFFFFFF, GREEN = 0x00FF00, RED = 0xFF0000;
    static constexpr int32_t POSITIONS = 12, COLUMNS = 3;
    static constexpr std::array<int32_t, 8> ROW_KEYS = {3, 5, 9, 11, 15, 17, 21, 23};
    static constexpr std::array<int32_t, 9> COLUMN_KEYS = {5, 7, 9, 11, 13, 15, 17, 19, 21};
    // The highlight steps when `frame` passes this; a strip tap holds its combo this many steps.
    static constexpr int32_t STEP_FRAMES = 90, HOLD_FRAMES = 120;
    static constexpr int32_t SHAKE_PERIOD = 4;
    static constexpr double SHAKE_RADIANS = 0.03;
    static constexpr uint32_t SHAKE_SEED = 20261;
    static constexpr double LINE_WIDTH = 641, LINE_GAP = 3, LINE_RAISE = 5, PAGE_WIDTH = 640;
    // Touches: a tick every 100 ms, lifted at the third; the copy 10 up and left, 1.1 times the slot.
    static constexpr int32_t MAX_TOUCH = 3;
    static constexpr double TICK_MS = 100, COPY_OFFSET = 10, COPY_SCALE = 1.1;
    // A slot lies under the copy when its centre is strictly inside this square of the copy's corner.
    static constexpr double HIT_FROM = 8, HIT_TO = 208;
    static constexpr double SLIDE_SECONDS = 0.2;

    // The connector that joins two positions: its type (1 row, 2 column) and
    // key (their sum); none for positions that are not neighbours on the grid.
    static std::optional<std::pair<int32_t, int32_t>> connectorOf(int32_t pos1, int32_t pos2);
    // Whether a slot at (x, y) of that size lies under a drag copy whose corner is at (copyX, copyY).
    static bool underCopy(double copyX, double copyY, double x, double y, double width, double height);

    VillageBuildView();
    ~VillageBuildView() override;
    std::string className() const override { return "VillageBuildView"; }

    // Driven by the village window.
    void updateFrame();
    void updateInfo();
    void updateEffect();
    void hideAllEffect();
    void showEffect(const Info& info);
    void showPosEffect();
    void UpdateList();
    void clickCard(const Info& info);

    // The touches of the slots.
    void touchBuild(engine::events::Event* event);
    void addTouchCounter();
    VillageBuildingItem* getTouchOther() const;
    bool checkTouchOther();
    void ItemMoveTo(const Record& vo, VillageBuildingItem* startItem, VillageBuildingItem* endItem);
    void ItemMoveBack(const Record& vo, VillageBuildingItem* startItem, VillageBuildingItem* endItem);
    void showAll();

    VillageBuildingItem* slot(int32_t pos) const;
    VillageBuildingEffect* connector(int32_t type, int32_t key) const;
    VillageBuildingItem* copyItem() const { return _copyItem.get(); }
    VillageBuildComboList* strip() const { return _list.get(); }
    const ::common::Consts::ColorTxt* idleLine() const { return _cdDes.get(); }
    bool isTouch() const { return _isTouch; }
    // Built, and every picture and clip it shows is in.
    bool settled() const;
    bool isShaking() const { return _isShack; }
    int32_t touchCounter() const { return _touchCounter; }

protected:
    void onInitView() override;

private:
    VillageBuildingItem* lift(const std::shared_ptr<VillageBuildingItem>& item);
    void slide(const std::shared_ptr<VillageBuildingItem>& carrier, VillageBuildingItem* endItem,
               std::function<void()> done);

    std::shared_ptr<VillageBuildComboList> _list;
    ::common::uiComponents::BitmapEx* _bg = nullptr;
    std::string mBgShown;
    std::array<std::shared_ptr<VillageBuildingItem>, POSITIONS + 1> _buildArr{};
    std::shared_ptr<::common::Consts::ColorTxt> _cdDes;
    // The counts the idle line shows (idle, squads, next level, its squads): laid out again only when they change.
    std::array<int32_t, 4> mIdleLineShows{-1, -1, -1, -1};
    std::vector<int32_t> mLit;
    // By connector key.
    std::array<std::shared_ptr<VillageBuildingEffect>, 24> _effectArrH{};
    std::array<std::shared_ptr<VillageBuildingEffect>, 24> _effectArrV{};
    std::shared_ptr<VillageBuildingItem> _copyItem;
    int32_t _touchCounter = 0;
    VillageBuildingItem* _touchItem = nullptr;
    bool _isTouch = false;
    int32_t MaxTouch = MAX_TOUCH;
    Record lastChangeVo;
    VillageBuildingItem* lastItem = nullptr;
    bool _isShack = false;
    bool _isMoving = false;
    std::shared_ptr<VillageBuildingItem> moveItem1;
    std::shared_ptr<VillageBuildingItem> moveItem2;
    uint32_t timeID = 0;
    int32_t frame = 0;
    int32_t showCounter = 0;
    int32_t shakeCounter = 0;
    bool shaking = true;
    std::minstd_rand mShake{SHAKE_SEED};
    // One box per combo in force, so the strip sees the same item until the combos change.
    Boxes<vo::VillageBuildComboInfo> mBoxes;
    runtime::Subscriptions mCalls;
    runtime::Subscriptions mTicks;
    runtime::Subscriptions mSlides;
};

}  // namespace Module::village::view
