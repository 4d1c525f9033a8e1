#pragma once
// Where the map manager finds a scene's description file when something other
// than the dungeon catalogue should say (tests): the record's xmlId, none
// without a record. Only asked when provided.
#include <cstdint>
#include <optional>

#include "services/common/Seams/Seam.h"

namespace GameBase::Map::model {

struct MapManagerAsks {
    static constexpr const char* NAME = "MapManagerAsks";
    virtual ~MapManagerAsks() = default;

    virtual std::optional<int32_t> xmlIdOf(int32_t /*sceneId*/) {
        ::common::Seams::unanswered(NAME, "xmlIdOf");
        return std::nullopt;
    }
};

}  // namespace GameBase::Map::model
