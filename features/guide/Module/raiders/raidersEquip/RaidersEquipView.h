#pragma once
// The equipment help page (window 89): the equipment definitions of a level
// range and kind chosen in two drop-downs (by default a range around line-up
// 1's average level), artefacts first, then by level, career and main stat.
// Rebuilt on every bag change while shown.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class Scale9Button;
}
namespace Module::Item::Main {
class ItemManager;
}
namespace Module::Item::Record {
class ItemCfg;
}
namespace Module::YingLingNew::Start::model {
class YLStartManager;
}

namespace Module::raiders::raidersEquip {

class RaidersEquipList;

class RaidersEquipView : public GameBase::Main::view::ContentView {
public:
    using Cfg = std::shared_ptr<Module::Item::Record::ItemCfg>;
    static constexpr const char* LAYOUT = "item/item_cp_main.ui";
    static constexpr const char* CLICK_SOUND = "Mouse_Click";
    // Kind labels: texts 369 to 372 give kinds 1, 2, 4 and 3.
    static constexpr int32_t TEXT_KIND_FIRST = 369;
    static constexpr int32_t KIND_OPTIONS = 5, LEVEL_OPTIONS = 7, LEVEL_STEP = 50;
    // The default range: from the average level less 20 (at least 100), 40 wide.
    static constexpr int32_t RANGE_BELOW = 20, RANGE_FLOOR = 100, RANGE_WIDTH = 40;
    struct Range {
        int32_t low, high;
    };

    RaidersEquipView();
    ~RaidersEquipView() override;
    std::string className() const override { return "RaidersEquipView"; }

    void init();
    void dataBuilder();
    void updateList();
    void _N_btn_1TouchHandler();
    void _N_btn_2TouchHandler();
    void select1(int32_t option);
    void select2(int32_t option);
    void onCloseHandler();

    // The kind and range the labels choose, with line-up 1's average level.
    static int32_t kindOf(const std::string& label);
    static Range rangeOf(const std::string& label, int32_t averageLevel);
    // -1 when a comes first, 1 when b does, 0 when their keys are equal.
    int32_t sortStuff(const Module::Item::Record::ItemCfg& a, const Module::Item::Record::ItemCfg& b) const;
    int32_t sortStuffLevel(const Module::Item::Record::ItemCfg& a, const Module::Item::Record::ItemCfg& b) const;
    // Keeps the definitions of the kind (0: all) shown in the help, in help order.
    std::vector<Cfg> order(const std::vector<Cfg>& definitions, int32_t kind, const std::vector<int32_t>& artefacts);

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    RaidersEquipList* list() const { return _list.get(); }
    const std::vector<Cfg>& rows() const { return mRows; }
    int32_t type() const { return _type; }
    ::common::uiComponents::Scale9Button* button1() const { return _btn1; }
    ::common::uiComponents::Scale9Button* button2() const { return _btn2; }
    engine::display::DisplayObject* select1Panel() const { return _select1; }
    engine::display::DisplayObject* select2Panel() const { return _select2; }

protected:
    void onInitView() override;

private:
    int32_t careerPos(int32_t career) const;
    void openPanel(engine::display::DisplayObject* panel);
    void pick(::common::uiComponents::Scale9Button* target, engine::display::DisplayObject* panel, int32_t option);

    std::shared_ptr<RaidersEquipList> _list;
    std::shared_ptr<YingLingNew::Start::model::YLStartManager> _ylManager;
    std::shared_ptr<Module::Item::Main::ItemManager> _itemManager;
    engine::display::DisplayObject *_select1 = nullptr, *_select2 = nullptr;
    ::common::uiComponents::Scale9Button *_btn1 = nullptr, *_btn2 = nullptr;
    int32_t _touchTimes = 0;
    int32_t _type = 0;
    std::unordered_set<int32_t> mArtefacts;
    std::array<int32_t, 6> _careeArr{2, 3, 5, 1, 4, 0};
    std::vector<Cfg> mRows;
    runtime::Subscription mItemChange, mStageTouch;
    runtime::Subscriptions mTouches;
    // The row layout's arrival, void once the page is gone (dispose clears mTouches).
    runtime::Subscriptions mLoad;
};

}  // namespace Module::raiders::raidersEquip
