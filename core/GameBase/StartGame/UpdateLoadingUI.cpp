/*
 * Builds the update screen's picture from code: a painted background, then a skin holding the bar
 * and the text slots, then the version label on top. The constructor builds everything once;
 * afterwards callers change texts through the slot lookup and move the bar by fraction. The slot
 * names are the link between the layout table and the lookup, so renaming one breaks its callers
 * without a compile error.
 */
#include "core/GameBase/StartGame/UpdateLoadingUI.h"

#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/system/ApplicationDescriptor.h"
#include "platform/runtime/text/TextField.h"

namespace GameBase::StartGame {
namespace {

struct Slot {
    const char* name;
    double x, y, width, height, size;
    uint32_t color;
};

// The skin's text slots, in design units.
constexpr Slot kSlots[] = {
    {"_txt_pt", 80, 700, 480, 32, 22, 0xF0D9A0},  {"_txt_dt", 80, 736, 480, 28, 16, 0xC8C8C8},
    {"_txt_p", 480, 770, 80, 24, 16, 0xFFFFFF},   {"_txt_pn", 80, 770, 200, 24, 16, 0xFFFFFF},
    {"_txt_ud", 80, 830, 480, 24, 14, 0xC8C8C8},  {"_txt_dc", 60, 880, 520, 48, 16, 0xFFFFFF},
    {"_txt_dn", 380, 928, 200, 24, 14, 0xF0D9A0},
};
constexpr double kBarX = 80, kBarY = 800, kBarWidth = 480, kBarHeight = 14;

std::shared_ptr<runtime::TextField> slot(const Slot& s) {
    auto field = std::make_shared<runtime::TextField>();
    field->setName(s.name);
    field->setDefaultTextFormat(runtime::TextFormat("Verdana", s.size, s.color));
    field->setX(s.x);
    field->setY(s.y);
    field->setWidth(s.width);
    field->setHeight(s.height);
    field->setWordWrap(true);
    return field;
}

}  // namespace

std::shared_ptr<runtime::BitmapData> UpdateLoadingUI::BGClass() {
    auto bg = std::make_shared<runtime::BitmapData>(ORIGINAL_WIDTH, ORIGINAL_HEIGHT, false, 0xFF10141C);
    // A dusk sky in bands, darkest at the top.
    for (int i = 0; i < 24; ++i) {
        // Shade runs from 16 in the first band to 16 + 23 * 3 = 85 in the last. Blue, the highest
        // channel, then reaches 101, so no channel spills into its neighbour when the three are
        // packed.
        uint32_t shade = 0x10 + static_cast<uint32_t>(i) * 3;
        uint32_t color = 0xFF000000u | (shade << 16) | ((shade + 4) << 8) | (shade + 16);
        bg->fillRect(runtime::Rectangle(0, i * 40.0, ORIGINAL_WIDTH, 40), color);
    }
    // The ground covers bands 16 to 23 (640 / 40 = 16), which leaves the upper sixteen visible.
    bg->fillRect(runtime::Rectangle(0, 640, ORIGINAL_WIDTH, 320), 0xFF1A1410);
    return bg;
}

std::shared_ptr<runtime::BitmapData> UpdateLoadingUI::BGBarClass() {
    auto band = std::make_shared<runtime::BitmapData>(ORIGINAL_WIDTH, BAND_HEIGHT, false, 0xFF0C0A08);
    band->fillRect(runtime::Rectangle(0, BAND_HEIGHT - 4.0, ORIGINAL_WIDTH, 4), 0xFFB08A40);
    return band;
}

UpdateLoadingUI::UpdateLoadingUI() { InitUI(); }

void UpdateLoadingUI::InitUI() {
    _Skin = std::make_shared<runtime::Sprite>();
    _Skin->setName("LoadingProgressUI");
    _Bg = std::make_shared<runtime::Bitmap>(BGClass());
    auto track = std::make_shared<runtime::Bitmap>(std::make_shared<runtime::BitmapData>(
        static_cast<int32_t>(kBarWidth), static_cast<int32_t>(kBarHeight), false, 0xFF302820));
    track->setX(kBarX);
    track->setY(kBarY);
    _Skin->addChild(track);
    mBar = std::make_shared<runtime::Bitmap>(std::make_shared<runtime::BitmapData>(
        static_cast<int32_t>(kBarWidth), static_cast<int32_t>(kBarHeight), false, 0xFFE0B050));
    mBar->setName("_Bar");
    mBar->setX(kBarX);
    mBar->setY(kBarY);
    _Skin->addChild(mBar);
    // The slots go in after the track and the bar, so text is drawn over both.
    for (const Slot& s : kSlots) _Skin->addChild(slot(s));
    if (auto* ud = T("_txt_ud")) ud->setText("");
    addChild(_Bg);
    addChild(_Skin);
    // Measured while the bar still has its full width: the next call scales it to nothing, and
    // SetProgress needs the unscaled length as its divisor.
    _BarOrigLen = static_cast<int32_t>(mBar->width());
    SetProgress(0);
    showVersion();
}

void UpdateLoadingUI::showVersion() {
    versionTxt = std::make_shared<runtime::TextField>();
    versionTxt->setDefaultTextFormat(runtime::TextFormat("Vendara", 16, 0xFFFFFF));
    versionTxt->setText("V" + runtime::ApplicationDescriptor::current().versionNumber);
    addChild(versionTxt);
}

runtime::TextField* UpdateLoadingUI::T(const std::string& name) const {
    // Looks at the skin's direct children only. A child that has the name but is no text field,
    // such as "_Bar", gives null through the cast.
    for (const auto& child : _Skin->children())
        if (child->name() == name) return dynamic_cast<runtime::TextField*>(child.get());
    return nullptr;
}

void UpdateLoadingUI::SetProgress(double fraction) {
    // Fractions outside 0 to 1 are clamped. With the 480 unit bar, 0.25 gives a width of 120 and a
    // scale of 0.25; the bar's x is fixed, so it grows to the right.
    if (fraction < 0)
        mMaskWidth = 0;
    else if (fraction >= 1)
        mMaskWidth = _BarOrigLen;
    else
        mMaskWidth = _BarOrigLen * fraction;
    // The revealed part of the bar, from its left edge.
    mBar->setScaleX(_BarOrigLen > 0 ? mMaskWidth / _BarOrigLen : 0);
}

}  // namespace GameBase::StartGame
