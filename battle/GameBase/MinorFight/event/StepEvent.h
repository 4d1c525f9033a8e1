#pragma once
// Walk events on the scene dispatcher.
namespace GameBase::MinorFight::event {

class StepEvent {
public:
    static constexpr const char* ALL_STEP_COMPLETE = "ALL_STEP_COMPLETE";
    static constexpr const char* STEP_COMPLETE = "STEP_COMPLETE";
    static constexpr const char* END_IS_MOVE = "END_IS_MOVE";
    static constexpr const char* MOVE = "move";
    static constexpr const char* CAIJI = "caiji";
    static constexpr const char* BATTLE = "battle";
    static constexpr const char* STORY = "story";
    // An opened box: the scene answers with STEP_COMPLETE.
    static constexpr const char* OPEN_BOX = "openBox";
};

}  // namespace GameBase::MinorFight::event
