#pragma once
// The hidden-dungeon list: a pop-up with two tabs (not yet searched, all) over
// a paged grid; tapping a dungeon asks to enter it at its stamina cost. The
// battle controller builds the one instance (its hideView) by asking the copy
// feature (MinorControllerCopyAsks), over the catalogue and the controller's calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::uiComponents {
class TabBar;
}
namespace engine::events {
class Event;
}
namespace Module::Copy::Entry::model {
class CopyVo;
}
namespace Module::Copy::Hide::model {
class HideVo;
}

namespace GameBase::MinorFight::controller {
class MinorController;
}

namespace GameBase::MinorFight::view::ui {

class MinorHideList;

class MinorHideView : public GameBase::WindowMgr::view::PopContainer {
public:
    using HideVo = Module::Copy::Hide::model::HideVo;
    using CopyVo = Module::Copy::Entry::model::CopyVo;
    // What the list asks of the dungeon catalogue and the battle controller.
    struct Catalogue {
        // The hidden dungeons of that state, all of them for 0.
        std::function<std::vector<std::shared_ptr<HideVo>>(int32_t state)> getHideList;
        std::function<std::shared_ptr<CopyVo>(int32_t copyId)> getCopyVo;
        std::function<void(int32_t page)> requestHideInfo;
        std::function<void(int32_t copyId)> switchScene;
    };

    static constexpr const char* LAYOUT = "minorFight/minorFight_hide.ui";
    static constexpr int32_t TYPE_ALL = 0;
    static constexpr int32_t TEXT_TAB_NOT_SEARCHED = 982;
    static constexpr int32_t TEXT_TAB_ALL = 983;
    static constexpr int32_t TEXT_COST_BEFORE = 984;
    static constexpr int32_t TEXT_COST_AFTER = 985;
    static constexpr int32_t ALERT_WIDTH = 370;
    static constexpr int32_t ALERT_HEIGHT = 200;

    // The list over the catalogue and that controller's requests.
    static std::shared_ptr<MinorHideView> over(controller::MinorController& battle);

    explicit MinorHideView(Catalogue catalogue, int32_t = 0, int32_t = 0, int32_t = 0);
    ~MinorHideView() override;
    std::string className() const override { return "MinorHideView"; }

    // Shown: asks for the first page of hidden dungeons.
    void setIsPop(bool value) override;
    void updateList();
    void onItemClick(engine::events::Event* event);
    void onItemSelectedHandler(engine::events::Event* event);
    void dispose() override;

    int32_t type() const { return _type; }
    common::uiComponents::TabBar* tab() const { return _tab; }
    const std::shared_ptr<MinorHideList>& itemList() const { return _itemList; }
    const std::shared_ptr<HideVo>& selectVo() const { return _selectVo; }

protected:
    void onInitView() override;

private:
    Catalogue mCatalogue;
    common::uiComponents::TabBar* _tab = nullptr;
    std::shared_ptr<MinorHideList> _itemList;
    std::shared_ptr<HideVo> _selectVo;
    int32_t _type = 2;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::MinorFight::view::ui
