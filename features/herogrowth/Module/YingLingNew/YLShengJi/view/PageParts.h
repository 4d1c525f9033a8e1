#pragma once
// What the hero growth pages share: text and tip helpers, the picker, the
// waiting clip of a request, the fodder cards with their free places, and the
// breakthrough figures of a hero.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class Canvas;
}
namespace engine::display {
class DisplayObjectContainer;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLShengJi::view {

void putText(engine::text::TextField* field, const std::string& text);
// One modal warning tip with the text, or with text `text` of the text table.
void warn(const std::string& text);
void warn(int32_t text);
// Styles the career icon of a job-change stage; hidden for a stage without one.
void styleCareer(::common::uiComponents::Canvas* icon, int32_t stage);
// Opens the hero picker for the purpose.
void openPicker(int32_t purpose);
// The captions of an alert's OK and Cancel buttons, from the text table.
runtime::Value alertLabels(int32_t ok, int32_t cancel);

// The waiting clip of a request: plays on `on` for its seconds, then `onEnd`
// (which removes it with removeWaitClip); its listeners go into `subs`.
struct WaitClip {
    static constexpr const char* PATH = "Assets/MainUI/loading.atf";
    static constexpr double X = 320, Y = 120, SECONDS = 2;
    static constexpr int32_t FRAME_RATE = 21;
};
std::shared_ptr<::common::Display::EffectMovie> playWaitClip(engine::display::DisplayObjectContainer& on,
                                                             runtime::Subscriptions& subs,
                                                             std::function<void()> onEnd);
void removeWaitClip(std::shared_ptr<::common::Display::EffectMovie>& clip, runtime::Subscriptions& subs);

// The list's data: the fodder, then free places (empty records) so that at
// least `cards` cards show and the last is always free.
std::shared_ptr<runtime::Array> fodderCards(const std::vector<std::shared_ptr<Start::model::vo::MercBaseInfo>>& fodder,
                                            int32_t cards);

// A hero's level cap and the next one: `add` is the cap, `capMid`, the
// breakthroughs done and `capAfter`; `total` the next cap and `nextAfter`, or
// empty at the last breakthrough (`maxed`). Not `known` without the hero's
// definition or its star's breakthrough row.
struct TupoFigures {
    bool known = false;
    bool maxed = false;
    std::string add, total;
};
TupoFigures tupoFigures(const Start::model::vo::MercBaseInfo& hero, int32_t nextAfter, int32_t capMid,
                        int32_t capAfter);

// Feeding `fodder` to `hero`: the experience it gives and the room left below the hero's cap (at least 0).
struct FeedFigures {
    int32_t gain = 0;
    int32_t room = 0;
};
FeedFigures feedFigures(const Start::model::vo::MercBaseInfo& hero,
                        const std::vector<std::shared_ptr<Start::model::vo::MercBaseInfo>>& fodder);

}  // namespace Module::YingLingNew::YLShengJi::view
