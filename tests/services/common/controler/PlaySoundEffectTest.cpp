/*
 * Sends sound requests over the game dispatcher and checks which key PlaySoundEffect hands to the
 * sound provider. A recording provider stands in for playback, and the handler hears requests only
 * between onRegist and onRemove.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/controler/PlaySoundEffect.h"
#include "services/common/controler/PlaySoundEffectAsks.h"

using common::controler::PlaySoundEffect;
using runtime::Value;

namespace {
// Keeps the keys in order of arrival; the test empties the list before each case.
struct PlayedEffects : common::controler::PlaySoundEffectAsks {
    std::vector<Value> keys;
    void playEffect(const Value& key) override { keys.push_back(key); }
};
}  // namespace

TEST(PlaySoundEffect, AnIdWinsOverANameAndZeroCountsAsAbsent) {
    auto sound = std::make_shared<PlayedEffects>();
    common::Seams::ScopedProvider<common::controler::PlaySoundEffectAsks> provided(sound);
    std::vector<Value>& played = sound->keys;
    PlaySoundEffect::onRegist();
    struct Case {
        Value request;
        Value key;
    };
    const Case cases[] = {
        {Value::object({{"soundName", "Mouse_Click"}}), Value("Mouse_Click")},
        {Value::object({{"soundId", 0}, {"soundName", "Mouse_Click"}}), Value("Mouse_Click")},
        {Value::object({{"soundId", 5}, {"soundName", "Open_Sound"}}), Value(5)},
        {Value::object({{"soundName", ""}}), Value::null()},
        {Value::object(), Value::null()},
    };
    for (const Case& c : cases) {
        played.clear();
        common::Events::GameDispatcher::sendNotify(common::Events::EffectMessage::PlaySoundEffect, c.request);
        ASSERT_EQ(played.size(), 1u);
        // Strict comparison also checks the type, so the id must arrive as the number 5 and an
        // empty name as null.
        EXPECT_TRUE(played[0].strictEquals(c.key)) << c.request.toString();
    }
    PlaySoundEffect::onRemove();
    common::Events::GameDispatcher::sendNotify(common::Events::EffectMessage::PlaySoundEffect, cases[0].request);
    // The one entry is left from the last case, so a size of 1 means the request sent after
    // onRemove played nothing.
    EXPECT_TRUE(played.size() == 1u);
    common::Events::GameDispatcher::dispose();
}
