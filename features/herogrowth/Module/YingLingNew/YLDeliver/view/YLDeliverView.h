#pragma once
// The growth transfer page (window key 114): the receiving hero picked in the
// upper list, the giving hero in the lower, the options the pair offers as
// ticks, the preview of both heroes, the cost item with the owned count and the
// diamonds for what is missing, the auto-buy switch (off until the player turns
// it on), and the confirm button's checks, confirmations and request.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverRules.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
class CloseEvent;
}  // namespace common::uiComponents
namespace engine::display {
class DisplayObject;
class Sprite;
}  // namespace engine::display
namespace engine::text {
class TextField;
}
namespace Module::emblem::wear {
class EmblemMer;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLDeliver::view {

class YLDeliverList;

class YLDeliverView : public GameBase::Main::view::ContentView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;

    static constexpr int32_t KEY = 114;
    static constexpr const char* LAYOUT = "yingling/yingling_deliver.ui";
    static constexpr const char* CELL_LAYOUT = "emblem/emblem_mer1.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr int32_t MODE_TAKER = 19, MODE_GIVER = 21;
    static constexpr double LIST_X = 130, LIST_TAKER_Y = 35, LIST_GIVER_Y = 165;
    static constexpr double LINE_GAP = 3;
    static constexpr int32_t OPTIONS = 6;
    static constexpr int32_t TEXT_TITLE = 1590, TEXT_GOOD = 1501, TEXT_COST_1 = 216, TEXT_COST_2 = 1591;
    static constexpr int32_t TEXT_SURE = 1592, TEXT_DIAMONDS = 211, TEXT_SENT = 1230, TEXT_NOTHING = 1231;
    static constexpr int32_t TEXT_AOYI = 1232, TEXT_LEAD = 1233, TEXT_TALENT = 1234;
    static constexpr int32_t TEXT_AFTER = 1238, TEXT_STAR = 1239, TEXT_LEVEL = 1240;
    static constexpr int32_t TEXT_SHORT = 757, TEXT_NO_DIAMONDS = 244;
    static constexpr int32_t TEXT_TEAM_FULL = 1257, TEXT_EXP_LOST = 1258, TEXT_ALERT_YES = 723;
    static constexpr const char* TEXT_NORMAL = "等级,突破,星级";
    static constexpr const char* TEXT_ADVANCE = "进阶等级";
    static constexpr const char* TEXT_VOCATION = "职业觉醒";
    static constexpr const char* TEXT_NO_TICK = "请先选择传递项目后再确认传递";
    static constexpr int32_t ALERT_WIDTH = 370, ALERT_HEIGHT = 200;
    static constexpr double TIP_AFTER = 800;
    // System values: diamonds per missing cost item; the careers whose awakening moves.
    static constexpr int32_t SYS_DIAMONDS = 109, SYS_CAREERS = 188;
    static constexpr uint32_t WHITE = 0xFFFFFF, GREEN = 0x00FF00, RED = 0xFF0000;

    YLDeliverView();
    ~YLDeliverView() override;

    void updateAll();
    void updateList();
    void updateListInfo();
    void updateInfo();
    void clickMer1(const Merc& merc);
    void clickMer2(const Merc& merc);
    void touchSelect(int32_t option);
    void touchCost();
    void touchBtn();

    void onActive() override;
    void onDeactive() override;
    void OnPutIntoPool() override;
    void dispose() override;
    std::string className() const override { return "YLDeliverView"; }

    // State, for tests and tours.
    bool offered(int32_t option) const;
    bool ticked(int32_t option) const;
    std::string optionText(int32_t option) const;
    bool autoBuy() const;
    const DeliverPlan& plan() const { return _plan; }
    bool requestOut() const { return mRequestOut; }
    // Transfers whose heroes' change has come in while the page was open.
    int32_t transferred() const { return mTransferred; }
    // Sent-tips shown (800 ms after each request).
    int32_t tipsShown() const { return mTipsShown; }
    const std::vector<int32_t>& hasOpenCareer();
    engine::text::TextField* hintText() const { return _des3; }
    engine::text::TextField* itemName() const { return _itemName; }
    engine::text::TextField* itemNum() const { return _itemNum; }
    engine::text::TextField* autoBuyCost() const { return _autoBuyCost; }
    engine::display::DisplayObject* sureButton() const { return _btnSure; }
    engine::display::DisplayObject* costTouch() const;
    engine::display::DisplayObject* option(int32_t i) const;
    YLDeliverList* takerList() const { return _mercList1.get(); }
    YLDeliverList* giverList() const { return _mercList2.get(); }
    // The two preview lines' texts, segment by segment.
    std::string preview(int32_t line) const;

protected:
    void onInitView() override;

private:
    struct Option {
        engine::display::Sprite* sprite = nullptr;
        engine::text::TextField* name = nullptr;
        ::common::uiComponents::Canvas* choose = nullptr;
    };
    void init();
    void addEvent();
    void removeEvent();
    void leave();
    void setTxt(int32_t option, const std::string& text, uint32_t color);
    int32_t isGou(int32_t option) const;
    void resetGou(int32_t option);
    void resetAllGous();
    void levelFunc1(::common::uiComponents::CloseEvent* answer);
    void levelFunc(::common::uiComponents::CloseEvent* answer);
    void showTips();
    void showPreview(const DeliverHero& h1, const DeliverHero& h2);
    void showCost();
    std::shared_ptr<Module::emblem::wear::EmblemMer> cellOf(YLDeliverList& list, const Merc& merc) const;

    std::shared_ptr<YLDeliverList> _mercList1, _mercList2;
    std::vector<Merc> _arr1, _arr2;
    std::shared_ptr<::common::Consts::ColorTxt> _des1, _des2;
    // The preview lines as plain text (the lines keep only what did not wrap).
    std::array<std::string, 3> mPreview;
    engine::text::TextField* _des3 = nullptr;
    engine::text::TextField* _itemName = nullptr;
    engine::text::TextField* _itemNum = nullptr;
    ::common::uiComponents::BitmapEx* _itemPic = nullptr;
    engine::text::TextField* _autoBuyCost = nullptr;
    engine::text::TextField* _costTouch = nullptr;
    ::common::uiComponents::Canvas* _autoBuyGou = nullptr;
    engine::display::DisplayObject* _btnSure = nullptr;
    std::array<Option, OPTIONS + 1> _select{};
    std::weak_ptr<Module::emblem::wear::EmblemMer> _item1, _item2;
    Merc _oldVo1, _oldVo2;
    DeliverPlan _plan;
    std::optional<std::vector<int32_t>> _hasOpenCareer;
    // A transfer is out: the button does nothing until the heroes change or the page leaves.
    bool mRequestOut = false;
    int32_t mTransferred = 0;
    int32_t mTipsShown = 0;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mSteps;
    runtime::Subscriptions mAlerts;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLDeliver::view
