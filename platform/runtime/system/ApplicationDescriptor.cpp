/*
 * Keeps one process-wide descriptor, built from the environment on the first current() call unless
 * set() came before it. Later changes to the environment go unseen until reset() empties the slot.
 */
#include "platform/runtime/system/ApplicationDescriptor.h"

#include <cstdlib>
#include <optional>

namespace runtime {
namespace {

std::optional<ApplicationDescriptor> gDescriptor;

std::string fromEnv(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return v && *v ? std::string(v) : std::string(fallback);
}

}  // namespace

const ApplicationDescriptor& ApplicationDescriptor::current() {
    if (!gDescriptor) {
        ApplicationDescriptor d;
        d.id = fromEnv("VELMORA_APP_ID", DEFAULT_ID);
        d.name = fromEnv("VELMORA_APP_NAME", DEFAULT_NAME);
        d.versionNumber = fromEnv("VELMORA_APP_VERSION", DEFAULT_VERSION);
        gDescriptor = std::move(d);
    }
    return *gDescriptor;
}

void ApplicationDescriptor::set(ApplicationDescriptor descriptor) { gDescriptor = std::move(descriptor); }

// Destroys the stored descriptor, so a reference from current() must not outlive this call.
void ApplicationDescriptor::reset() { gDescriptor.reset(); }

}  // namespace runtime
