/*
 * Picks a leaf's picture and prepares the tween that moves it. The tween itself animates just the
 * rotation; its update callback places the leaf on the curve through LeafGenerator::onImageUpdate.
 */
#include "battle/scene/weather/Leaf.h"

#include "battle/scene/weather/LeafGenerator.h"
#include "battle/scene/weather/WeatherRandom.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"

namespace scene::weather {

void Leaf::init() {
    static const std::string first = std::string(PICTURE_DIR) + PICTURE_1;
    static const std::string second = std::string(PICTURE_DIR) + PICTURE_2;
    // A draw of 0.5 picks the first picture, a draw of 0.1 the second.
    loadPicture(WeatherRandom::next() > FIRST_PICTURE_ABOVE ? first : second);
}

const std::shared_ptr<engine::animation::Tween>& Leaf::fall(const runtime::Point& p0, const runtime::Point& p1,
                                                            const runtime::Point& p2, double time, double rotation) {
    using engine::animation::Transitions;
    using engine::animation::Tween;
    auto self = std::static_pointer_cast<Leaf>(shared_from_this());
    if (mFall)
        mFall->reset(self, time, Transitions::LINEAR);
    else
        mFall = std::make_shared<Tween>(self, time, Transitions::LINEAR);
    mFall->animate("rotation", rotation);
    // The callback reads the points from these members at each update, so one callback serves
    // every later curve.
    mP0 = p0;
    mP1 = p1;
    mP2 = p2;
    if (!mOnFall) {
        // A strong pointer here would make the leaf own itself through mOnFall and never be freed.
        std::weak_ptr<Leaf> weak = self;
        mOnFall = std::make_shared<const runtime::Function>([weak] {
            if (auto leaf = weak.lock(); leaf && leaf->mFall)
                LeafGenerator::onImageUpdate(*leaf->mFall, *leaf, leaf->mP0, leaf->mP1, leaf->mP2);
        });
    }
    mFall->setSharedOnUpdate(mOnFall);
    mFall->setSharedOnComplete(completion());
    return mFall;
}

}  // namespace scene::weather
