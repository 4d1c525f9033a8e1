#pragma once
// What the home page's two line-up pages share: five hero slots ("_mer1" to
// "_mer5") filled from the hero store through MainpageHeroAsks, the blink
// of capped heroes' levels, and the slot taps that open the hero picker.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents

namespace Module::mainpage::view {

class MainMatePage : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr int32_t SLOTS = 5;
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* MAX_TEXT = "max";
    static constexpr uint32_t MAX_COLOR = 0x00FF00;
    static constexpr uint32_t LEVEL_COLOR = 0xFFFFFF;
    // The hero picker's content and page.
    static constexpr int32_t PICKER_CONTENT = 7;

    // A capped hero's level, blinking with "max".
    struct BlickEntry {
        bool blick = true;
        int32_t lv = 0;
    };
    // One slot sprite and its children; null where the layout lacks one.
    struct Slot {
        engine::display::DisplayObjectContainer* sprite = nullptr;
        common::uiComponents::BitmapEx* head = nullptr;
        engine::text::TextField* lv = nullptr;
        common::uiComponents::Canvas* tab = nullptr;
        common::uiComponents::Canvas* jy = nullptr;
        common::uiComponents::Canvas* up = nullptr;
        engine::display::DisplayObject* add = nullptr;
        engine::display::DisplayObject* combo = nullptr;
        engine::text::TextField* txt = nullptr;
    };

    ~MainMatePage() override;

    virtual void updateInfo() = 0;
    // One blink step: `value` the fade (0 to 1), `show` alternating per cycle.
    virtual void blick(double value, bool show);

    const Slot& slot(int32_t n) const { return mercArr[static_cast<size_t>(n)]; }
    const std::optional<BlickEntry>& lvEntry(int32_t n) const { return _lvArr[static_cast<size_t>(n)]; }

protected:
    void onInitView() override;
    // The page's own children, bound before the first refresh.
    virtual void initPage() {}
    // The picker purpose of a tap on slot n.
    virtual int32_t selectType(int32_t slot) const = 0;

    void fillSlot(int32_t n, const controller::LineUpHero& hero);
    void clearSlot(int32_t n);
    // The line-up's heroes in ascending position (ties keep the store's order).
    static std::vector<controller::LineUpHero> teamByPos(int32_t team);
    void onSelectHandler(engine::events::Event* event, int32_t slot);

    std::array<Slot, SLOTS + 1> mercArr{};
    std::array<std::optional<BlickEntry>, SLOTS + 1> _lvArr{};
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace Module::mainpage::view
