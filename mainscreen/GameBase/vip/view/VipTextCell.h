#pragma once
// One privilege as a coloured text line: the privilege's name and its value,
// counted against what the player has used when the server counts it. The
// colour (usable or not) is chosen once, with the first record.
#include <cstdint>
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace engine::text {
class TextField;
}
namespace GameBase::vip::model {
class VIPPrivilege;
}

namespace GameBase::vip::view {

class VipTextCell : public engine::display::Sprite {
public:
    static constexpr uint32_t USABLE_COLOR = 0x06F6FA;
    static constexpr uint32_t UNUSABLE_COLOR = 0xED0742;
    static constexpr int32_t TEXT_TIMES = 841, TEXT_NOT_USABLE = 842;

    explicit VipTextCell(const std::shared_ptr<model::VIPPrivilege>& record);
    std::string className() const override { return "VipTextCell"; }

    const std::shared_ptr<model::VIPPrivilege>& data() const { return _data; }
    void setData(const std::shared_ptr<model::VIPPrivilege>& record);
    void updateView();
    engine::text::TextField* txt() const { return _txt.get(); }
    // The value part of a line (empty for a limit of -1).
    static std::string valueText(const model::VIPPrivilege& record);

private:
    std::shared_ptr<model::VIPPrivilege> _data;
    std::shared_ptr<engine::text::TextField> _txt;
};

}  // namespace GameBase::vip::view
