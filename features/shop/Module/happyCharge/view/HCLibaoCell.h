#pragma once
// A cell of the gift-pack strip: the tier's pack name coloured by the pack's
// quality, its icon on the quality frame, and the selection frame.
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::happyCharge::model {
class ChargeCfgVo;
}

namespace Module::happyCharge::view {

class HCLibaoCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<model::ChargeCfgVo>;
    static constexpr const char* LAYOUT = "purchase/purchase_good_sum_2.ui";

    HCLibaoCell();
    std::string className() const override { return "HCLibaoCell"; }

    // Kept at once, shown once the layout is built.
    void setInfo(Row row);
    void setSelected(bool value);
    // The strip's "select": selected exactly when the payload is this cell's row.
    void onCellSelected(const runtime::Value& payload);
    void updateView();

    const Row& info() const { return _cfgVo; }
    bool selected() const { return _select; }
    const std::string& iconPath() const { return mIconPath; }

protected:
    void onInitView() override;

private:
    Row _cfgVo;
    bool _select = false;
    std::string mIconPath;
};

}  // namespace Module::happyCharge::view
