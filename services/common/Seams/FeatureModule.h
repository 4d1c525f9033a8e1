#pragma once
// A feature's module: the one function through which a feature installs, at
// start-up, what earlier libraries and the program ask of it (its controllers
// and steps in the main screen's lists, its logout resets, its answers to the
// earlier libraries' questions, its tour stops). Each feature has exactly one,
// in features/<name>/<Name>Feature.cpp:
//
//     VELMORA_FEATURE_MODULE(copy) {
//         using GameBase::Main::controller::MainHooks;
//         MainHooks::install(MainStep::CopyContentCtrl, [] { ... });
//     }
//
// The program calls every feature's module once, in the order of the feature
// list the build generates (app/FeatureModules.cpp.in); `<name>` is the
// feature's folder.
#define VELMORA_FEATURE_MODULE(name) \
    namespace velmora::features {    \
    void install_##name();           \
    }                                \
    void velmora::features::install_##name()

// Declares a feature's module where it is called by hand (a feature's own tests).
#define VELMORA_FEATURE_MODULE_DECLARATION(name) \
    namespace velmora::features {                \
    void install_##name();                       \
    }
