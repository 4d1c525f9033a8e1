#pragma once
// The card of one starting hero: portrait, attack, defence and hit points at
// level 1, and a turning frame while it is the chosen one.
#include <functional>
#include <memory>
#include <optional>
#include <string>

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

    // What the screens show of a hero of the hero tables, by configuration id.
    struct Hero {
        int32_t resId = 0;
        int32_t star = 0;
        std::string name;
        int32_t attValue = 0, defValue = 0, hpValue = 0;
        double attFactor = 0, defFactor = 0, hpFactor = 0;
    };
    // The hero tables come later in the library order: start-up installs the
    // lookup; without it (or for an unknown id) a hero shows no data.
    static inline std::function<std::optional<Hero>(int32_t cfg)> heroOf;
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
