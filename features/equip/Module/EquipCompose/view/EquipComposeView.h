#pragma once
// The equipment composition page (content page, window key 57): the recipes
// narrowed to one slot kind and one level band, the ones that can be made
// first. Every bag change recounts the materials while the page is in use.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class Scale9Button;
}
namespace Module::EquipCompose::vo {
class EquipComposeCfg;
}

namespace Module::EquipCompose::view {

class EquipComposeList;

class EquipComposeView : public GameBase::Main::view::ContentView {
public:
    using Cfg = std::shared_ptr<vo::EquipComposeCfg>;
    static constexpr int32_t KEY = 57;
    static constexpr const char* LAYOUT = "item/item_cp_main.ui";
    static constexpr int32_t KIND_OPTIONS = 5;
    static constexpr int32_t BAND_OPTIONS = 7;
    // Selector captions: every slot kind, every band.
    static constexpr int32_t TEXT_ALL_KINDS = 291;
    static constexpr int32_t TEXT_TEAM_BAND = 1521;
    // Slot-kind captions 718 to 721 choose parts 1, 2, 4 and 3.
    static constexpr int32_t TEXT_KIND_FIRST = 718;
    static constexpr const char* CLICK_SOUND = "Mouse_Click";

    EquipComposeView();
    ~EquipComposeView() override;
    std::string className() const override { return "EquipComposeView"; }

    void init();
    void updateList();
    static int32_t sortStuff(const Cfg& a, const Cfg& b);
    // The slot kind and level band the selector texts choose.
    int32_t kindFilter() const;
    std::pair<int32_t, int32_t> levelBand() const;

    void _N_btn_1TouchHandler();
    void _N_btn_2TouchHandler();
    void onCloseHandler(engine::events::Event* e);
    void select1(int32_t option);
    void select2(int32_t option);

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    EquipComposeList* list() const { return _list.get(); }
    ::common::uiComponents::Scale9Button* btn1() const { return _btn1; }
    ::common::uiComponents::Scale9Button* btn2() const { return _btn2; }
    engine::display::DisplayObject* panel1() const { return _select1; }
    engine::display::DisplayObject* panel2() const { return _select2; }
    // The recipes shown, in order.
    const std::vector<Cfg>& rows() const { return mRows; }
    bool listening() const { return mBus.activeCount() > 0; }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();
    void openPanel(engine::display::DisplayObject* panel);
    static std::string optionText(engine::display::DisplayObject* panel, int32_t option);

    std::shared_ptr<EquipComposeList> _list;
    engine::display::DisplayObject *_select1 = nullptr, *_select2 = nullptr;
    ::common::uiComponents::Scale9Button *_btn1 = nullptr, *_btn2 = nullptr;
    int32_t _touchTimes = 0;
    std::vector<Cfg> mRows;
    runtime::Subscription mStageTouch;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::EquipCompose::view
