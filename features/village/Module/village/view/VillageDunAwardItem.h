#pragma once
// Partial: the cell layout with the mine's picture and award icons comes with the village pages' own work.
// One mine's row of the expedition award window: its number and name, its
// turns and its awards, on one line.
#include <cstdint>
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace engine::text {
class TextField;
}
namespace Socket::villageCmd {
class SCMD5006Info;
}

namespace Module::village::view {

class VillageDunAwardItem : public engine::display::Sprite {
public:
    static constexpr int32_t WIDTH = 540, HEIGHT = 40;

    VillageDunAwardItem();
    std::string className() const override { return "VillageDunAwardItem"; }

    void setInfo(const std::shared_ptr<Socket::villageCmd::SCMD5006Info>& info);
    engine::text::TextField* label() const { return mLabel.get(); }

private:
    std::shared_ptr<engine::text::TextField> mLabel;
};

}  // namespace Module::village::view
