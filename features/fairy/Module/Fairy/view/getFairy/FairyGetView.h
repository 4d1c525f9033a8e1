#pragma once
// The fairy draw page (window key 107): the player's fairy points, the gold and
// diamond modes with the cost of one draw at the current draw position, the
// position marker, the strip of the twelve latest results and the single and
// twelve-draw buttons. Results are played into the strip one every 100 ms, each
// with a landing flash on the position it reached; the marker settles once the
// last one has landed. The badge shows while double draws (activity 59) run.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class CloseEvent;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}
namespace Module::Item::Record {
class ItemCfg;
}
namespace Module::Fairy::controller {
class FairyCtrl;
}

namespace Module::Fairy::view {
class FairyCfgItem;
}

namespace Module::Fairy::view::getFairy {

class FairyGetView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "fairy/fairy_get.ui";
    static constexpr int32_t ACTIVITY_DOUBLE_FAIRY = 59;
    static constexpr int32_t BACKGROUND = 9;
    static constexpr int32_t CELLS = 12;
    static constexpr int32_t MODE_GOLD = 1, MODE_DIAMOND = 2;
    // The system value of the most fairies a player may hold.
    static constexpr int32_t SYS_FAIRY_CAP = 117;
    static constexpr const char* CAP_TIP = "精灵数量达上限, 请先去融合";
    static constexpr double STEP_MS = 100;
    static constexpr const char* MARKER_EFFECT = "Assets/Ui/fairy/effect/xz.atf";
    static constexpr const char* FLASH_EFFECT = "Assets/Ui/fairy/effect/dj.atf";
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    static constexpr double MARKER_SECONDS = 60, FLASH_SECONDS = 0.5;
    // Draw position p stands at x = X + (p - 1) * STEP.
    static constexpr double POS_STEP = 117;
    static constexpr double MARKER_X = 30, MARKER_Y = 273, FLASH_X = 10, FLASH_Y = 210;
    static constexpr uint32_t BUSY_COLOR = 0xAAAAAA, IDLE_COLOR = 0xFFFFFF;
    static constexpr int32_t TEXT_POINTS = 1524, TEXT_ONE = 1527, TEXT_TWELVE = 1528, TEXT_GOLD = 1529,
                             TEXT_DIAMOND = 1530;
    static constexpr int32_t TEXT_NO_GOLD = 763, TEXT_NO_DIAMOND = 244, TEXT_ASK_ALCHEMY = 1202, TEXT_TO_ALCHEMY = 1203;
    static constexpr int32_t ALERT_WIDTH = 370, ALERT_HEIGHT = 200;
    // The alchemy content page, where diamonds buy gold.
    static constexpr int32_t CONTENT_ALCHEMY = 49;

    FairyGetView();
    ~FairyGetView() override;
    std::string className() const override { return "FairyGetView"; }

    void setMode(int32_t mode);
    void setRunning(bool running);
    void updateCost(int32_t pos);
    void updatePoint();
    void run1();
    void runAll();
    void touchGold() { setMode(MODE_GOLD); }
    void touchDiamond() { setMode(MODE_DIAMOND); }
    void touchItem(int32_t index);
    void back106(::common::uiComponents::CloseEvent* event);
    void addItem();
    void doAddItem();
    void setEndPos();
    void onActivityChange(const runtime::Value& payload);
    void PlayEffect(int32_t pos);
    void PlayEffect2(int32_t pos);
    void OnCircleEffEnd();
    void OnCircleEffEnd2();

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    int32_t type() const { return _type; }
    bool isEnough() const { return _isEnough; }
    bool isRunning() const { return _isRunning; }
    bool playingFlash() const { return _playingEff2; }
    FairyCfgItem* cell(int32_t k) const;
    const std::vector<std::shared_ptr<Item::Record::ItemCfg>>& shown() const { return _voArr; }
    engine::text::TextField* pointText() const { return _point; }
    engine::text::TextField* costText() const { return _costTxt; }
    ::common::uiComponents::Scale9Button* oneButton() const { return _btn1; }
    ::common::uiComponents::Scale9Button* twelveButton() const { return _btn2; }
    engine::display::DisplayObject* doubleBadge() const { return _doubleFairyBm; }
    const std::shared_ptr<::common::Display::EffectMovie>& marker() const { return _CircleEff; }
    const std::shared_ptr<::common::Display::EffectMovie>& flash() const { return _CircleEff2; }
    // The fairies held reach the cap a draw asks for.
    bool capReached() const;

protected:
    void onInitView() override;

private:
    void init1();
    void emptyLists();
    void blick(int32_t k);
    void blickPos(int32_t pos);
    void updateItems();
    void showDoubleBadge();
    void addEvents();
    void removeEvents();
    void stopPlayback();
    std::shared_ptr<::common::Display::EffectMovie> makeEffect(const char* path, double seconds, double x, double y);

    std::array<std::shared_ptr<FairyCfgItem>, CELLS + 1> _itemArr{};
    std::vector<std::shared_ptr<Item::Record::ItemCfg>> _voArr;
    // The model's own result list: the playback takes each result off its front.
    manager::FairyMgr::Results* _addVoArr = nullptr;
    int32_t _type = MODE_GOLD;
    bool _isEnough = true;
    bool _isRunning = false;
    bool _playingEff2 = false;
    bool _isShowPreView = false;
    std::shared_ptr<manager::FairyMgr> _mgr;
    std::shared_ptr<controller::FairyCtrl> _ctrl;
    engine::text::TextField* _point = nullptr;
    engine::text::TextField* _costTxt = nullptr;
    engine::display::DisplayObject* _goldGou = nullptr;
    engine::display::DisplayObject* _diamondGou = nullptr;
    engine::display::DisplayObject* _goldPic = nullptr;
    engine::display::DisplayObject* _diamondPis = nullptr;
    ::common::uiComponents::Scale9Button* _btn1 = nullptr;
    ::common::uiComponents::Scale9Button* _btn2 = nullptr;
    engine::display::DisplayObject* _doubleFairyBm = nullptr;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff2;
    uint32_t mStepTimer = 0;
    runtime::Subscriptions mSteps;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mTouches;
    runtime::Subscriptions mMarkerEnd;
    runtime::Subscriptions mFlashEnd;
};

}  // namespace Module::Fairy::view::getFairy
