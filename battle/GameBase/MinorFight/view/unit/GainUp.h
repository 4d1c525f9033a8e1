#pragma once
// One gain after a collection: its icon (or the word "EXP") with "+ amount" in
// yellow beside it. The pop-up rises and fades in, and its "complete" reaches
// the caller only after a pause.
#include <cstdint>
#include <memory>

#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace GameBase::MinorFight::view::unit {

class GainUp : public MSUnit {
public:
    static constexpr int32_t TEXT_WIDTH = 250;
    static constexpr int32_t TEXT_HEIGHT = 40;
    static constexpr const char* TEXT_PREFIX = "+ ";
    static constexpr const char* TEXT_FONT = "QV_Font";
    static constexpr int32_t TEXT_SIZE = 36;
    static constexpr uint32_t TEXT_COLOR = 0xFFFF00;
    static constexpr double START_ALPHA = 0.3;
    static constexpr double RISE = 40;
    // The pause before the caller hears the end, divided by the speed.
    static constexpr int32_t HOLD_MS = 1500;

    GainUp();
    ~GainUp() override;

    // `kind` is the gain kind (1 to 5 in use).
    void setGain(const runtime::Value& kind, int32_t value, bool isNewMap);
    void onCompletedHandler(engine::events::Event* event);
    void delayCompleted();
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& text() const { return _text; }

    std::string className() const override { return "GainUp"; }

private:
    void listenToEnd();

    std::shared_ptr<engine::text::TextField> _text;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace GameBase::MinorFight::view::unit
