/*
 * Formats a message and hands it to the redirected sink or, without one, to a coloured logger on
 * stderr. Redirects share one variable and each puts back the sink it replaced, so they must end
 * in the reverse order of their making.
 */
#include "engine/base/log.h"

#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine {
namespace {

Log::Sink redirected;

void WriteToConsole(LogLevel level, std::string_view text) {
    // Made by the first message that gets here, and kept for the later ones.
    static spdlog::logger console = [] {
        spdlog::logger logger("console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%T.%e %^%-7l%$ %v");
        return logger;
    }();
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(Levels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

}  // namespace

Log::Redirect::Redirect(Sink sink) : _previous(std::exchange(redirected, std::move(sink))) {}

Log::Redirect::~Redirect() {
    redirected = std::move(_previous);
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(std::back_inserter(buffer), format, args);
    // A view into the local buffer: a sink that keeps the text must copy it.
    const std::string_view text(buffer.data(), buffer.size());
    if (redirected) {
        redirected(level, text);
    } else {
        WriteToConsole(level, text);
    }
}

}  // namespace Engine
