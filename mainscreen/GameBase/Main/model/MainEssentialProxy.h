#pragma once
// Brings the data of a fresh login into the client: forgets what the core
// managers kept, then asks every feature for its first data, in a fixed order
// and within one frame. It keeps no data itself; the answers reach the handlers
// of the features' controllers. The steps are MainHooks' lists.
namespace GameBase::Main::model {

class MainEssentialProxy {
public:
    static MainEssentialProxy& getInstance();

    // resetData(), then the first requests.
    void requestEssentialData();
    // The managers' dispose(), in order; the currencies and the account record stay.
    void resetData();

private:
    MainEssentialProxy() = default;
};

}  // namespace GameBase::Main::model
