/*
 * Answers from the scene manager's stored entry message and from the copy scene, without creating
 * that scene.
 */
#include "battle/GameBase/MinorFight/model/SysCopyAnswers.h"

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"

namespace GameBase::MinorFight::model {

std::optional<Module::sysTips::CopyOffer> SysCopyAnswers::copyOffer() {
    auto scenes = MSSceneManger::getInstance();
    const auto& terms = scenes->scmd2013;
    // Without an entry message there is no offer at all, whereas a missing count inside one
    // becomes 0.
    if (!terms) return std::nullopt;
    return Module::sysTips::CopyOffer{terms->a_diamond, terms->b_add_tiems.isNull() ? 0 : terms->b_add_tiems->value,
                                      scenes->sceneId};
}

bool SysCopyAnswers::copySceneUp() {
    using view::MinorScene;
    // hasInstance() must come first, because getInstance() would create the scene and start
    // loading its atlas.
    return MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
}

}  // namespace GameBase::MinorFight::model
