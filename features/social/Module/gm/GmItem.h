#pragma once
// One button of the developer command panel: its layout ("gm/gmItem.ui") and
// the label, whose command it sends when tapped, unless the tap ends a drag of
// the grid. The layout is built from a decompressed copy of the loaded bytes:
// the file loader's cached bytes are shared by every button.
#include <cstdint>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::text {
class TextField;
}
namespace common::uiComponents::help {
class ScrollPanelHelp;
}

namespace Module::gm {

class GmItem : public engine::display::Sprite {
public:
    static constexpr const char* LAYOUT = "gm/gmItem.ui";
    static constexpr double LOAD_LEVEL = 2;

    // `scroll` tells whether a tap ended a drag of the grid; it may be null.
    GmItem(std::string label, std::weak_ptr<::common::uiComponents::help::ScrollPanelHelp> scroll = {});
    ~GmItem() override;
    std::string className() const override { return "GmItem"; }

    const std::string& label() const { return _name; }
    const std::shared_ptr<engine::display::Sprite>& skin() const { return _skin; }
    void initLoad();
    void loadComplete(const runtime::Value& content);
    void BtnTouchHandler();
    void dispose() override;

private:
    std::shared_ptr<engine::display::Sprite> _skin;
    engine::text::TextField* _txt = nullptr;
    std::string _name;
    std::weak_ptr<::common::uiComponents::help::ScrollPanelHelp> mScroll;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::gm
