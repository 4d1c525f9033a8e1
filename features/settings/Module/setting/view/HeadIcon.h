#pragma once
// One head picture of the head panel's list, in the shared head-icon frame.
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::setting::view {

class HeadIcon : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "common/commonheadicon.ui";
    static constexpr const char* PICTURE = "_N_icon_sztx5";

    explicit HeadIcon(const std::string& path);
    std::string className() const override { return "HeadIcon"; }

    // Shows another picture (a recycled cell).
    void setInfo(const std::string& path);
    const std::string& iconPath() const { return _iconId; }

protected:
    void onInitView() override;

private:
    void load();

    std::string _iconId;
};

}  // namespace Module::setting::view
