#pragma once
// One bond of the shown hero, as a line of coloured parts: "与", the other
// members (coloured by the best star the player owns of each, grey when not
// owned), "同队" and the bonus of the level those members reach.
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

namespace Module::tujian2::view {

class Tujian2Combo : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<YingLingNew::Start::model::vo::MercComboVo>;
    static constexpr const char* LAYOUT = "tujian/tujian2_combo.ui";
    static constexpr const char* WITH = "与";
    static constexpr const char* SAME_TEAM = "同队";
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr int32_t TOP_STAR = 6;

    explicit Tujian2Combo(Row vo = nullptr);
    ~Tujian2Combo() override;
    std::string className() const override { return "Tujian2Combo"; }

    void setInfo(Row vo);
    static uint32_t getColor(int32_t star);
    const Row& vo() const { return _vo; }
    // The parts {text, color} last shown.
    const runtime::Array& parts() const { return _parts; }

protected:
    void onInitView() override;

private:
    Row _vo;
    std::shared_ptr<::common::Consts::ColorTxt> _des;
    runtime::Array _parts;
};

}  // namespace Module::tujian2::view
