#pragma once
// What the material pages and the hero bag's cells draw alike: the head
// picture of a hero, the star row (stars above five drawn as moons), the job
// icon, the rank badge, a warning tip and the bus events they refresh on.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/events/Event.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace common::uiComponents {
class Canvas;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercInitCfgVo;
}

namespace Module::YingLingNew::YLCailiao {

class YLCailiaoViews {
public:
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    // Raised by the guild when a lent hero comes back (it counts again).
    static constexpr const char* GUILD_HELP_TIME_END = "guild_help_time_end";
    static constexpr int32_t STAR_SLOTS = 5;
    using Stars = std::array<::common::uiComponents::Canvas*, STAR_SLOTS>;

    YLCailiaoViews() = delete;

    static std::string headPath(int32_t resId);
    // One to five stars; above five, the stars beyond five as moons.
    static void setStar(const Stars& stars, int32_t star);
    // Hidden below 1 or for a job without an icon.
    static void setCareer(::common::uiComponents::Canvas* career, int32_t type);
    // Hidden below rank 1.
    static void setRank(::common::uiComponents::Canvas* badge, int32_t rank);
    static void setText(engine::text::TextField* field, const std::string& text);
    static void setText(engine::text::TextField* field, const std::string& text, uint32_t color);
    static void warn(const std::string& text);
    // The captions of a confirmation's two buttons.
    static runtime::Value alertLabels(int32_t ok, int32_t cancel);
    // Rows for a list's data provider.
    template <class Item>
    static std::shared_ptr<runtime::Array> boxed(const std::vector<Item>& items) {
        auto array = std::make_shared<runtime::Array>();
        array->reserve(items.size());
        for (const auto& item : items) array->push_back(runtime::Value::box(item));
        return array;
    }
    // Replaces the list's rows; `keepScroll` leaves the list where it was.
    static void fill(::common::uiComponents::LMList::LMList& list, std::shared_ptr<runtime::Array> rows,
                     bool keepScroll);
    // Calls `fn` with the tapped cell's row on the list's "select".
    template <class Record, class Fn>
    static runtime::Subscription onSelect(::common::uiComponents::LMList::LMList& list, Fn fn) {
        return list.addEventListener(::common::uiComponents::LMList::LMList::SELECT,
                                     engine::events::EventListener([fn](engine::events::Event* e) {
                                         const auto* row =
                                             e ? e->data().template unbox<std::shared_ptr<Record>>() : nullptr;
                                         fn(row ? *row : nullptr);
                                     }));
    }
};

}  // namespace Module::YingLingNew::YLCailiao
