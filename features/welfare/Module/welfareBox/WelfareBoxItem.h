#pragma once
// One award box: what it holds (a fixed good, a hero or an item) with its
// amount and origin, and the button that asks the server to take it.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::welfareCmd {
class SCMD4100Info;
}

namespace Module::welfareBox {

class WelfareBoxItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Box = std::shared_ptr<Socket::welfareCmd::SCMD4100Info>;
    static constexpr const char* LAYOUT = "welfare/welfare_box_item.ui";
    static constexpr int32_t TEXT_TAKE = 1391;
    static constexpr uint32_t DES_COLOR = 0xFFFFFF;
    static constexpr int32_t KIND_HERO = 7, KIND_ITEM = 8;
    static constexpr const char* TIMES = "×";

    explicit WelfareBoxItem(Box box = nullptr);
    std::string className() const override { return "WelfareBoxItem"; }

    // The name and icon a box shows; empty for a kind or definition it cannot show.
    struct Look {
        std::string name, icon;
        uint32_t color = 0;
        bool coloured = false;
        int32_t rank = 0;
    };
    static Look lookOf(const Socket::welfareCmd::SCMD4100Info& box);

    void setInfo(Box box);
    const Box& box() const { return _cmd; }
    void onTouchGet();
    void dispose() override;

protected:
    void onInitView() override;

private:
    Box _cmd;
};

}  // namespace Module::welfareBox
