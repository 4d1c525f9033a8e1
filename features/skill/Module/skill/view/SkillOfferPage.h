#pragma once
// The ultimate and leader skill pages share one layout and one behaviour: the
// picked hero on a card with its current skill, the skill on offer, the refresh
// cost, refresh and learn. `SkillOfferKind` holds every value in which they differ.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class Canvas;
class CloseEvent;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::common {
class YLMercView;
}
namespace Socket::yinglingCmd {
class SCMD1501Info;
class SCMD1530;
}  // namespace Socket::yinglingCmd

namespace Module::skill::view {

// A skill row as the pages show it.
struct OfferSkill {
    std::string name;
    std::string des;
    int32_t quality = 0;
};

struct SkillOfferKind {
    int32_t key;
    int32_t purpose;
    bool leader;
    int32_t priceSysValue;
    int32_t refreshLabel, learnLabel;
    int32_t freeBefore, freeAfter;
    int32_t paidAfter;
    int32_t shortDiamonds;
    int32_t refreshAsk, refreshOk, refreshCancel;
    int32_t noHero, heroNotFound, noOffer;
    int32_t learnAsk, learnOk, learnCancel;
    uint32_t disabledColor;

    static const SkillOfferKind AOYI;
    static const SkillOfferKind LEAD;

    // Free refreshes left and the offered skill of the state.
    int32_t freeTimes(const Socket::yinglingCmd::SCMD1530& state) const;
    int32_t offeredId(const Socket::yinglingCmd::SCMD1530& state) const;
    // The hero's current skill of this kind.
    int32_t currentId(const Socket::yinglingCmd::SCMD1501Info& stats) const;
    // The skill's row, or none when the table lacks it.
    std::unique_ptr<OfferSkill> row(int32_t skillId) const;
    void refresh(int32_t sure) const;
    void learn(int64_t mercId) const;
};

class SkillOfferPage : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "skill/skill_aoyi.ui";
    static constexpr double CARD_X = 42, CARD_Y = 40;
    static constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;
    static constexpr uint32_t BUTTON_COLOR = 0xFFFFFF;

    explicit SkillOfferPage(const SkillOfferKind& kind);
    ~SkillOfferPage() override;

    void dataBuilder();
    void updateMer();
    void updateInfo();
    void touchbtn1();
    void touchbtn2();
    // Close handlers of the confirmations; null goes on.
    void dorefresh(::common::uiComponents::CloseEvent* event);
    void levelFunc(::common::uiComponents::CloseEvent* event);
    void onTouchHead();

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;
    void dispose() override;

    const SkillOfferKind& kind() const { return mKind; }
    Module::YingLingNew::common::YLMercView* mercView() const { return _mercView.get(); }
    ::common::uiComponents::Scale9Button* refreshButton() const { return _btn1; }
    ::common::uiComponents::Scale9Button* learnButton() const { return _btn2; }

protected:
    void onInitView() override;
    // Layout work of one kind only, after the common set-up.
    virtual void afterInitView() {}
    // Starts the layout; the kinds call it once constructed, as a cached layout builds at once.
    void init() { setUiRPath(LAYOUT); }

private:
    void disableRefresh();
    // The picked hero under the page's purpose; 0 when none.
    int64_t pickedHero() const;

    const SkillOfferKind& mKind;
    std::shared_ptr<Module::YingLingNew::common::YLMercView> _mercView;
    engine::text::TextField *_skillName1 = nullptr, *_skillDes1 = nullptr;
    engine::text::TextField *_skillName2 = nullptr, *_skillDes2 = nullptr;
    engine::text::TextField* _cost = nullptr;
    ::common::uiComponents::Canvas* _diamond = nullptr;
    ::common::uiComponents::Scale9Button *_btn1 = nullptr, *_btn2 = nullptr;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mTouches;
    // Answers of confirmations still open; void once the page leaves.
    runtime::Subscriptions mAlerts;
};

}  // namespace Module::skill::view
