#pragma once
// The advancement page (window key 123): the chosen hero's advancement level on
// two cards (now and with the next level's frame), its eight slots, its three
// attributes now and once the level is completed, the requirement line, the
// prices of one and ten rolls, the hero strip and the rules panel. A roll
// (1555) spins every slot that does not show the asked type; when the hero rose
// a level the slots and the card flash and a tip reports the run.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace Socket::yinglingCmd {
class SCMD1557;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}
namespace Module::YingLingNew::common {
class YLAMercView;
}
namespace Module::emblem::wear {
class EmblemMerList;
}

namespace Module::YingLingNew::YLAdvance::View {

class YLAdvanceItem;
class YLAdvanceInfoView;

class YLAdvanceView : public GameBase::Main::view::ContentView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;

    static constexpr int32_t KEY = 123;
    static constexpr const char* LAYOUT = "yingling/yingling_jinjie.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* BG_PICTURE = "Assets/singleTexture/contentbg/24.png";
    static constexpr int32_t SLOTS = 8;
    static constexpr double LINE_GAP = 3, LINE_WIDTH = 641, LINE_LIFT = 5, LINE_CENTRE_WIDTH = 640;
    static constexpr double INFO_X = 50, INFO_Y = 80;
    static constexpr uint32_t DIM_COLOR = 0x77000000;
    static constexpr uint32_t WHITE = 0xFFFFFF, GREEN = 0x00FF00, RED = 0xFF0000, PURPLE = 0xFF00FF;
    static constexpr uint32_t BUTTON_ON = 0xFFFFFF, BUTTON_OFF = 0xAAAAAA;
    // Delays after the last reel stopped when the hero rose (ms).
    static constexpr double RESET_AFTER = 700, TIP_AFTER = 1000;
    static constexpr const char* TOP_TEXT = "已进阶到顶级";
    static constexpr const char* DONE_TEXT = "进阶成功!";
    static constexpr const char* FREE_TEXT = "免费次数:";
    static constexpr const char* COST_TEXT = "消耗:";
    static constexpr const char* DIAMOND_TEXT = "钻石";

    YLAdvanceView();
    ~YLAdvanceView() override;

    // The tip of a finished run that raised the level; without the run's
    // result it says only that the hero advanced.
    static std::string resultText(const Socket::yinglingCmd::SCMD1557* result);

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;
    std::string className() const override { return "YLAdvanceView"; }

    void checkMer();
    void updateMerList();
    void updateMer();
    void updateCost();
    void clickMer(const Merc& merc);
    void run1();
    void run10();
    void showInfo();
    void closeInfo();

    // State, for tests.
    int32_t chosenHero() const;
    bool isTop() const { return _isTop; }
    int32_t reelsSpinning() const { return runcout; }
    YLAdvanceItem* slot(int32_t i) const;
    Module::YingLingNew::common::YLAMercView* card(int32_t i) const;
    ::common::uiComponents::Scale9Button* rollButton(int32_t times) const;
    engine::text::TextField* attributeText(int32_t attribute, bool after) const;
    engine::text::TextField* titleText(int32_t i) const { return i == 1 ? _title1 : _title2; }
    ::common::Consts::ColorTxt* needLine() const { return _txtNeed.get(); }
    ::common::Consts::ColorTxt* costLine(int32_t times) const { return times == 10 ? _txtCost2.get() : _txtCost.get(); }
    Module::emblem::wear::EmblemMerList* heroList() const { return _merList.get(); }
    YLAdvanceInfoView* infoView() const { return _infoView.get(); }
    bool infoShown() const;

protected:
    void onInitView() override;

private:
    void init();
    void run(int32_t times);
    void sendRun(int32_t times);
    void setButtons(bool on);
    void addEvent();
    void removeEvent();
    void addEffEvent();
    void removeEffEvent();
    void playRun();
    void runcounter();
    void finishRun();
    void showRunTip();
    void resetAfterRun();
    void leave();
    void placeAt(const std::shared_ptr<engine::display::DisplayObject>& view, const std::string& place);

    int32_t mode = 24;
    std::array<std::shared_ptr<YLAdvanceItem>, SLOTS + 1> _itemArr{};
    std::shared_ptr<Module::YingLingNew::common::YLAMercView> _mercView1, _mercView2;
    engine::text::TextField *_title1 = nullptr, *_title2 = nullptr;
    engine::text::TextField *_str1 = nullptr, *_int1 = nullptr, *_agi1 = nullptr;
    engine::text::TextField *_str2 = nullptr, *_int2 = nullptr, *_agi2 = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _txtNeed, _txtCost, _txtCost2;
    ::common::uiComponents::Scale9Button *_btnRun = nullptr, *_btnRun10 = nullptr;
    std::shared_ptr<Module::emblem::wear::EmblemMerList> _merList;
    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<YLAdvanceInfoView> _infoView;
    bool _isTop = false;
    int32_t _runMercId = 0;
    int32_t _oldAdvanLv = 0;
    int32_t _cost = 0;
    int32_t runcout = 0;
    runtime::Subscriptions mDataBus;
    runtime::Subscriptions mEffBus;
    // The run's delayed steps and the open spending confirmation: void once the page leaves.
    runtime::Subscriptions mSteps;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLAdvance::View
