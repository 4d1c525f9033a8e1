#pragma once
// The small hero card: whole-body picture, cost, stars or moons, career and
// rank badge of an owned hero or a bare config; a prompt effect while empty
// when asked, and one-shot effects on request. The large card adds name,
// level, stats and experience bar.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace common::Display {
class EffectMovie;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
class MercInitCfgVo;
}  // namespace Module::YingLingNew::Start::model::vo

namespace Module::YingLingNew::common {

class YLSMercView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    using Cfg = std::shared_ptr<Start::model::vo::MercInitCfgVo>;

    static constexpr const char* LAYOUT = "yingling/yingling_mersmall.ui";
    static constexpr const char* WHOLE_PICTURE = "Assets/ModelPic/Player/Whole/";
    static constexpr const char* PROMPT_EFFECT = "Assets/Ui/yingling/effect/yl_select.atf";
    // The line beside the prompt effect, where the layout has one.
    static constexpr const char* PICK_HINT = "_N_label_pick";
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    static constexpr double PROMPT_X = 47;
    static constexpr double PROMPT_Y = 80;
    static constexpr double PROMPT_DURATION = 60;
    static constexpr int32_t STAR_SLOTS = 5;

    YLSMercView(engine::display::DisplayObjectContainer* parent, std::string index);
    ~YLSMercView() override;

    // Shows the hero's config; null keeps the card as it is (only the prompt starts).
    virtual void setInfo(Merc vo);
    // Null empties the config parts.
    void setCfgInfo(Cfg cfg);
    // 1 to 5 stars, 6 to 10 moons in five slots.
    void setStar(int32_t star);
    // Below 1 hides the icon.
    void setCareer(int32_t type);
    void setTips(bool value);
    // The prompt effect; the argument is ignored.
    void PlayEffect(const void* = nullptr);
    void playEffect(const std::string& path, int32_t x, int32_t y, double duration);

    void dispose() override;
    std::string className() const override { return "YLSMercView"; }

    const Merc& vo() const { return _vo; }
    const Cfg& cfg() const { return _cfg; }
    bool hasTip() const { return _hasTip; }
    const std::shared_ptr<::common::Display::EffectMovie>& promptEffect() const { return _CircleEff; }
    const std::shared_ptr<::common::Display::EffectMovie>& oneShotEffect() const { return _CircleEff1; }
    ::common::uiComponents::Canvas* starSlot(int32_t slot) const { return _starArr.at(slot - 1); }
    ::common::uiComponents::Canvas* careerIcon() const { return _career; }
    ::common::uiComponents::Canvas* rankBadge() const { return _jy; }
    ::common::uiComponents::Canvas* headTab() const { return _headTab; }
    ::common::uiComponents::BitmapEx* head() const { return _head; }
    engine::text::TextField* costText() const { return _cost; }

protected:
    // For the large card, which names its own layout.
    YLSMercView(engine::display::DisplayObjectContainer* parent, std::string index, const char* layout);
    void onInitView() override;
    // The large card's name; nothing here.
    virtual void showName(const Start::model::vo::MercInitCfgVo*) {}
    void removePrompt();
    void showPickHint(bool shown);
    void OnCircleEffEnd();
    void OnCircleEffEnd2();

    engine::display::DisplayObjectContainer* _parent;
    std::string _index;
    engine::text::TextField* _cost = nullptr;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    std::shared_ptr<engine::display::Sprite> _head_sprite;
    std::array<::common::uiComponents::Canvas*, STAR_SLOTS> _starArr{};
    ::common::uiComponents::Canvas* _career = nullptr;
    ::common::uiComponents::Canvas* _headTab = nullptr;
    ::common::uiComponents::Canvas* _costTab = nullptr;
    ::common::uiComponents::Canvas* _caTab = nullptr;
    ::common::uiComponents::Canvas* _jy = nullptr;
    Merc _vo;
    Cfg _cfg;
    bool _hasTip = false;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff1;

private:
    runtime::Subscriptions mPromptEnd;
    runtime::Subscriptions mOneShotEnd;
};

}  // namespace Module::YingLingNew::common
