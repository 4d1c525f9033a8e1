#pragma once
// The advancement card: name, level, career, the fight picture anchored at its
// bottom-right corner, the star frame and the advancement markers (of the
// hero's advancement plus `_exAdvance`, which a preview card sets to 1).
#include <cmath>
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
}

namespace Module::YingLingNew::common {

class YLAMercView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;

    static constexpr const char* LAYOUT = "yingling/yingling_jinjie_mer.ui";
    static constexpr const char* FIGHT_PICTURE = "Assets/ModelPic/Player/Fight/";
    static constexpr const char* COMPOSE_EFFECT = "Assets/Ui/yingling/effect/hc2.atf";

    YLAMercView();
    ~YLAMercView() override;

    void setInfo(Merc vo);
    // The compose effect; the argument is ignored.
    void PlayEffect(const void* = nullptr);

    void dispose() override;
    std::string className() const override { return "YLAMercView"; }

    double centX = NAN;
    double centY = NAN;
    int32_t _exAdvance = 0;

    const Merc& vo() const { return _vo; }
    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* levelText() const { return _lv; }
    ::common::uiComponents::Canvas* upMarker() const { return _tabUp; }
    ::common::uiComponents::Canvas* downMarker() const { return _tabDown; }
    ::common::uiComponents::Canvas* frame() const { return _tab; }
    ::common::uiComponents::BitmapEx* head() const { return _head; }
    const std::shared_ptr<::common::Display::EffectMovie>& effect() const { return _CircleEff; }

protected:
    void onInitView() override;

private:
    void removeEffect();
    void placeHead(const std::string& path);

    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _lv = nullptr;
    ::common::uiComponents::Canvas* _career = nullptr;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    ::common::uiComponents::Canvas* _tab = nullptr;
    ::common::uiComponents::Canvas* _tabUp = nullptr;
    ::common::uiComponents::Canvas* _tabDown = nullptr;
    Merc _vo;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    runtime::Subscriptions mEffectEnd;
    // Guards the picture callback against a card gone before the load ends.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace Module::YingLingNew::common
