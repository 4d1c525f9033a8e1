#pragma once
// A nine-slice frame on the newcomer guide's layer that loads its own picture
// through the asset store and, once it is there, fades in and out without end.
#include <memory>
#include <string>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/Bitmap9Ex.h"

namespace common::uiComponents {

class Bitmap9ExEffect : public Bitmap9Ex {
    struct Key {};

public:
    // The guide's highlight frame.
    static constexpr const char* HIGHLIGHT_PATH = "Assets/Ui/newerGuide/highlight.png";
    static constexpr double HIGHLIGHT_INTERVAL = 0.5;
    static constexpr double SIZE = 100;

    // Sized 100 x 100 over the grid, added to the guide layer (when the layers
    // exist), its picture queued and the queue started.
    static std::shared_ptr<Bitmap9ExEffect> create(const std::string& path, double interval,
                                                   const runtime::Rectangle& grid);
    Bitmap9ExEffect(Key, const std::string& path, double interval, const runtime::Rectangle& grid);
    ~Bitmap9ExEffect() override;

    // Ends the blink, gives the picture back to the store and disposes the frame.
    void dispose() override;

    // At a ratio of 1: shows the loaded picture from alpha 0 and starts blinking.
    virtual void ResLoaded(double ratio);
    // One fade of the interval towards the other end; the next follows while playing.
    virtual void PlayEffect();

    bool isPlaying() const { return _IsPlaying; }

    std::string className() const override { return "Bitmap9ExEffect"; }

private:
    std::string _TPath;
    double _Interval;
    bool _IsPlaying = false;
    bool mHoldsTexture = false;
    runtime::Subscription mFade;
    runtime::Subscriptions mEffectSubs;  // last: cleared first on destruction
};

}  // namespace common::uiComponents
