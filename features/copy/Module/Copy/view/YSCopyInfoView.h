#pragma once
// The information page of one dungeon (content page 2004).
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Copy::Entry::model {
class CopyVo;
}

namespace Module::Copy::view {

class YSCopyInfoView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 2004;
    static constexpr const char* LAYOUT = "copy/copy_key_maze.ui";

    YSCopyInfoView();
    ~YSCopyInfoView() override;
    std::string className() const override { return "YSCopyInfoView"; }

    const std::shared_ptr<::Module::Copy::Entry::model::CopyVo>& copyVo() const { return _copyVo; }
    // Stores the dungeon; the page redraws on its next activation.
    void copyVo(std::shared_ptr<::Module::Copy::Entry::model::CopyVo> value) { _copyVo = std::move(value); }

private:
    std::shared_ptr<::Module::Copy::Entry::model::CopyVo> _copyVo;
};

}  // namespace Module::Copy::view
