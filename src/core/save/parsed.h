#pragma once

#include <optional>
#include <string>

namespace Quorvil {

/// A record read from a save as far as it could be. A value that could not be read has its default, and the rest
/// is kept.
template <class Record>
struct Parsed {
    Record Value;
    /// Where the first value that could not be read stood, such as ".Levels[5].Score", or "" for the whole record.
    /// Nothing when all of it was read.
    std::optional<std::string> Unread;

    /// Notes a value that was left at its default. Only the first is named.
    void Drop(std::string where) {
        if (!Unread) Unread = std::move(where);
    }
};

}  // namespace Quorvil
