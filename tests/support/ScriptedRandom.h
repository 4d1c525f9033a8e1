#pragma once
// Scripts runtime::Random for one test: the given draws in order, then `rest`;
// the process-wide generator is back when the object goes away.
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/runtime/lang/Random.h"

namespace testsupport {

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::initializer_list<double> draws = {}, double rest = 0)
        : ScriptedRandom(std::vector<double>(draws), rest) {}
    explicit ScriptedRandom(const std::vector<double>& draws, double rest = 0)
        : mDraws(draws.begin(), draws.end()), mRest(rest) {
        runtime::Random::use([this] {
            ++mTaken;
            if (mDraws.empty()) return mRest;
            double v = mDraws.front();
            mDraws.pop_front();
            return v;
        });
    }
    ~ScriptedRandom() { runtime::Random::use(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void push(std::initializer_list<double> draws) { mDraws.insert(mDraws.end(), draws); }
    size_t left() const { return mDraws.size(); }
    size_t taken() const { return mTaken; }

private:
    std::deque<double> mDraws;
    double mRest;
    size_t mTaken = 0;
};

}  // namespace testsupport
