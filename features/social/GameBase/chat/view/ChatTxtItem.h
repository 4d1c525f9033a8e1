#pragma once
// One guild chat row: a plain line (layout chat_item1), a call for help with its
// progress and help button (chat_item2), or an application with its own accept
// and reject buttons (chat_item3). A line of another kind draws an empty
// chat_item1 row.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::text {
class TextField;
}
namespace common::Consts {
class ColorTxt;
}
namespace GameBase::chat::model {
class ChatVo;
}

namespace GameBase::chat::view {

class ChatTxtItem : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr int32_t TYPE_NORMAL = 1;
    static constexpr int32_t TYPE_CALLHELP = 2;
    static constexpr int32_t TYPE_APPLY = 3;
    static constexpr int32_t TYPE_UNUSE = 4;
    static constexpr const char* FONT = "Verdana";
    static constexpr uint32_t NAME_COLOR = 0xFFCF00;
    static constexpr double PROGRESS_WIDTH = 160;
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";

    explicit ChatTxtItem(std::shared_ptr<model::ChatVo> line);
    std::string className() const override { return "ChatTxtItem"; }

    const std::shared_ptr<model::ChatVo>& chatVo() const { return _chatVo; }
    // Null changes nothing.
    void setChatVo(std::shared_ptr<model::ChatVo> line);
    // The line's own actions (its buttons).
    void confirm();
    void cancel();

    static std::string layoutOf(int32_t type);

protected:
    void onInitView() override;

private:
    void fill();

    std::shared_ptr<model::ChatVo> _chatVo;
    engine::text::TextField* _playNameColor = nullptr;
    // The sender's and the guild's titles after the name (made when first needed).
    std::shared_ptr<::common::Consts::ColorTxt> _titles;
    bool mBound = false;
};

}  // namespace GameBase::chat::view
