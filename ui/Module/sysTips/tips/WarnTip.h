#pragma once
// The warning tip: one line of text in the middle of the screen, green or red
// by its keywords, with an optional "touch to close" line. Shown through the
// tip registry; its layout lets every touch through to the registry's mask.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::sysTips::tips {

class WarnTip : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* NAME = "WarnTip";
    static constexpr const char* LAYOUT = "tips/tishikuang.ui";
    static constexpr const char* INFO_LABEL = "_T_label_info";
    static constexpr const char* CLICK_LABEL = "_T_label_click";
    static constexpr int32_t TEXT_GREEN_KEYWORD = 308;
    static constexpr int32_t TEXT_RED_KEYWORD = 309;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t GREEN = 0x00FF00;
    static constexpr uint32_t RED = 0xFF0000;

    WarnTip();

    const runtime::Value& data() const { return _data; }
    virtual void setData(const runtime::Value& value);
    virtual void setColor();
    // Named apart from the keyword colouring above.
    virtual void setColorValue(uint32_t value);
    virtual void setClick(bool value);

    void dispose() override;

    std::string className() const override { return "WarnTip"; }

protected:
    virtual void init();
    virtual void layout();
    void onInitView() override;

private:
    void showText();

    runtime::Value _data = runtime::Value::null();
    uint32_t _color = WHITE;
    bool _click = true;
};

}  // namespace Module::sysTips::tips
