#pragma once
// Partial: the card's own look comes with its own work.
// One card of the level-up fodder list: an owned hero, or an empty record for a free
// place. So far it holds its record and plays the level-up effect.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Display {
class EffectMovie;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLShengJi::view {

class YLCard : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;

    static constexpr const char* LAYOUT = "yingling/yingling_sj_item.ui";
    static constexpr double EFFECT_X = 3;
    static constexpr double EFFECT_Y = 11;
    static constexpr double EFFECT_SECONDS = 0.7;
    static constexpr int32_t EFFECT_FRAME_RATE = 21;

    explicit YLCard(Merc vo);
    ~YLCard() override;

    void setInfo(Merc vo) { _vo = std::move(vo); }
    const Merc& vo() const { return _vo; }
    // The clip plays for EFFECT_SECONDS and then goes away.
    void playEffect(const std::string& path);
    const std::shared_ptr<::common::Display::EffectMovie>& effect() const { return _effect; }

    void dispose() override;
    std::string className() const override { return "YLCard"; }

private:
    void removeEffect();

    Merc _vo;
    std::shared_ptr<::common::Display::EffectMovie> _effect;
    runtime::Subscriptions mEffectEnd;
};

}  // namespace Module::YingLingNew::YLShengJi::view
