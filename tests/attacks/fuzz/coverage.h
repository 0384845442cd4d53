#pragma once

#include <cstdint>
#include <vector>

namespace Quorvil::Attacks {

/// Counts the branches taken in code that was compiled with -fsanitize-coverage=trace-pc, in this process and in those
/// forked from it. One at a time.
class Coverage {
public:
    Coverage();
    Coverage(const Coverage&) = delete;
    ~Coverage();

    void BeginRun();
    /// Whether the run took a branch for the first time, or a markedly different number of times.
    bool EndRun();
    int Branches() const;

private:
    std::vector<std::uint8_t> _seen;  ///< For each branch, a bit for each power of two that its count has been near.
};

}  // namespace Quorvil::Attacks
