#pragma once
// The home page: the default content page of the main screen. It shows the
// feature buttons that the unlock table allows, in its order, the two line-up
// pages, the small icons of features and timed events (each shown by its
// feature's state), a rotating activity icon, the level-reward hint, and a
// blink clock that pulses several icons while the page is shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class Event;
}
namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events
namespace engine::text {
class TextField;
}
namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class Bitmap9Ex;
class BitmapEx;
class CustomButton;
}  // namespace common::uiComponents

namespace Module::mainpage::controller {
class MainpageMrg;
}

namespace Module::mainpage::view {

class MainBtnList;
class MainMate1;
class MainMate2;
class MainMateList;

class MainpageView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "main/mainpage.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* ATLAS_FILES[2] = {"main/main.png", "main/main.xml"};
    static constexpr const char* GLOW_EFFECT = "Assets/Effects/ui/main/ear_l.atf";
    static constexpr const char* HD_ICON_DIR = "Assets/GoodsIcon/welfare/";
    static constexpr int32_t B_RANK = 50;
    static constexpr double HD_DESCRIBE_MS = 9000;
    static constexpr double SHOW_MORE_RECHECK_MS = 1000;
    static constexpr int32_t SHOW_MORE_FROM = 7;
    static constexpr double MIN_PULSE = 0.2;
    // Events the page listens to while shown.
    static constexpr const char* MERC_POINT_CHANGE = "merc_point_change";
    static constexpr const char* MERC_INFO_CHANGE = "merc_info_change";
    static constexpr const char* COPY_INFO_CHANGE = "COPY_INFO_CHANGE";
    static constexpr const char* WELFARE_GG_CHANGE = "welfare_gg_change";
    static constexpr const char* WELFARE_FIRST_CZ_CHANGE = "WELFARE_first_cz_CHANGE";
    static constexpr const char* SM_SHOP_GOODS_CHANGE = "SM_SHOP_GOODS_CHANGE";
    // Events the page raises.
    static constexpr const char* SHOW_HJYB = "show_hjyb";
    static constexpr const char* SHOW_GUILD_BATTLE_END = "SHOW_GUILD_BATTLE_END";
    static constexpr const char* NEW_TIP_PREFIX = "_N_cvs_new_";

    MainpageView();
    ~MainpageView() override;

    std::string className() const override { return "MainpageView"; }

    void onActive() override;
    void onDeactive() override;

    void setNewTip(const std::string& type, bool show);
    void setTitleBoxVisble();

    void updateBtns(runtime::Event* event = nullptr);
    void updateMerc(runtime::Event* event = nullptr);
    void updatePoint(runtime::Event* event = nullptr);
    void updateCurrentZhengrong(runtime::Event* event = nullptr);
    void updateOther();
    void listmovetotop();
    void showLevelRewardInfo();
    void showLevelReward(bool show);
    void judgeOpen(runtime::Event* event = nullptr);
    void setShowHDIcon(int32_t type);
    void touchHD(engine::events::Event* event);
    void hideHDIcon();
    void judgeBlick();
    void judeShowMore();
    void startBlick(engine::events::Event* event = nullptr);
    void stopBlick();
    // Sets the shown small icons in the rows' places, in the layout's order, so a
    // hidden icon leaves no hole; its marks, glow and bubble move with it.
    void packIcons();

    // What the tests and the benchmark read.
    const std::vector<runtime::Value>& buttons() const { return _arr; }
    const std::shared_ptr<MainBtnList>& btnList() const { return _list; }
    const std::shared_ptr<MainMate1>& mate1() const { return _mate1; }
    const std::shared_ptr<MainMate2>& mate2() const { return _mate2; }
    int32_t blickCounter() const { return _blick_counter; }
    bool showFlag() const { return _show_flag; }
    bool showMoreBlick() const { return _showMoreBlick; }
    int32_t hdShowType() const { return _hdShowType; }
    int32_t hdIndex() const { return _hdIndex; }
    bool blinking() const { return mBlick.active(); }
    const std::shared_ptr<common::Display::EffectMovie>& rechargeGlow() const { return _ear_l_effect; }
    engine::display::DisplayObject* child(const std::string& name) const { return getChildDeeply(name); }

    // The twelve button records, in table order.
    static std::vector<runtime::Value> buttonTable();
    // The records the unlock table keeps, in its order.
    static std::vector<runtime::Value> orderedButtons();

protected:
    void onInitView() override;

private:
    void init1();
    void addEvent();
    void removeEvent();

    void openMailView();
    void openBox();
    void openSC();
    void openLC();
    void openBossAttack();
    void openAirBoss();
    void openGuildBoss();
    void openGuildBattle();
    void openCallHelp();
    void openActiveRewadView();
    void openInvestPlanView();
    void openChengjiuView();
    void openRank();
    void openTitleView();
    void openSmShopView();
    void openZhengRongSelectView();

    std::shared_ptr<controller::MainpageMrg> _mainpageMrg;
    std::vector<runtime::Value> _arr;
    std::shared_ptr<MainBtnList> _list;
    std::shared_ptr<MainMateList> _matelist;
    std::shared_ptr<MainMate1> _mate1;
    std::shared_ptr<MainMate2> _mate2;
    engine::text::TextField* _cost = nullptr;
    common::uiComponents::CustomButton* _box = nullptr;
    common::uiComponents::CustomButton* _smShopBox = nullptr;
    common::uiComponents::CustomButton* _activeRewardBox = nullptr;
    common::uiComponents::CustomButton* _investPlanBox = nullptr;
    common::uiComponents::CustomButton* _doubleBox = nullptr;
    common::uiComponents::CustomButton* _rChargeBox = nullptr;
    common::uiComponents::CustomButton* _bossAttackBtn = nullptr;
    common::uiComponents::CustomButton* _titleBox = nullptr;
    // The title box was asked for (4801) and not yet opened, kept for a layout still loading.
    bool mTitleBoxWanted = false;
    engine::display::DisplayObject* _hasNewInvestReward = nullptr;
    engine::display::DisplayObject* _hasnewChengjiuReward = nullptr;
    engine::display::DisplayObject* _hasnewAchiveReward = nullptr;
    std::shared_ptr<common::Display::EffectMovie> _ear_l_effect;
    common::uiComponents::BitmapEx* _hdIcon = nullptr;
    engine::text::TextField* _hdTxt = nullptr;
    common::uiComponents::Bitmap9Ex* _hdTxtTab = nullptr;
    common::uiComponents::BitmapEx* _hdJT = nullptr;
    common::uiComponents::BitmapEx* _showMoreTips = nullptr;
    std::vector<controller::MainpageHD> _mainPageHDs;
    std::vector<std::string> _hdIconPaths;  // one per activity
    int32_t _hdIndex = 0;
    int32_t _hdShowType = 0;
    bool _hdTuranFlag = false;
    uint32_t timeID = 0;
    int32_t _blick_counter = 0;
    bool _show_flag = false;
    bool _showMoreBlick = false;

    // The small icons' rows: each icon with what moves with it, and the places
    // the layout gives them, in order.
    struct Follower {
        engine::display::DisplayObject* object;
        double dx, dy;
    };
    struct RowIcon {
        engine::display::DisplayObject* icon;
        double inset;  // how far a shorter icon sits below its place's top
        std::vector<Follower> followers;
    };
    void gatherIcons();
    std::vector<RowIcon> mRowIcons;
    std::vector<runtime::Point> mRowPlaces;

    // A level-up while the page shows: its buttons' locks follow once the new
    // level is stored ("userDataUpdate" after "Event_Role_Upgrade").
    void onRoleUpgrade(runtime::Event* event);
    void onUserData(runtime::Event* event);
    bool mLevelRose = false;

    runtime::Subscription mBlick;
    runtime::Subscriptions mActive;  // the listeners of a showing
    runtime::Subscriptions mSubs;    // last: cleared first on destruction
};

}  // namespace Module::mainpage::view
