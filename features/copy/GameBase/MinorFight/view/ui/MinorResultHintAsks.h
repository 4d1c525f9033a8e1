#pragma once
// What the dungeon result asks about its defeat hint. Its own answers are the
// growth feature's hint (the copy feature links it); tests provide their own.
#include <memory>

namespace engine::display {
class DisplayObject;
}

namespace GameBase::MinorFight::view::ui {

struct MinorResultHintAsks {
    static constexpr const char* NAME = "MinorResultHintAsks";
    virtual ~MinorResultHintAsks() = default;
    // Whether a defeat hint fits the player and is not switched off.
    virtual bool wantsDefeatHint();
    // Makes the hint view once, and fills it before each showing.
    virtual std::shared_ptr<engine::display::DisplayObject> makeDefeatHint();
    virtual void fillDefeatHint(engine::display::DisplayObject& hint);
};

}  // namespace GameBase::MinorFight::view::ui
