#pragma once
// The cave's grid screen (window 363, over the main view): 30 block cells, the
// status line (floor, hearts, keys, gold), five hero cards with their
// hit-point bars, the anger bar and its glow, the carried tools, weapons and
// buffs, and the item tip panel. It asks before a key is used, floats the
// server's move notices over the chosen block, and after a cave battle asks
// for the revive price when every hero has fallen.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class DisplayObjectContainer;
class Image;
}  // namespace engine::display
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class CloseEvent;
}
namespace GameBase::MinorFight::model {
class BattleCondition;
}

namespace Module::cave::view {

class CaveItem;

class CaveView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "cave/cave_main.ui";
    static constexpr const char* BACKGROUND = "Assets/singleTexture/contentbg/24.png";
    static constexpr const char* PORTRAIT_DIR = "Assets/ModelPic/Player/Fight/";
    static constexpr const char* PICK = "拾起";
    static constexpr const char* DROP = "丢弃";
    static constexpr const char* CONFIRM = "确认";
    static constexpr const char* KEY_QUESTION = "是否消耗钥匙开启神秘宝箱？";
    static constexpr const char* OK_LABEL = "确定";
    static constexpr const char* CANCEL_LABEL = "取消";
    static constexpr const char* LEVEL_PREFIX = "Lv.";
    static constexpr const char* NAME_FONT = "QV_Font";
    static constexpr int32_t TEXT_HUNDRED_MILLION = 995;
    static constexpr int32_t TEXT_TEN_THOUSAND = 996;
    static constexpr int32_t TEXT_ASSIST = 946;
    static constexpr int32_t TEXT_MAIN_ROLE = 947;
    static constexpr int32_t SYS_KEY_ITEM = 187;
    static constexpr int32_t CELLS = 30, HEROES = 5, TOOLS = 8, WEAPONS = 2, BUFFS = 4;
    static constexpr int32_t KEY_ALERT_WIDTH = 400, KEY_ALERT_HEIGHT = 250;
    static constexpr uint32_t BACKDROP = 0xFF000000;
    static constexpr uint32_t TIPS_DIM = 0x77000000;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t MOVE_COLOR = 0xFFFF00;
    static constexpr double ANGER_PULSE = 0.2;
    static constexpr double ANGER_DIM_ALPHA = 0.5;
    static constexpr double HP_TWEEN = 0.5;
    static constexpr double GREY_CACHE_MS = 2000;

    CaveView();
    ~CaveView() override;
    std::string className() const override { return "CaveView"; }
    void dispose() override;

    void setIsPop(bool value) override;
    // The gold of the status line: whole hundred millions or ten thousands with their word.
    static std::string goldText(int64_t gold);

    void updateInfo();
    void updateList();
    void finishBattle();
    void showTips();
    void showKeyTips();
    void showMoveTips();
    void setShowTips(bool value);
    void updateMercItem(const std::shared_ptr<GameBase::MinorFight::model::BattleCondition>& cond,
                        engine::display::DisplayObjectContainer* card, bool animate);
    void updateAnger(double value, double max);
    bool isShowAngerBar() const { return true; }

    void clickTool(int32_t slot);
    void clickWeapon(int32_t slot);
    void pick();
    void closeTips();
    void close();
    void showPlayTips();

    // Tests and pictures.
    bool built() const { return _skin != nullptr && mBuilt; }
    CaveItem* cell(int32_t id) const;
    engine::display::DisplayObjectContainer* card(int32_t n) const;
    DisplayObject* element(const std::string& name) const { return getChildDeeply(name); }
    bool tipsShown() const;
    double angerOriginWidth() const { return _angerOriginWidth; }
    double bloodOriginWidth() const { return _bloodOriginWidth; }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();
    void keyClosed(::common::uiComponents::CloseEvent* event);
    void angerDark();
    void angerLight();
    void setLabel(const std::string& name, const std::string& text);

    std::array<std::shared_ptr<CaveItem>, CELLS + 1> _items{};
    std::array<engine::display::DisplayObjectContainer*, HEROES + 1> _mercItemArr{};
    std::array<DisplayObject*, TOOLS + 1> _toolArr{};
    std::array<engine::text::TextField*, BUFFS + 1> _buffArr{};
    std::array<engine::display::DisplayObjectContainer*, WEAPONS + 1> _weaponArr{};
    engine::text::TextField* _level = nullptr;
    engine::text::TextField* _live = nullptr;
    engine::text::TextField* _key = nullptr;
    engine::text::TextField* _gold = nullptr;
    DisplayObject* _tipsTab = nullptr;
    engine::text::TextField* _tipsTitle = nullptr;
    engine::text::TextField* _tipsDes = nullptr;
    DisplayObject* _tipsBtn = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<engine::display::Image> _tipsBg;
    double _bloodOriginWidth = 0;
    double _angerOriginWidth = 0;
    runtime::Point _headIconPoint;
    bool mBuilt = false;
    std::vector<std::string> mShownPaths;
    runtime::Subscriptions mTouches;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mAlerts;
    runtime::Subscriptions mTweens;
    runtime::Subscriptions mTimers;
};

}  // namespace Module::cave::view
