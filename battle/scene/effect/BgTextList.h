#pragma once
// The short-lived column of floating names at one place of the battle overlay:
// names added within a second of each other stack, each fades in and each goes
// one second after it came. The list runs on the main juggler while it shows
// names; its clock is plain juggler seconds, not the battle's speed.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/display/Sprite.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Subscription.h"

namespace scene::effect {

class BgText;

class BgTextList : public engine::display::Sprite, public engine::animation::IAnimatable {
public:
    // How long a name stays, and within which time a new one stacks on it (seconds).
    static constexpr double LIFE = 1;
    static constexpr double FADE_IN = 0.3;
    // The list sits this far above its attach point.
    static constexpr double ATTACH_RAISE = 25;

    BgTextList();
    ~BgTextList() override;

    void setCenterAttach(int32_t x, int32_t y);
    std::shared_ptr<BgText> addBgText(const std::string& bgUrl, const std::string& txt, int32_t fontSize,
                                      uint32_t color, bool bold, bool isReversion);
    void advanceTime(double time) override;
    // Leaves the juggler and disposes the names.
    void dispose() override;

    const std::vector<std::shared_ptr<BgText>>& texts() const { return _btArr; }
    const runtime::Point& attachPoint() const { return _attachPoint; }
    double curTime() const { return _curTime; }

    std::string className() const override { return "BgTextList"; }

private:
    std::vector<std::shared_ptr<BgText>> _btArr;
    runtime::Point _attachPoint;
    std::unordered_map<const BgText*, double> _btTimeDic;
    double _curTime = 0;
    std::vector<std::shared_ptr<BgText>> _tempList;
    runtime::Subscription mInJuggler;
};

}  // namespace scene::effect
