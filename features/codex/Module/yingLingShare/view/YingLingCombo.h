#pragma once
// One bond of the hero on the share card: its name, grey unless the player
// owns every member, and the line "与" partners "同队" bonus, each partner in
// the colour of the best star the player owns of it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace Module::YingLingNew::Start::model::vo {
class MercComboVo;
}

namespace Module::yingLingShare::view {

class YingLingCombo : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<YingLingNew::Start::model::vo::MercComboVo>;
    static constexpr const char* LAYOUT = "yingLingShare/yl_shareitem.ui";
    static constexpr const char* WITH = "与";
    static constexpr const char* SAME_TEAM = "同队";
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr int32_t TOP_STAR = 6;

    explicit YingLingCombo(Row vo = nullptr);
    ~YingLingCombo() override;
    std::string className() const override { return "YingLingCombo"; }

    void setInfo(Row vo);
    static uint32_t getColor(int32_t star);
    const Row& vo() const { return _vo; }
    // The runs {text, color} last shown.
    const runtime::Array& titleRuns() const { return _titleRuns; }
    const runtime::Array& parts() const { return _parts; }

protected:
    void onInitView() override;

private:
    Row _vo;
    std::shared_ptr<::common::Consts::ColorTxt> _title;
    std::shared_ptr<::common::Consts::ColorTxt> _des;
    runtime::Array _titleRuns;
    runtime::Array _parts;
};

}  // namespace Module::yingLingShare::view
