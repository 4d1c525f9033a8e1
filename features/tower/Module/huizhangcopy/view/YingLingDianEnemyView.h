#pragma once
// The hero hall's enemy page (window key 122): the enemy the server chose for
// the selected difficulty, the bonus the line-ups get against its type, the
// two line-up panels, the cool-down, entering and the paid enemy refresh
// (its price question asked once per opening).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/SimpleList.h"

namespace engine::text {
class TextField;
}
namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class BitmapEx;
class CloseEvent;
}  // namespace common::uiComponents

namespace Module::huizhangcopy::view {

class MerMate1;
class MonsterMate2;

// The horizontal list of the two line-up panels; its items are the panels.
class YingLingDianMateList : public ::common::uiComponents::SimpleList {
public:
    explicit YingLingDianMateList(engine::display::DisplayObject* place = nullptr);
    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    std::string className() const override { return "YingLingDianMateList"; }
};

class YingLingDianEnemyView : public GameBase::Main::view::ContentView {
public:
    using Team = YingLingNew::Start::model::YLStartManager::BaseList;
    static constexpr const char* LAYOUT = "ylhouse/ylhouse_enemy.ui";
    static constexpr const char* FIGHT_PIC_DIR = "Assets/ModelPic/Player/Fight/";
    static constexpr const char* EFFECT = "Assets/Ui/emblem/effect/cg.atf";
    static constexpr int32_t SYS_REFRESH_PRICE = 158;
    static constexpr int32_t SYS_ENTER_PRICE = 162;
    static constexpr int32_t RECHARGE_PAGE = 46;
    static constexpr int32_t RECHARGE_CONTENT = 5;
    static constexpr int32_t HALL_CONTENT = 30;
    static constexpr int32_t TEXT_COUNT = 1685;
    static constexpr int32_t TEXT_PRICE_ENTER = 1689;
    static constexpr int32_t TEXT_PRICE_REFRESH = 1690;
    static constexpr int32_t TEXT_BONUS = 1691;
    static constexpr int32_t TEXT_REFRESHED = 1692;
    static constexpr int32_t TEXT_COOLDOWN = 1693;
    static constexpr int32_t TEXT_ENEMY = 1695;
    static constexpr int32_t TEXT_NO_HERO = 1698;
    static constexpr int32_t TEXT_NO_ENTRY = 1704;
    static constexpr int32_t TEXT_FIGHT = 1705;
    static constexpr int32_t TEXT_FIGHT_PAID = 1706;
    static constexpr int32_t TEXT_EMPTY_TEAM = 993;
    static constexpr int32_t TEXT_RECHARGE = 1138;
    static constexpr int32_t TEXT_RECHARGE_OK = 1139;
    static constexpr int32_t TEXT_RECHARGE_CANCEL = 1140;

    YingLingDianEnemyView();
    ~YingLingDianEnemyView() override;
    std::string className() const override { return "YingLingDianEnemyView"; }

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void dispose() override;

    void updateViewInfo();
    void refreshSucess();
    void setChooseDifficult(int32_t type);
    // The bonus of the line-ups against an enemy type, as counts or as attributes.
    std::string getAddStr(const Team& team1, const Team& team2, int32_t typeId, bool countForm);
    void playEffect();
    void OnCircleEffEnd();
    void onTimer();

    void returnChooseTypeHandler();
    void toFightHandler();
    void toFight(::common::uiComponents::CloseEvent* event);
    void toRenewEnemyHandler();
    void toFresh(::common::uiComponents::CloseEvent* event);
    void fresh();
    void GoCharge(::common::uiComponents::CloseEvent* event);

    bool isClickFreah() const { return _isClickFreah; }
    bool needsFreshQuestion() const { return _isNeedToshowFreshView; }
    YingLingDianMateList* mateList() const { return _matelist.get(); }
    MerMate1* mate1() const { return _mate1.get(); }
    MonsterMate2* mate2() const { return _mate2.get(); }
    ::common::Display::EffectMovie* effect() const { return _CircleEff.get(); }

protected:
    void onInitView() override;

private:
    void initListers();
    void showRecharge(int32_t price);
    bool coolingDown() const;

    std::shared_ptr<YingLingNew::Start::model::YLStartManager> _ylManager;
    std::shared_ptr<YingLingDianMateList> _matelist;
    std::shared_ptr<MerMate1> _mate1;
    std::shared_ptr<MonsterMate2> _mate2;
    engine::text::TextField* _cdTf = nullptr;
    bool _isClickFreah = false;
    ::common::uiComponents::BitmapEx* _monsterHead = nullptr;
    engine::display::DisplayObject* _chooseBtn = nullptr;
    bool _isNeedToshowFreshView = true;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    // "_N_canvas_monstab" as laid out: x, y, width, height.
    struct {
        double x = 0, y = 0, width = 0, height = 0;
    } mFrame;
    runtime::Subscriptions mEffect;
    runtime::Subscriptions mTimer;
    // The cooldown end and the server second last written: the texts change with
    // them, not with the frame.
    int32_t mShownCd = -1;
    double mShownSecond = -1;
};

}  // namespace Module::huizhangcopy::view
