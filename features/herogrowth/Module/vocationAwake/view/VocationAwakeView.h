#pragma once
// The vocation awakening page (window key 263): the strip of elite heroes of
// four stars and more, the three awakening tabs with their active marks, the
// activate button, and the skills of the chosen hero's awakening. The chosen
// hero is the hero picker's pick of purpose 25, so it outlives the page. The
// page listens to the heroes and the awakening state only while taken.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::vocationAwake::view {

namespace item {
class VocationAwakeList;
class VocationMerList;
}  // namespace item

class VocationAwakeView : public GameBase::Main::view::ContentView {
public:
    using Merc = std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo>;

    static constexpr int32_t KEY = 263;
    static constexpr const char* LAYOUT = "vocationAwake/zhiye_juexing.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr int32_t PICK = 25;
    static constexpr int32_t SYS_CAREERS = 188;
    static constexpr int32_t TEXT_CLOSED = 1864;
    static constexpr const char* TAB_ON = "tujian_bn_choose";
    static constexpr const char* TAB_OFF = "tujian_bn_nochoose";
    static constexpr uint32_t LABEL_ON = 0xFFCC00, LABEL_OFF = 0x62615F;
    static constexpr int32_t TABS = 3;

    VocationAwakeView();
    ~VocationAwakeView() override;

    int32_t selectAwakeId() const { return _selectAwakeId; }
    void setSelectAwakeId(int32_t value);
    const std::vector<int32_t>& hasOpenCareer();
    void updateMerList();
    void updateVocationAwakeList();
    void clickMer(const Merc& merc);
    void selectTab(const std::string& buttonName);
    void toActiveHandler();
    void showHasActiveMark(int32_t n);

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    std::string className() const override { return "VocationAwakeView"; }

    // For tests and tours.
    item::VocationMerList* merList() const { return _merList.get(); }
    item::VocationAwakeList* skillList() const { return _vocationAwakeList.get(); }
    engine::text::TextField* tipText() const { return _tipTf; }
    engine::display::DisplayObject* activeButton() const { return _btnActive; }
    engine::display::DisplayObject* tab(int32_t n) const { return n >= 1 && n <= TABS ? _tabs[n] : nullptr; }
    // The active mark shown (1 to 3), 0 when none.
    int32_t activeMark() const;
    // The skill ids the list was last given, in order.
    const std::vector<int32_t>& listedSkills() const { return mListed; }
    // The heroes the strip was last given.
    const std::vector<Merc>& strip() const { return mStrip; }
    // Times the skill list was rebuilt.
    int32_t listBuilds() const { return mListBuilds; }

protected:
    void onInitView() override;

private:
    void addHeroEvents();
    void listenToStrip();

    int32_t _selectAwakeId = 1;
    std::optional<std::vector<int32_t>> _hasOpenCareer;
    std::shared_ptr<item::VocationMerList> _merList;
    std::shared_ptr<item::VocationAwakeList> _vocationAwakeList;
    engine::text::TextField* _tipTf = nullptr;
    engine::display::DisplayObject* _btnActive = nullptr;
    std::array<engine::display::DisplayObject*, TABS + 1> _tabs{};
    std::array<engine::text::TextField*, TABS + 1> _tabLabels{};
    std::array<engine::display::DisplayObject*, TABS + 1> _marks{};
    std::vector<int32_t> mListed;
    std::vector<Merc> mStrip;
    int32_t mListBuilds = 0;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mSelect;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::vocationAwake::view
