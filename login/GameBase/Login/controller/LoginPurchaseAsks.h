#pragma once
// What the login asks of the purchase the player started, when the server
// sends its pay code (4204).
#include "platform/runtime/lang/Value.h"
#include "services/common/Seams/Seam.h"

namespace GameBase::Login::controller {

struct LoginPurchaseAsks {
    static constexpr const char* NAME = "LoginPurchaseAsks";
    virtual ~LoginPurchaseAsks() = default;

    // The goods of the purchase that waits for its pay code ({desc, money, ...});
    // null when none.
    virtual runtime::Value pendingPurchase() {
        common::Seams::unanswered(NAME, "pendingPurchase");
        return {};
    }
    // The purchase was handed to the channel's payment.
    virtual void purchaseHandedOver() { common::Seams::unanswered(NAME, "purchaseHandedOver"); }
};

}  // namespace GameBase::Login::controller
