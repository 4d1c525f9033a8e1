#pragma once
// The floating number of a battle hit: a row of digit pictures for a signed
// amount (one digit set for gains, another for losses), optionally over a
// critical-hit badge, or only a miss badge. Pooled by the scene and reused, so
// it keeps its pictures and only changes their textures.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Delegate.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace engine::textures {
class TextureAtlas;
}

namespace scene::effect {

class NumTxt : public engine::display::Sprite {
public:
    static constexpr const char* ATLAS = "minorFight";
    static constexpr const char* ICON_PREFIX = "fight_icon_";
    // Appended to a digit of an amount above 0.
    static constexpr const char* GAIN_SUFFIX = "g";
    static constexpr const char* CRITICAL_BADGE = "fight_icon_bj";
    static constexpr const char* MISS_BADGE = "wz_miss";
    // Height of the line the characters are centred on.
    static constexpr int32_t ROW_HEIGHT = 35;
    static constexpr int32_t STYLE_PLAIN = 0;
    static constexpr int32_t STYLE_CRITICAL = 1;
    static constexpr int32_t STYLE_MISS = 2;

    NumTxt();
    ~NumTxt() override;

    int32_t num() const { return _num; }
    void setNum(int32_t value);
    int32_t bg() const { return _bg; }
    // Places the badge against the characters shown now; does not redraw them.
    void setBg(int32_t style);
    void updateView();
    // Scale back to 1 and the badge off; style, amount and characters stay.
    void reset();

    const std::vector<std::shared_ptr<common::uiComponents::BitmapEx>>& numList() const { return _numList; }
    const std::shared_ptr<common::uiComponents::BitmapEx>& bgImage() const { return _bgImage; }

    std::string className() const override { return "NumTxt"; }

    // What the scene's last tween of this number calls to give it back to the
    // pool; made by the scene on first use and kept with the number.
    std::shared_ptr<const runtime::Function>& ending() { return _ending; }

private:
    std::vector<std::shared_ptr<common::uiComponents::BitmapEx>> _numList;
    int32_t _num = 0;
    int32_t _bg = 0;
    std::shared_ptr<common::uiComponents::BitmapEx> _bgImage;
    std::shared_ptr<const runtime::Function> _ending;
    // The atlas the characters' textures came from.
    std::weak_ptr<engine::textures::TextureAtlas> mGlyphAtlas;
    // The text whose characters were last placed.
    std::string mLaidOut;
};

}  // namespace scene::effect
