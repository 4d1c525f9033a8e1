#pragma once
// The flag page of dungeon selection (content page 2001): one full-width page
// per opened area, swiped sideways, newest first.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Copy::Entry::model {
class AreaVo;
}

namespace Module::Copy::view {

class CopyFlagListView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 2001;

    CopyFlagListView();
    ~CopyFlagListView() override;
    std::string className() const override { return "CopyFlagListView"; }

    const std::shared_ptr<::Module::Copy::Entry::model::AreaVo>& areaVo() const { return _areaVo; }
    void areaVo(std::shared_ptr<::Module::Copy::Entry::model::AreaVo> value);

private:
    std::shared_ptr<::Module::Copy::Entry::model::AreaVo> _areaVo;
};

}  // namespace Module::Copy::view
