#pragma once
// The invitation reward pop-up (key 306, a child window of the main view): one
// row per invited player whose diamonds wait, each with its claim; it follows
// the invitation data only while shown.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}

namespace Module::InviteSystem::View {

class LingQuList;

class LingQuView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "invite/LingQuView.ui";
    static constexpr uint32_t MASK_COLOR = 0xD9000000;  // ARGB
    static constexpr double ROOT_X = 27, ROOT_Y = 145;

    LingQuView();
    ~LingQuView() override;
    std::string className() const override { return "LingQuView"; }

    void setIsPop(bool value) override;
    void addEvent();
    void delEvent();
    void updateView();
    void onUpdateList();
    void dispose() override;

    const std::shared_ptr<LingQuList>& grid() const { return _grid; }
    const std::shared_ptr<engine::display::Image>& mask() const { return _mask; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<LingQuList> _grid;
    std::shared_ptr<engine::display::Image> _mask;
    runtime::Subscriptions mEvents;
};

}  // namespace Module::InviteSystem::View
