#pragma once
// The boss attack page (content page 2200, a tab of the dungeon area): the
// attack bosses in the manager's order and the running attack cool-down with
// its clear button. The list is asked for anew each time the page becomes the
// shown page and stays hidden until it has come.
#include <cstdint>
#include <memory>
#include <string>

#include "features/boss/Module/bossAttack/view/FrameTick.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::bossAttack::view {

class BossAttackList;

class BossAttackView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 2200;
    static constexpr const char* LAYOUT = "bossAttack/bossAttack_bossView.ui";
    static constexpr const char* ATLAS = "bossAttack";
    static constexpr const char* ATLAS_IMAGE = "bossAttack/bossAttack.atf";
    static constexpr const char* ATLAS_XML = "bossAttack/bossAttack.xml";
    static constexpr const char* CLEAR_BUTTON = "_N_btn_btn3";
    static constexpr const char* CD_TIMER = "_N_label_timer2";
    static constexpr const char* CD_OVER = "00:00:00";
    static constexpr double LIST_X = 25;
    static constexpr double LIST_Y = 40;

    BossAttackView();
    ~BossAttackView() override;
    std::string className() const override { return "BossAttackView"; }

    void init();
    void updateList();
    void handleCdChange();
    void advanceTime(double seconds);
    void _N_btn_btn3TouchHandler();

    void onActive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    BossAttackList* itemList() const { return _itemList.get(); }

protected:
    void onInitView() override;

private:
    void loadAtlas();

    std::shared_ptr<BossAttackList> _itemList;
    int64_t mShownLeft = -1;
    FrameTick mTick;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mAtlas;
};

}  // namespace Module::bossAttack::view
