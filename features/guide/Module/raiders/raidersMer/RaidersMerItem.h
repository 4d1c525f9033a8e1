#pragma once
// One entry of the heroes help page: the vocation's name, title, description and picture in its frame. It reacts to no
// touch.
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
class RaidersMer;
}

namespace Module::raiders::raidersMer {

class RaidersMerItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<vo::RaidersMer>;
    static constexpr const char* LAYOUT = "raiders/raiders_mer.ui";
    static constexpr const char* ICON_DIR = "Assets/GoodsIcon/raiders/";
    static constexpr const char* FRAME = "Assets/GoodsIcon/raiders/10.png";

    explicit RaidersMerItem(Row row = nullptr);
    std::string className() const override { return "RaidersMerItem"; }

    void setInfo(Row row);
    const Row& vo() const { return _vo; }

protected:
    void onInitView() override;

private:
    Row _vo;
    engine::text::TextField* _name = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _des, _des2;
};

}  // namespace Module::raiders::raidersMer
