#pragma once
// One connector between two neighbouring positions of the village grid: an
// animation that loops while the two buildings form a combo in force. Type 1
// joins a row pair, type 2 a column pair.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Display {
class EffectMovie;
}
namespace engine::display {
class Sprite;
}

namespace Module::village::view {

class VillageBuildingEffect : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr int32_t ROW = 1, COLUMN = 2;
    static constexpr const char* ROW_EFFECT = "Assets/Ui/village/effect/hengdian.atf";
    static constexpr const char* COLUMN_EFFECT = "Assets/Ui/village/effect/shudian.atf";

    explicit VillageBuildingEffect(int32_t type);
    ~VillageBuildingEffect() override;
    std::string className() const override { return "VillageBuildingEffect"; }

    void PlayEffect();
    void OnCircleEffEnd();

    int32_t type() const { return _type; }
    bool playing() const { return _CircleEff != nullptr; }
    bool settled() const;

private:
    std::shared_ptr<engine::display::Sprite> _skin;
    int32_t _type = ROW;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    // The ended loop, hidden, shown again by the next play.
    std::shared_ptr<::common::Display::EffectMovie> mSpareEff;
    runtime::Subscriptions mEffect;
};

}  // namespace Module::village::view
