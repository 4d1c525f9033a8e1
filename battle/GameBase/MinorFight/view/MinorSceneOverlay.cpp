// The battle overlay's entry points in their smallest form: the scene type and
// background switch, and the hero items shown or emptied. The overlay's own
// work (bars, buffs, auras, skill choice, attack effects) comes with it.
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "core/common/BitmapSprite.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"

namespace GameBase::MinorFight::view {

void MinorScene::setType(int32_t value) {
    _type = value;
    if (skinLoaded) speedInit();
}

void MinorScene::setBG_VISIBLE(bool value) {
    _vis = value;
    if (!skinLoaded) return;
    // The map layer follows its map's load, not this switch.
    const std::initializer_list<engine::display::DisplayObject*> parts = {
        _bgImage.get(), _elementLayer.get(), _effectLayer.get(), _weatherBackgroundLayer.get(), _img.get()};
    for (auto* part : parts)
        if (part) part->setVisible(value);
}

void MinorScene::updateMercItem(const std::shared_ptr<model::BattleCondition>& condition, engine::display::Sprite* item,
                                bool) {
    if (item) item->setVisible(condition != nullptr);
}

void MinorScene::touchSkill(engine::events::Event*) {}
void MinorScene::setAuto() {}
void MinorScene::changeAuto() {}
void MinorScene::clearAllAura() {}
void MinorScene::removeAoyiName() {}
void MinorScene::clearAllBuffEffect() {}
void MinorScene::addReport(const std::string&, uint32_t) {}

}  // namespace GameBase::MinorFight::view
