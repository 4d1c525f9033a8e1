#pragma once
// One cell showing an item definition: the draw screen's result cells and the
// points-exchange rows' item. A fairy shows its name and "Lv.1"; the check
// mark is the newest draw's highlight; `fly` plays the effect that marks a
// newly drawn fairy on the tips layer.
#include <cstdint>
#include <memory>
#include <string>

#include "features/fairy/Module/Fairy/view/FairyItemParts.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Display {
class EffectMovie;
}
namespace Module::Item::Record {
class ItemCfg;
}

namespace Module::Fairy::view {

class FairyCfgItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Cfg = std::shared_ptr<Module::Item::Record::ItemCfg>;
    static constexpr const char* LAYOUT = FairyItemParts::LAYOUT;
    static constexpr const char* FLY_EFFECT = "Assets/Ui/fairy/effect/jlq.atf";
    static constexpr int32_t FLY_FRAME_RATE = 21;
    static constexpr double FLY_SECONDS = 5;
    // The effect stands this far left of the cell and this far above its offset line.
    static constexpr double FLY_DX = 45, FLY_DY = 30;

    explicit FairyCfgItem(Cfg vo = nullptr);
    ~FairyCfgItem() override;
    std::string className() const override { return "FairyCfgItem"; }

    void setInfo(Cfg vo);
    void setBlick(bool on);
    void fly();
    void PlayEffect();
    void startFly();
    void OnCircleEffEnd();
    void dispose() override;

    const Cfg& vo() const { return _vo; }
    const FairyItemParts& parts() const { return mParts; }
    const std::shared_ptr<::common::Display::EffectMovie>& effect() const { return _CircleEff; }
    int32_t currentFlame() const { return _currentFlame; }

    bool _IsBlick = false;

protected:
    void onInitView() override;

private:
    Cfg _vo;
    FairyItemParts mParts;
    int32_t _currentFlame = 0;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    runtime::Subscription mFrames;
    runtime::Subscriptions mEffectEnd;
};

}  // namespace Module::Fairy::view
