#pragma once
// The guide's dialog: the guide character's portrait and name and one line of
// guide text, shown on the guide layer with a half-second fade. An invisible
// full-stage background keeps taps from the interface below while a "screen"
// step waits.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}
namespace common::Consts {
class ColorTxt;
}

namespace GameBase::NewerGuide::view {

class GuideDialogView : public WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "newerGuide/Story_Scene.ui";
    static constexpr const char* PORTRAIT_PATH = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t TEXT_HINT = 316;
    // The guide character: "[portrait id, name]".
    static constexpr int32_t SYS_CHARACTER = 140;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double TEXT_GAP = 3;

    GuideDialogView();
    ~GuideDialogView() override;
    std::string className() const override { return "GuideDialogView"; }

    void SetDialogTxt(const std::string& text);
    void Show(bool value);
    void ShowBg(bool value);
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _Bg; }
    const std::string& dialogTxt() const { return _DialogTxt; }

protected:
    void onInitView() override;

private:
    void showText();

    std::shared_ptr<engine::display::Image> _Bg;
    std::shared_ptr<::common::Consts::ColorTxt> mText;
    std::string _DialogTxt;
    bool mHasText = false;
    runtime::Subscriptions mFade;
};

}  // namespace GameBase::NewerGuide::view
