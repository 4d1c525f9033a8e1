#pragma once
// Partial: created once by the game root; the guide's issue gives it its steps.
// The newcomer guide's controller.
namespace GameBase::NewerGuide::controller {

class NewerGuideController {
public:
    static NewerGuideController& GetInstance();
};

}  // namespace GameBase::NewerGuide::controller
