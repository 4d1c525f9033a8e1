#pragma once
// The application descriptor: identifier, display name and version number that
// the runtime reports (NativeApplication's applicationID and descriptor). They
// come from the build unless $VELMORA_APP_ID, $VELMORA_APP_NAME or
// $VELMORA_APP_VERSION replace them; tests set them directly.
#include <string>

namespace runtime {

struct ApplicationDescriptor {
    static constexpr const char* DEFAULT_ID = "com.lumio.velmora";
    static constexpr const char* DEFAULT_NAME = "Velmora";
    static constexpr const char* DEFAULT_VERSION = "1.0.0";

    std::string id = DEFAULT_ID;
    std::string name = DEFAULT_NAME;
    std::string versionNumber = DEFAULT_VERSION;

    static const ApplicationDescriptor& current();
    static void set(ApplicationDescriptor descriptor);
    // Back to the build's values and the environment's.
    static void reset();
};

}  // namespace runtime
