#pragma once
// The summon result page (opened by the result area's tab 303, pooled as 305):
// the screen darkens, the circle effect plays, and once the fade-in has ended
// the cards show, best first. A new result while the page is shown redraws it
// and plays the reveal again. Summon-again repeats the last paid kind (hidden
// after a free summon); a card opens its hero's details.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Display {
class EffectMovie;
}
namespace engine::animation {
class Tween;
}
namespace engine::display {
class Image;
}
namespace Socket::yinglingCmd {
class SCMD1514;
class SCMD1514Info;
}  // namespace Socket::yinglingCmd

namespace Module::YingLingNew::ZhaoHuan::view {

class YLZhaoHuanResultList;

class ZhaoHuanResultView : public GameBase::Main::view::ContentView {
public:
    using Entry = std::shared_ptr<Socket::yinglingCmd::SCMD1514Info>;
    static constexpr int32_t KEY = 305;
    static constexpr const char* LAYOUT = "yingling/zhaohuan/call_result.ui";
    static constexpr const char* CIRCLE = "Assets/Ui/yingling/effect/zh_circle.atf";
    static constexpr int32_t TEXT_AGAIN = 1414;
    static constexpr int32_t TEXT_ROSTER_FULL = 31;
    static constexpr uint32_t OVERLAY_COLOUR = 0xD9000000;
    static constexpr double FADE_IN = 0.6;
    static constexpr double FADE_OUT = 0.8;
    static constexpr int32_t CIRCLE_FPS = 18;
    // Far above any real draw: what a result may expand into.
    static constexpr size_t MAX_CARDS = 1000;

    ZhaoHuanResultView();
    ~ZhaoHuanResultView() override;
    std::string className() const override { return "ZhaoHuanResultView"; }

    void OnUpdateData();
    void HandleSCMD(const std::shared_ptr<Socket::yinglingCmd::SCMD1514>& result);
    // The cards of a result, `c_num` of each entry, best first; entries
    // without a definition are left out and the whole is capped.
    static std::vector<Entry> cardsOf(const Socket::yinglingCmd::SCMD1514& result);
    void PlayEffect();
    void ShowWindow();
    void _N_Button_zzyc_1TouchHandler();
    void onSelect(const Entry& entry);

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    YLZhaoHuanResultList* list() const { return _ListView.get(); }
    const std::vector<Entry>& cards() const { return mCards; }
    engine::display::Image* overlay() const { return _img.get(); }
    ::common::Display::EffectMovie* circle() const { return _CircleEff.get(); }
    bool againShown() const;

protected:
    void onInitView() override;

private:
    void onFadeInEnd();
    void onFadeOutEnd();
    void OnCircleEffEnd();
    void stopReveal();
    // Made once and reset for each reveal, so a reveal's frames allocate nothing.
    void makeFades();
    // A new circle effect, or the finished one played again.
    void startCircle();
    void dropCircles();

    std::shared_ptr<YLZhaoHuanResultList> _ListView;
    std::shared_ptr<Socket::yinglingCmd::SCMD1514> _scmd;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<engine::animation::Tween> tween;
    std::shared_ptr<engine::animation::Tween> tween2;
    // The fades `tween` and `tween2` point to while they run.
    std::shared_ptr<engine::animation::Tween> mFadeIn, mFadeOut;
    std::shared_ptr<const runtime::Function> mFadeInDone, mFadeOutDone;
    // The circle effect of the last reveal once it has played, its atlas held
    // until the page goes to the pool.
    std::shared_ptr<::common::Display::EffectMovie> mPlayedCircle;
    runtime::Subscription mPlayedCircleDone;
    std::vector<Entry> mCards;
    runtime::Subscription mResult, mSelect, mAgain, mCircleDone;
    runtime::Subscriptions mFades;
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
