#pragma once
// The one teardown of a test's singletons: every living instance, of every
// lifetime, is ended the last created first (dispose, then drop), so the next
// test, or the next repetition of this one, starts from new ones.
#include "services/common/Singleton/Singleton.h"

namespace velmora::testing {

inline void endAllSingletons() { common::SingletonRegistry::endAll(common::Lifetime::Process); }

}  // namespace velmora::testing
