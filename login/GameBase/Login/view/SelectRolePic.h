#pragma once
// The card of one starting hero: portrait, attack, defence and hit points at
// level 1, and a turning frame while it is the chosen one.
#include <memory>
#include <optional>
#include <string>

#include "login/GameBase/Login/view/SelectRolePicAsks.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Display {
class EffectMovie;
}

namespace GameBase::Login::model {
class SelectRoleCfg;
}

namespace GameBase::Login::view {

class SelectRolePic : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "login/login_select_pic.ui";
    static constexpr const char* PORTRAIT_FOLDER = "Assets/GoodsIcon/login/";
    static constexpr const char* FRAME_EFFECT = "Assets/Ui/login/effect/frame.atf";
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    static constexpr double EFFECT_DURATION = 88;
    static constexpr double EFFECT_X = 40;
    static constexpr double EFFECT_Y = 44;

    using Hero = StartingHero;
    // The hero tables come later in the library order (SelectRolePicAsks);
    // without an answer (or for an unknown id) a hero shows no data.
    static std::optional<Hero> hero(int32_t cfg);

    explicit SelectRolePic(std::shared_ptr<model::SelectRoleCfg> row);
    ~SelectRolePic() override;

    void setInfo(std::shared_ptr<model::SelectRoleCfg> row);
    const std::shared_ptr<model::SelectRoleCfg>& vo() const { return _vo; }
    void playEffect();
    void OnCircleEffEnd();
    bool effectPlaying() const { return _CircleEff1 != nullptr; }
    void dispose() override;

    // The level-1 value of a stat.
    static int32_t levelOne(int32_t value, double factor);

    std::string className() const override { return "SelectRolePic"; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<model::SelectRoleCfg> _vo;
    std::shared_ptr<common::Display::EffectMovie> _CircleEff1;
    runtime::Subscription mEffectEnd;
};

}  // namespace GameBase::Login::view
