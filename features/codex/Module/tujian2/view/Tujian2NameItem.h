#pragma once
// A hero of the open chapter: its number in the chapter and its name, grey
// until some config of its main hero is collected, marked when it is the hero
// the window shows. A press shrinks the row until the touch ends.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class Bitmap9Ex;
}
namespace Module::tujian2::vo {
class TujianVo;
}

namespace Module::tujian2::view {

class Tujian2NameItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<vo::TujianVo>;
    static constexpr const char* LAYOUT = "tujian/tujian2_name.ui";
    static constexpr uint32_t MISSING_COLOR = 0xAAAAAA;
    static constexpr double PRESS_SCALE = 0.9, PRESS_X = 10, PRESS_Y = 4;

    explicit Tujian2NameItem(Row vo = nullptr);
    ~Tujian2NameItem() override;
    std::string className() const override { return "Tujian2NameItem"; }

    void setInfo(Row vo);
    void touch(engine::events::Event* event);
    const Row& vo() const { return _vo; }
    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* numText() const { return _num; }
    bool selected() const;
    // "07" for 7, "12" for 12.
    static std::string sortText(int32_t sort);

protected:
    void onInitView() override;

private:
    Row _vo;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _num = nullptr;
    ::common::uiComponents::Bitmap9Ex* _select = nullptr;
    runtime::Subscription mTouch;
};

}  // namespace Module::tujian2::view
