#pragma once
// The update screen's view on the native display list (the display engine does
// not run yet): a background picture, a skin with named text slots and a
// progress bar, and a version label. The pictures are drawn here rather than
// shipped, and the bar is cut to its revealed length instead of masked.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/display/NativeDisplay.h"

namespace runtime {
class Bitmap;
class BitmapData;
class TextField;
}  // namespace runtime

namespace GameBase::StartGame {

class UpdateLoadingUI : public runtime::Sprite {
public:
    static constexpr int32_t ORIGINAL_WIDTH = 640;
    static constexpr int32_t ORIGINAL_HEIGHT = 960;
    static constexpr int32_t BAND_HEIGHT = 88;

    UpdateLoadingUI();
    std::string className() const override { return "UpdateLoadingUI"; }

    // The skin's text slot of that name, or null.
    runtime::TextField* T(const std::string& name) const;
    void SetProgress(double fraction);
    // Width the bar shows (the mask's width).
    double maskWidth() const { return mMaskWidth; }
    int32_t barOrigLen() const { return _BarOrigLen; }

    // The pictures: the background of design size and the band for tall screens.
    static std::shared_ptr<runtime::BitmapData> BGClass();
    static std::shared_ptr<runtime::BitmapData> BGBarClass();

    std::shared_ptr<runtime::Bitmap> _Bg;
    std::shared_ptr<runtime::Sprite> _Skin;
    std::shared_ptr<runtime::TextField> versionTxt;

private:
    void InitUI();
    void showVersion();

    std::shared_ptr<runtime::Bitmap> mBar;
    int32_t _BarOrigLen = 0;
    double mMaskWidth = 0;
};

}  // namespace GameBase::StartGame
