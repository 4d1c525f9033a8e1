#pragma once
// Checks that several display tests share.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Error.h"

namespace testdisplay {

inline void expectRect(const runtime::Rectangle& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.width, w);
    EXPECT_DOUBLE_EQ(r.height, h);
}

// The message of the runtime error the call throws, or "(no error)".
inline std::string errorMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const runtime::Error& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace testdisplay
