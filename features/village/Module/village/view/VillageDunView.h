#pragma once
// The village main window's expedition page: a header with the two wood effects
// bought with tools (each with its time left) and the heroes out against the
// most that may be out, then one slot per open mine followed by the locked ones
// the next town hall level opens. A tap on a slot takes its waiting reward
// (5003), opens the crew choice of an open mine, or does nothing on a locked
// one; the collect-all button takes every reward (5003 with 0).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
}
namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events
namespace engine::text {
class TextField;
}
namespace Socket::villageCmd {
class SCMD5000Info;
}

namespace Module::village::view {

class VillageDunList;

class VillageDunView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "village/village_dun.ui";
    static constexpr const char* CLASS_LAYOUT = "village/village_dun_item.ui";
    static constexpr const char* BG = "Assets/singleTexture/contentbg/18.png";
    static constexpr const char* BONUS = "地下城木材增产";
    static constexpr const char* AUTO_COLLECT = "地下城自动收木材";
    static constexpr const char* LEFT = "剩余:";
    static constexpr const char* OUT = "当前可派出#";
    static constexpr const char* OUT_BELOW = "#0x00ff00#人同时探索";
    static constexpr const char* OUT_FULL = "#0xff0000#人同时探索";
    static constexpr double MEMBER_GAP = 3;

    VillageDunView();
    ~VillageDunView() override;
    std::string className() const override { return "VillageDunView"; }

    // The header lines the expedition and tool pages share: the production bonus and
    // the automatic collection with their time left, empty once they have ended.
    static void effectTexts(engine::text::TextField* bonus, engine::text::TextField* bonusLeft,
                            engine::text::TextField* autoCollect, engine::text::TextField* autoLeft);
    // "当前可派出#<out>/<most>" and the ending in green below the most, red at it.
    static void membersText(std::string& into, int32_t out, int32_t most);

    void updateInfo();
    void UpdateList();
    void clickCard(const std::shared_ptr<Socket::villageCmd::SCMD5000Info>& record);
    void takeAll();
    void seeInfo(engine::events::TouchEvent* event);

    // The main window's other calls to its pages; this page has nothing for them.
    void updateEffect() {}
    void updateFrame() {}
    void hideAllEffect() {}

    VillageDunList* list() const { return _list.get(); }
    const std::string& membersShown() const { return mDesShown; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<VillageDunList> _list;
    ::common::uiComponents::BitmapEx* _bg = nullptr;
    engine::text::TextField* _effect1 = nullptr;
    engine::text::TextField* _effectv1 = nullptr;
    engine::text::TextField* _effect2 = nullptr;
    engine::text::TextField* _effectv2 = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _des;
    std::string mBgShown;
    std::string mDesShown;
    std::vector<std::shared_ptr<Socket::villageCmd::SCMD5000Info>> mRows;
    std::vector<std::shared_ptr<Socket::villageCmd::SCMD5000Info>> mRecords;
    runtime::Subscriptions mCalls;
};

}  // namespace Module::village::view
