#pragma once
// A row of the combo catalogue's first list (and the chosen combo above the
// second): the combo's title and, when it is in force, the bonus of the level
// in force in that level's colour, else "未激活" in grey.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace Module::village::vo {
struct VillageBuildComboVo;
}

namespace Module::village::view {

class VillageComboBItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Combo = std::shared_ptr<vo::VillageBuildComboVo>;
    static constexpr const char* LAYOUT = "village/village_combo_listbig.ui";
    static constexpr const char* NOT_IN_FORCE = "未激活";
    static constexpr uint32_t GREY = 0xAAAAAA;

    explicit VillageComboBItem(Combo vo = nullptr);
    std::string className() const override { return "VillageComboBItem"; }

    void setInfo(const Combo& vo);
    void choose(engine::events::TouchEvent* event);
    const Combo& vo() const { return _vo; }

protected:
    void onInitView() override;

private:
    Combo _vo;
    engine::text::TextField* _des = nullptr;
    engine::text::TextField* _value = nullptr;
};

}  // namespace Module::village::view
