#pragma once
// Partial: the cell layout with the head picture, stars and exploration speed comes with the village pages' own work.
// One offered hero of the expedition hero choice: its name and stars, green
// while it is on the shown mine.
#include <cstdint>
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace engine::text {
class TextField;
}

namespace Module::village::view {

class VillageDunChooseItem : public engine::display::Sprite {
public:
    static constexpr int32_t WIDTH = 520, HEIGHT = 44;

    VillageDunChooseItem();
    std::string className() const override { return "VillageDunChooseItem"; }

    // Shows the hero of this config id.
    void setInfo(int32_t heroCfgId);
    int32_t heroCfgId() const { return mHero; }
    engine::text::TextField* label() const { return mLabel.get(); }

private:
    int32_t mHero = 0;
    std::shared_ptr<engine::text::TextField> mLabel;
};

}  // namespace Module::village::view
