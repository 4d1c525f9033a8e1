/*
 * Declares a battle help entry that shares ownership of its table row and draws it when both row
 * and skin are present.
 */
#pragma once
// One entry of the battle help page: its name and description. It reacts to no touch.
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
class RaidersBattleCfg;
}

namespace Module::raiders::raidersBattle {

class RaidersBattleItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<vo::RaidersBattleCfg>;
    static constexpr const char* LAYOUT = "raiders/raiders_battle.ui";
    // One picture for all entries, as the path doesn't depend on the row.
    static constexpr const char* ICON = "Assets/GoodsIcon/raiders/9.png";

    // The row may be left out and given later through setInfo().
    explicit RaidersBattleItem(Row row = nullptr);
    std::string className() const override { return "RaidersBattleItem"; }

    void setInfo(Row row);
    const Row& vo() const { return _vo; }

protected:
    void onInitView() override;

private:
    Row _vo;
    // Borrowed from the layout and null until onInitView() finds it.
    engine::text::TextField* _title = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _des;
};

}  // namespace Module::raiders::raidersBattle
