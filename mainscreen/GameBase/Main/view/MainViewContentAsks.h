#pragma once
// What the main window asks of its content area: show a content type, refresh
// the page after a texture reload, redraw one tab's count. The content
// controller answers (MainContentCtrl provides ContentAreaAnswers when it is
// made and nothing else answers); tests put a recording one here.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {

class MainContent;

struct MainViewContentAsks {
    static constexpr const char* NAME = "MainViewContentAsks";
    virtual ~MainViewContentAsks() = default;
    virtual void setType(MainContent& /*content*/, int32_t /*type*/, int32_t /*key*/) {
        common::Seams::unanswered(NAME, "setType");
    }
    virtual void activeCurrentPanel(MainContent& /*content*/) { common::Seams::unanswered(NAME, "activeCurrentPanel"); }
    virtual void updateTabMsgNum(MainContent& /*content*/, int32_t /*type*/, int32_t /*index*/) {
        common::Seams::unanswered(NAME, "updateTabMsgNum");
    }
};

}  // namespace GameBase::Main::view
