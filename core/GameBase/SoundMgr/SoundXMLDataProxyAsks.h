#pragma once
// The random draw of the music tables' random groups (tests provide their own;
// unprovided, the tables draw from their own generator).
#include "services/common/Seams/Seam.h"

namespace GameBase::SoundMgr {

struct SoundXMLDataProxyAsks {
    static constexpr const char* NAME = "SoundXMLDataProxyAsks";
    virtual ~SoundXMLDataProxyAsks() = default;

    // A uniform number in [0, 1).
    virtual double random() {
        common::Seams::unanswered(NAME, "random");
        return 0;
    }
};

}  // namespace GameBase::SoundMgr
