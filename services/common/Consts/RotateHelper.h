#pragma once
// Turns a row of display objects that a container shows at their home places,
// slot by slot, until a chosen one stands in the middle slot: each one-slot turn
// slides every object to its neighbour's place in TotFrame engine frames, the
// object leaving one end reappearing at the other. Objects shrink and fade with
// their distance from the middle (down to Scale and Alpha at the middle's x).
// Slots and objects count from 1.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Consts/RotateCfg.h"

namespace engine::events {
class Event;
}

namespace common::Consts {

class RotateHelper : public engine::display::Sprite {
public:
    using ObjectPtr = std::shared_ptr<engine::display::DisplayObject>;

    // The objects' current places become the slots' homes; the middle object is
    // the first Center.
    RotateHelper(const std::shared_ptr<engine::display::Sprite>& container, std::vector<ObjectPtr> objects,
                 double scale, double alpha);
    ~RotateHelper() override;

    std::string className() const override { return "RotateHelper"; }
    // Ends a turn under way (the objects stay where they are).
    void dispose() override;

    // Turns until `object` stands in the middle. During a turn only the target
    // changes. An object the carousel does not hold is ignored (it could never
    // reach the middle).
    void setCenter(const engine::display::DisplayObject* object);
    void turnLeft();
    void turnRight();
    // Every object to its slot's home; then on towards Center.
    void resetAll();
    void move(const RotateCfg& cfg);
    void startTurn(engine::events::Event* event = nullptr);

    ObjectPtr getObjByIndex(int32_t k) const;
    int32_t getNextRightIndex(int32_t k) const { return k >= _total ? 1 : k + 1; }
    int32_t getNextLeftIndex(int32_t k) const { return k <= 1 ? _total : k - 1; }

    std::weak_ptr<engine::display::Sprite> Parrent;
    std::vector<ObjectPtr> _objArray;         // object k at k - 1
    std::vector<runtime::Point> _pointArray;  // slot k's home at k
    std::vector<RotateCfg> _rotateArray;      // slot k at k
    int32_t _total = 0;
    int32_t _centerIndex = 1;
    runtime::Point _centerPoint;
    ObjectPtr Center;
    bool _isRunning = false;
    int32_t TotFrame = 6;
    int32_t CurrentFrame = 0;
    double Scale = 1;
    double Alpha = 1;

private:
    void turn(bool left);
    // The value of a property with base b for the object's current distance from the middle.
    double appearance(const engine::display::DisplayObject& o, double base) const;
    void applyScale(engine::display::DisplayObject& o) const;
    ObjectPtr objectInSlot(int32_t slot) const { return getObjByIndex(_rotateArray[slot].objIndex); }

    runtime::Subscription mTurn;
};

}  // namespace common::Consts
