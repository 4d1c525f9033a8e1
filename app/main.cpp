// Entry of the Velmora client.
#include <cstdio>
#include <cstring>

#include "platform/runtime/Clock.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: velmora [--window | --headless]");
            return 0;
        }
    }
    runtime::getTimer();
    std::puts("Velmora: platform started; the boot sequence is not built yet, exiting.");
    return 0;
}
