#pragma once
// The trial window (content page 255, a tab of the dungeon area): the open
// bosses, highest card id first, how the next try is paid, the trial's stamina
// figure and the guild help button with the count of help heroes. Touching a
// boss shows its drops.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::events {
class Event;
}

namespace Module::bosstest::model {
class BossConstVo;
}

namespace Module::bosstest::view {

class BossList;

class BossView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 255;
    static constexpr const char* ATLAS_IMAGE = "bosstest/bosstest.atf";
    static constexpr const char* ATLAS_XML = "bosstest/bosstest.xml";
    static constexpr const char* LAYOUT = "bosstest/bossshilian_item.ui";
    static constexpr const char* LIST_PLACE = "_N_gridlist_boss_1";
    static constexpr const char* HELP_BUTTON = "_N_btn_ckyb";
    static constexpr const char* EMPTY_NOTE = "_N_label_empty";
    static constexpr int32_t TEXT_STAMINA = 1303;
    static constexpr int32_t TEXT_FREE = 785;
    static constexpr int32_t TEXT_FREE_TAIL = 786;
    static constexpr int32_t TEXT_PAID = 787;
    static constexpr int32_t TEXT_NONE = 788;
    static constexpr int32_t TEXT_NONE_LEFT = 789;
    static constexpr int32_t TEXT_NO_GUILD = 790;
    static constexpr int32_t TEXT_HELP = 1008;

    BossView();
    ~BossView() override;
    std::string className() const override { return "BossView"; }

    void init();
    void onAtlsComplete();
    void create();
    void onUpdateList();
    void onWarInfoUpdate();
    void updateYBNum();
    std::shared_ptr<model::BossConstVo> getObj(int32_t id) const;
    // Highest card id first; records without a table row are left out before.
    static std::vector<std::shared_ptr<model::BossConstVo>> sorted(
        std::vector<std::shared_ptr<model::BossConstVo>> list);
    void onTouchHandle(engine::events::Event* e);
    void clickGem(const runtime::Value& item);
    void addEvent();
    void removeEvent();

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    BossList* grid() const { return _grid.get(); }

protected:
    void onInitView() override;

private:
    void readTable();

    std::shared_ptr<BossList> _grid;
    engine::display::DisplayObject* _btn = nullptr;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mList;
    runtime::Subscriptions mButton;
};

}  // namespace Module::bosstest::view
