#pragma once
// The summaries' timing: each work is run a few times and the fastest run counts.

#include <algorithm>
#include <chrono>
#include <functional>

namespace qs::bench {

// The best of `runs` runs of `work`, in seconds; `prepare` runs before each and is not timed.
inline double bestOf(const std::function<void()> &prepare, const std::function<void()> &work, int runs = 5)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto t0 = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

inline double bestOf(const std::function<void()> &work, int runs = 5)
{
    return bestOf([] {}, work, runs);
}

}  // namespace qs::bench
