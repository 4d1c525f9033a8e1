#pragma once
// One world chat row (layout chat_item1): name with the sender's titles, text,
// age and head picture. A line given before the layout is built shows once it is.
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

namespace Module::ChatWorld::vo {
class ChatWorldVo;
}

namespace Module::ChatWorld::view {

class ChatWorldItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "chat/chat_item1.ui";
    static constexpr const char* FONT = "Verdana";
    static constexpr uint32_t NAME_COLOR = 0xFFCF00;
    static constexpr double NAME_LIFT = 4;

    explicit ChatWorldItem(std::shared_ptr<vo::ChatWorldVo> line);
    std::string className() const override { return "ChatWorldItem"; }

    void setChatVo(std::shared_ptr<vo::ChatWorldVo> line);
    const std::shared_ptr<vo::ChatWorldVo>& chatVo() const { return _chatVo; }

protected:
    void onInitView() override;

private:
    void fill();

    std::shared_ptr<vo::ChatWorldVo> _chatVo;
    engine::text::TextField* _name = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _titles;
};

}  // namespace Module::ChatWorld::view
