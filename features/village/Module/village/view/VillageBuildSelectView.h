#pragma once
// The choice of what to build (key 360) on the empty position the grid page
// stored: every building kind with its count against its limit, wood cost,
// construction time, description and required main-building level, open kinds
// first; the header shows the player's wood, the buildings against the land
// and the main building's level. Choosing a kind is refused for too little
// wood, a full kind or no idle building squad; otherwise the construction is
// asked for and the window closes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace Module::village::vo {
class VillageBuildCfg;
}

namespace Module::village::view {

class VillageBuildSelectList;

class VillageBuildSelectView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "village/village_lv0.ui";
    static constexpr const char* CLASS_LAYOUT = "village/village_lv0_list.ui";
    static constexpr const char* LIST_BG = "Assets/singleTexture/contentbg/18.png";
    static constexpr uint32_t BACKDROP = 0xD9000000;
    static constexpr uint32_t GREEN = 0x00FF00, RED = 0xFF0000;

    // The three numbers are not used.
    explicit VillageBuildSelectView(int32_t a = 1, int32_t b = 0, int32_t c = 0);
    ~VillageBuildSelectView() override;
    std::string className() const override { return "VillageBuildSelectView"; }

    // Open kinds (fewer standing than their limit) before full ones, then by type; never 0.
    static int32_t sortBuilding(const vo::VillageBuildCfg& a, const vo::VillageBuildCfg& b);

    void setIsPop(bool value) override;
    void updateInfo();
    void updateList();
    void close();

    VillageBuildSelectList* list() const { return _list.get(); }

protected:
    void onInitView() override;

private:
    void drawBg();
    void addEvent();
    void removeEvent();

    std::shared_ptr<VillageBuildSelectList> _list;
    engine::text::TextField* _wood = nullptr;
    engine::text::TextField* _land = nullptr;
    engine::text::TextField* _main_lv = nullptr;
    ::common::uiComponents::BitmapEx* _listBg = nullptr;
    std::string mListBgShown;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mCalls;
};

}  // namespace Module::village::view
