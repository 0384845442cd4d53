/*
 * Checks each format string against its arguments at compile time, then drops the argument types
 * so that a single ordinary function does the formatting.
 */
#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

// The values index the table of console levels in the source file, so the two orders must match.
enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        // The arguments are only referred to, which is enough as `Write` is done with them before
        // this returns.
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Takes the log away from the console for as long as it lives.
    class Redirect {
    public:
        explicit Redirect(Sink sink);
        // A copy would put the previous sink back a second time.
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;
        ~Redirect();

    private:
        Sink _previous;
    };

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace Engine
