/*
 * Gives senders and listeners one shared string for the texture refill event.
 */
#pragma once

namespace common::Events {

class TextureEventDefine {
public:
    static constexpr const char* TEXTURE_REFILL = "texture_refill";
};

}  // namespace common::Events
