#pragma once
// One daily mission: its text, points and progress (or the completion tick);
// a tap opens the window where the mission is done, or for the rating
// mission asks for the rating state.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class Canvas;
}
namespace engine::text {
class TextField;
}
namespace Module::activeReward::vo {
struct ActiveRewardContentCfg;
}

namespace Module::activeReward::view {

class ActiveRewardItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Mission = std::shared_ptr<vo::ActiveRewardContentCfg>;
    static constexpr const char* LAYOUT = "activeReward/item.ui";
    // The rating link outside the rating channel, and below the rating level.
    static constexpr int32_t TEXT_NO_RATING = 508;
    static constexpr int32_t TEXT_LEVEL_BEFORE = 1266;
    static constexpr int32_t TEXT_LEVEL_AFTER = 1267;

    explicit ActiveRewardItem(Mission vo);
    ~ActiveRewardItem() override;
    std::string className() const override { return "ActiveRewardItem"; }

    void setInfo(Mission vo);
    // What a finished tap on the row does.
    void bTouchHandler();
    // The rate-the-game link.
    static void rateLink();
    const Mission& vo() const { return _vo; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    Mission _vo;
    engine::text::TextField* _progressTf = nullptr;
    common::uiComponents::Canvas* _gouBg = nullptr;
    std::shared_ptr<common::Consts::ColorTxt> _colorContenTf;
    runtime::Subscription mTouch;
};

}  // namespace Module::activeReward::view
