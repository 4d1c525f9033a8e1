#pragma once
// One cell of the grid page's combo strip: a combo in force, its text in its
// quality's colour, highlighted while the grid's highlight shows it.
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Canvas;
}
namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace Module::village::vo {
struct VillageBuildComboInfo;
}

namespace Module::village::view {

class VillageBuildComboItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Info = std::shared_ptr<vo::VillageBuildComboInfo>;
    static constexpr const char* LAYOUT = "village/village_build_combo_item.ui";
    static constexpr const char* SHOWN = "Canvas109";
    static constexpr const char* NOT_SHOWN = "Canvas9";

    explicit VillageBuildComboItem(Info info = nullptr);
    std::string className() const override { return "VillageBuildComboItem"; }

    void setInfo(const Info& info);
    void choose(engine::events::TouchEvent* event);
    const Info& info() const { return _vo; }

protected:
    void onInitView() override;

private:
    Info _vo;
    engine::text::TextField* _des = nullptr;
    ::common::uiComponents::Canvas* _bg = nullptr;
};

}  // namespace Module::village::view
