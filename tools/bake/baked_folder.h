#pragma once

#include "bake/job.h"

namespace Bake {

/// The folder of results. Beside each result it keeps a stamp, the hash of the recipe that made it, so the folder stays
/// valid when it is copied elsewhere. Only one process has it open at a time: the constructor waits its turn.
class BakedFolder {
public:
    struct Outcome {
        int Made = 0;
        int Removed = 0;
        std::vector<std::string> Errors;  ///< One for each job that failed; its earlier result is left as it was.
    };

    explicit BakedFolder(const std::filesystem::path& root);
    ~BakedFolder();
    BakedFolder(const BakedFolder&) = delete;
    BakedFolder& operator=(const BakedFolder&) = delete;

    /// Runs the jobs that are out of date, and removes earlier results that no job makes any more.
    Outcome Update(const Jobs& jobs, unsigned threads);

private:
    bool IsCurrent(const Job& job) const;
    void Make(const Job& job, const std::filesystem::path& scratch) const;
    int RemoveStale(const Jobs& jobs) const;

    std::filesystem::path _root;
    std::filesystem::path _stamps;
    int _lock = -1;
};

}  // namespace Bake
