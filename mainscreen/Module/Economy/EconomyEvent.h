#pragma once
// Event names of the currencies record on the global bus.

namespace Module::Economy {

class EconomyEvent {
public:
    // Every store of the record (unless it is locked); no payload.
    static constexpr const char* ECONOMY_CHANGE = "mconomy_change";
};

}  // namespace Module::Economy
