/*
 * Gives the album's model, controller and listeners one shared constant for each notification
 * name.
 */
#pragma once
// The older codex's bus events; each value is its own name.
namespace Module::tujian::message {

struct TuJianMessage {
    // Carries the new entry's id alone.
    static constexpr const char* tuJianAddItem = "tuJianAddItem";
    static constexpr const char* tuJianDelItem = "tuJianDelItem";
    // Carries an object with the boxed oldValue and newValue.
    static constexpr const char* tuJianItemUpdate = "tuJianItemUpdate";
    // Carries null; listeners read the model instead.
    static constexpr const char* tuJianUpdateList = "tuJianUpdateList";
    static constexpr const char* tuJianInfoWatch = "tuJianInfoWatch";
    static constexpr const char* tuJianItemSelect = "tuJianItemSelect";
    static constexpr const char* tuJianSelectType = "tuJianSelectType";
    static constexpr const char* tuJianSelectStarType = "tuJianSelectStarType";
};

}  // namespace Module::tujian::message
