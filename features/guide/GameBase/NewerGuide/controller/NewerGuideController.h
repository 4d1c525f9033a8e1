#pragma once
// The newcomer guide's controller. Partial: created once by the game root; the
// guide's issue gives it its steps.
namespace GameBase::NewerGuide::controller {

class NewerGuideController {
public:
    static NewerGuideController& GetInstance();
};

}  // namespace GameBase::NewerGuide::controller
