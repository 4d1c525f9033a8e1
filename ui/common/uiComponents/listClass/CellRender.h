#pragma once
// The stock cell of the scroller and grid list, and the base of every renderer:
// a sprite whose nine-slice background shows the up skin, or the select skin
// while the cell is selected.
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Value.h"

namespace common::uiComponents {
class Scale9Image;
class Scale9Textures;
}  // namespace common::uiComponents

namespace common::uiComponents::listClass {

class CellRender : public engine::display::Sprite {
public:
    CellRender();
    ~CellRender() override;

    // A hook for renderers; runs at construction.
    virtual void initialize() {}
    virtual void setStyle(std::shared_ptr<Scale9Textures> up, std::shared_ptr<Scale9Textures> select);
    virtual void setState();
    virtual bool selected() const { return _selected; }
    virtual void setSelected(bool value);
    virtual const runtime::Value& data() const { return _data; }
    virtual void setData(const runtime::Value& value) { _data = value; }
    // Sizes the background only; nothing without one.
    void setWidth(double value) override;
    void setHeight(double value) override;
    void dispose() override;

    const std::string& state() const { return mState; }
    Scale9Image* backGround() const { return mBackGround.get(); }
    std::string className() const override { return "CellRender"; }

private:
    std::string mState = "up";
    bool _selected = false;
    runtime::Value _data = runtime::Value::null();
    std::shared_ptr<Scale9Image> mBackGround;
    std::shared_ptr<Scale9Textures> mUpSkin;
    std::shared_ptr<Scale9Textures> mSelectSkin;
};

}  // namespace common::uiComponents::listClass
