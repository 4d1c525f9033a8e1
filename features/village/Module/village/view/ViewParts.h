#pragma once
// What the village windows share: reading the wire's small integers, putting
// texts, the dimming backdrop under a skin, and a picture filled once.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/lang/Nullable.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace common::Display {
class EffectMovie;
}
namespace engine::display {
class DisplayObjectContainer;
class Image;
class Sprite;
}  // namespace engine::display
namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class BitmapEx;
}
namespace GameBase::WindowMgr::view {
class ModuleBaseView;
}

namespace Module::village::view {

// One box per record, so a list is given the same item for a record as long as the record lasts.
template <class T>
class Boxes {
public:
    runtime::Value of(const std::shared_ptr<T>& record) {
        for (const auto& [kept, box] : mBoxes)
            if (kept == record) return box;
        mBoxes.emplace_back(record, runtime::Value::box(record));
        return mBoxes.back().second;
    }
    // Boxes of records not among these go.
    void keepOnly(const std::vector<std::shared_ptr<T>>& records) {
        std::erase_if(mBoxes, [&](const auto& entry) {
            return std::find(records.begin(), records.end(), entry.first) == records.end();
        });
    }

private:
    std::vector<std::pair<std::shared_ptr<T>, runtime::Value>> mBoxes;
};

// The value of a wire field, 0 when absent.
template <class T>
int32_t val(const runtime::Nullable<T>& field) {
    return field.has_value() ? static_cast<int32_t>(field->value) : 0;
}

// A text equal to the one shown changes nothing (no copy, no layout).
void putText(engine::text::TextField* field, std::string_view text);
void putText(engine::text::TextField* field, std::string_view text, uint32_t color);
// `n` in decimal appended to `into`.
void appendNumber(std::string& into, int64_t n);
// A buffer kept per thread for a text built on a refresh: valid until the next call.
std::string& textBuffer();
bool hasId(const std::vector<int32_t>& list, int32_t id);
// Makes the stage-sized backdrop in `color` once and lays it under the skin.
void drawBackdrop(std::shared_ptr<engine::display::Image>& image, engine::display::Sprite* skin, uint32_t color);
// Fills the picture from `path` unless `shown` says it already shows it; the
// refreshes that follow then load nothing.
void fillOnce(GameBase::WindowMgr::view::ModuleBaseView& view, ::common::uiComponents::BitmapEx* target,
              std::string_view path, std::string& shown);
// `dir` + id + `ext` in a buffer kept per thread (valid until the next call):
// the refreshes that compare a path with the one shown build no string.
const std::string& numberedPath(std::string_view dir, int32_t id, std::string_view ext);
// Raises a village event on the bus as a prepared event with no payload.
void raiseOnBus(const char* type);
// The warning tip with a text.
void warnTip(const std::string& text);
// A tap on a row's choose button ends there unless it ended a drag of a list;
// true when it was such a tap.
bool chooseTap(engine::events::TouchEvent* event);
// Ends `clip` (when there is one), then plays the clip of `path` looping at
// (x, y) of `parent`, turning about its centre, untouchable; its "complete"
// ends it through `end`, whose listener `events` holds. A clip of `path` that
// already plays in `parent` starts again from its first frame instead.
void playLoop(std::shared_ptr<::common::Display::EffectMovie>& clip, engine::display::DisplayObjectContainer& parent,
              std::string_view path, double x, double y, runtime::Subscriptions& events,
              const std::function<void()>& end);
// Takes `clip` off `parent` when it is still there and disposes it.
void endLoop(std::shared_ptr<::common::Display::EffectMovie>& clip,
             const engine::display::DisplayObjectContainer* parent, runtime::Subscriptions& events);
// The same with a `spare`: an ended loop stays in `parent`, hidden and stopped
// (its listener kept), and the next play of the same file shows it again from
// its first frame, so highlights moving from slot to slot make no clip.
void playLoop(std::shared_ptr<::common::Display::EffectMovie>& clip, engine::display::DisplayObjectContainer& parent,
              std::string_view path, double x, double y, runtime::Subscriptions& events,
              const std::function<void()>& end, std::shared_ptr<::common::Display::EffectMovie>& spare);
void endLoop(std::shared_ptr<::common::Display::EffectMovie>& clip,
             const engine::display::DisplayObjectContainer* parent, runtime::Subscriptions& events,
             std::shared_ptr<::common::Display::EffectMovie>& spare);

}  // namespace Module::village::view
