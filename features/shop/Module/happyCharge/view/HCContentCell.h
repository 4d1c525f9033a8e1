#pragma once
// A cell of a gift pack's contents: the reward's icon on its frame, name,
// description and count, the mark of a ranked hero; a tap on the icon opens
// the reward's detail (the hero details for a hero entry).
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::itemCmd {
class SCMD1299Info;
}

namespace Module::happyCharge::view {

class HCContentCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Entry = std::shared_ptr<Socket::itemCmd::SCMD1299Info>;
    static constexpr const char* LAYOUT = "purchase/purchase_good_sum_1.ui";
    static constexpr int32_t KIND_HERO = 2;

    HCContentCell();
    ~HCContentCell() override;
    std::string className() const override { return "HCContentCell"; }

    void setInfo(Entry entry);
    void updateView();
    void reFillImage();
    void onTouchTap();

    const Entry& info() const { return _info; }
    const std::string& iconPath() const { return mIconPath; }

protected:
    void onInitView() override;

private:
    void fillIcon(const std::string& path);

    Entry _info;
    std::string mIconPath;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::happyCharge::view
