#pragma once
// One card of the level-up and breakthrough fodder lists: an owned hero (head,
// name in its star colour, level, stars) or an empty record for a free place
// (only the add sign). Plays the consumed effect.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLShengJi::view {

class YLCard : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;

    static constexpr const char* LAYOUT = "yingling/yingling_sj_item.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t STARS = 5;
    static constexpr double EFFECT_X = 3;
    static constexpr double EFFECT_Y = 11;
    static constexpr double EFFECT_SECONDS = 0.7;
    static constexpr int32_t EFFECT_FRAME_RATE = 21;

    explicit YLCard(Merc vo);
    ~YLCard() override;

    // Shows the record once the layout is built; before, only keeps it.
    void setInfo(Merc vo);
    void setStar(int32_t n);
    const Merc& vo() const { return _vo; }
    // Replaces a clip still playing; an empty card plays nothing. The clip
    // plays for EFFECT_SECONDS and then goes away.
    void playEffect(const std::string& path);
    const std::shared_ptr<::common::Display::EffectMovie>& effect() const { return _effect; }

    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* levelText() const { return _lv; }
    engine::display::DisplayObject* addSign() const { return _add; }
    ::common::uiComponents::BitmapEx* head() const { return _head; }
    ::common::uiComponents::Canvas* frame() const { return _tab; }
    bool starShown(int32_t i) const;

    void dispose() override;
    std::string className() const override { return "YLCard"; }

protected:
    void onInitView() override;

private:
    void removeEffect();
    void showEmpty();

    Merc _vo;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _lv = nullptr;
    ::common::uiComponents::Canvas* _tab = nullptr;
    engine::display::DisplayObject* _add = nullptr;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    std::array<::common::uiComponents::Canvas*, STARS + 1> starArr{};
    std::shared_ptr<::common::Display::EffectMovie> _effect;
    runtime::Subscriptions mEffectEnd;
};

}  // namespace Module::YingLingNew::YLShengJi::view
