#pragma once
// The information page of one dungeon (content page 2002).
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Copy::Entry::model {
class CopyVo;
}

namespace Module::Copy::view {

class CopyInfoView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 2002;
    static constexpr const char* LAYOUT = "copy/copy_info.ui";

    CopyInfoView();
    ~CopyInfoView() override;
    std::string className() const override { return "CopyInfoView"; }

    const std::shared_ptr<::Module::Copy::Entry::model::CopyVo>& copyVo() const { return _copyVo; }
    // Stores the dungeon; the page redraws on its next activation.
    void copyVo(std::shared_ptr<::Module::Copy::Entry::model::CopyVo> value) { _copyVo = std::move(value); }

private:
    std::shared_ptr<::Module::Copy::Entry::model::CopyVo> _copyVo;
};

}  // namespace Module::Copy::view
