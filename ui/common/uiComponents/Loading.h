#pragma once
// The loading indicator. Partial: created once, shows nothing yet.
namespace common::uiComponents {

class Loading {
public:
    static void Init() { sInited = true; }
    static bool inited() { return sInited; }

private:
    static inline bool sInited = false;
};

}  // namespace common::uiComponents
