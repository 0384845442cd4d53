#include "bake/baked_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <set>
#include <thread>

#include "bake/files.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

/// Raise this when a change to the tool alters what it makes of the same sources.
constexpr int Revision = 1;

/// 64-bit FNV-1a, which unlike std::hash is the same in every build.
std::string StampOf(const Job& job) {
    uint64_t hash = 0xcbf29ce484222325;
    for (unsigned char byte : job.Recipe) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{} {:016x}\n", Revision, hash);
}

}  // namespace

BakedFolder::BakedFolder(const fs::path& root) : _root(fs::absolute(root)), _stamps(_root / ".stamps") {
    fs::create_directories(_root);
    _lock = open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0 || flock(_lock, LOCK_EX) != 0) {
        const int error = errno;
        if (_lock >= 0) close(_lock);
        throw std::system_error(error, std::generic_category(), "cannot lock " + _root.string());
    }
}

BakedFolder::~BakedFolder() {
    close(_lock);
}

BakedFolder::Outcome BakedFolder::Update(const Jobs& jobs, unsigned threads) {
    const fs::path scratch = _root / ".scratch";
    std::vector<std::string> errors(jobs.size());
    std::atomic<size_t> next = 0;
    std::atomic<int> made = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            try {
                if (IsCurrent(jobs[i])) continue;
                Make(jobs[i], scratch / std::to_string(i));
                ++made;
            } catch (const std::exception& error) {
                errors[i] = fmt::format("{}: {}: {}", jobs[i].Origin, jobs[i].Output.string(), error.what());
            }
        }
    };

    fs::remove_all(scratch);
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work);
        work();
    }
    fs::remove_all(scratch);

    std::erase(errors, "");
    return {.Made = made, .Removed = RemoveStale(jobs), .Errors = std::move(errors)};
}

bool BakedFolder::IsCurrent(const Job& job) const {
    const fs::path stamp = _stamps / job.Output;
    return fs::exists(_root / job.Output) && fs::exists(stamp) && ReadFile(stamp) == StampOf(job);
}

void BakedFolder::Make(const Job& job, const fs::path& scratch) const {
    const fs::path aside = scratch / job.Output.filename(), result = _root / job.Output;
    fs::create_directories(scratch);
    job.Make(aside);

    // Blank until the result is in place, so that an interrupted run never leaves a stamp on the wrong file.
    WriteFile(_stamps / job.Output, "");
    fs::create_directories(result.parent_path());
    fs::rename(aside, result);
    WriteFile(_stamps / job.Output, StampOf(job));
    fs::remove_all(scratch);
}

int BakedFolder::RemoveStale(const Jobs& jobs) const {
    std::set<fs::path> wanted;
    for (const Job& job : jobs) wanted.insert(job.Output);

    // Going by the stamps spares every file that the bake did not make.
    int removed = 0;
    for (const fs::path& stamp : FindFiles(_stamps, "*")) {
        const fs::path output = stamp.lexically_relative(_stamps);
        if (wanted.contains(output)) continue;
        fs::remove(_root / output);
        fs::remove(stamp);
        ++removed;
    }
    return removed;
}

}  // namespace Bake
