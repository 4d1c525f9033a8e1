#pragma once
// One entry of the buffs help page: the buff's name, description and picture. It reacts to no touch.
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace engine::text {
class TextField;
}
namespace Module::raiders::vo {
class RaidersBuffCfg;
}

namespace Module::raiders::raidersBuffer {

class RaidersBuffItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<vo::RaidersBuffCfg>;
    static constexpr const char* LAYOUT = "raiders/raiders_buff.ui";
    static constexpr const char* ICON_DIR = "Assets/Effects/Battle/buff/";

    explicit RaidersBuffItem(Row row = nullptr);
    std::string className() const override { return "RaidersBuffItem"; }

    void setInfo(Row row);
    const Row& vo() const { return _vo; }

protected:
    void onInitView() override;

private:
    Row _vo;
    engine::text::TextField* _title = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _des;
};

}  // namespace Module::raiders::raidersBuffer
