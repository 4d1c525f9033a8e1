#pragma once
// What the details window's equipment page asks of the item store: a hero's
// worn pieces by slot and a piece's definition. Unanswered: nothing worn, no
// definition.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew::Ziliao::view {

struct YLZiliaoEquipItemAsks {
    static constexpr const char* NAME = "YLZiliaoEquipItemAsks";
    // An owned piece, as the item store keeps it; only the answers look inside.
    using Piece = std::shared_ptr<void>;
    // A piece's definition as the page shows it.
    struct ItemLine {
        std::string name;
        std::string describe;
        int32_t quality = 0;
        int32_t silver = 0;
        int32_t type_2 = 0;
        int32_t att = 0;
        int32_t def = 0;
        int32_t hp = 0;
    };
    virtual ~YLZiliaoEquipItemAsks() = default;

    // Entry i (1 to 4) is slot i, null when empty.
    virtual std::vector<Piece> roleEquipments(Socket::MercId /*hero*/) {
        ::common::Seams::unanswered(NAME, "roleEquipments");
        return {};
    }
    virtual std::optional<ItemLine> itemLine(const Piece& /*piece*/) {
        ::common::Seams::unanswered(NAME, "itemLine");
        return std::nullopt;
    }
};

}  // namespace Module::YingLingNew::Ziliao::view
