/*
 * Loops one clip on an inner sprite, with row or column art chosen by the type; starting and
 * ending share the clip, its spare and its subscriptions.
 */
#include "features/village/Module/village/view/VillageBuildingEffect.h"

#include "core/common/Display/EffectMovie.h"
#include "display/display/Sprite.h"
#include "features/village/Module/village/view/ViewParts.h"

namespace Module::village::view {

VillageBuildingEffect::VillageBuildingEffect(int32_t type) : _type(type) {
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
}

VillageBuildingEffect::~VillageBuildingEffect() = default;

void VillageBuildingEffect::PlayEffect() {
    playLoop(_CircleEff, *_skin, _type == ROW ? ROW_EFFECT : COLUMN_EFFECT, 0, 0, mEffect,
             [this] { OnCircleEffEnd(); }, mSpareEff);
}

// With no clip running there is nothing to wait for, so an idle connector counts as settled.
bool VillageBuildingEffect::settled() const { return !_CircleEff || _CircleEff->IsLoaded(); }

void VillageBuildingEffect::OnCircleEffEnd() { endLoop(_CircleEff, _skin.get(), mEffect, mSpareEff); }

}  // namespace Module::village::view
