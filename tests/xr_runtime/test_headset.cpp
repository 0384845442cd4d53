/*
 * Holds the single current headset, through which the runtime's functions reach what the wearer
 * does and record what the game did. Constructing one points the OpenXR loader at the test runtime
 * and its validation layer through environment variables, so it has to happen before the loader
 * reads them. Complaints then joins the runtime's refusals with the layer's log.
 */
#include "xr_runtime/test_headset.h"

#include <stb_image_write.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "xr_runtime/runtime/objects.h"

namespace XrRuntime {
namespace {

TestHeadset* current = nullptr;

}  // namespace

// A headset must exist; HasDevice tells whether one does.
TestHeadset& Device() {
    return *current;
}

bool HasDevice() {
    return current != nullptr;
}

// Hands the result back so that a caller can record and return in one statement.
XrResult Refuse(XrResult result, std::string reason) {
    Device().Refusals.push_back(std::move(reason));
    return result;
}

TestHeadset::TestHeadset(TestHardware hardware)
    : Hardware(std::move(hardware)),
      _validationLog(std::filesystem::temp_directory_path() / ("quorvil-xr-" + std::to_string(getpid()) + ".log")) {
    // Thrown before anything is changed, so the first headset and its environment stay in place.
    if (current) throw std::logic_error("Only one test headset can exist at a time");
    current = this;
    // An earlier headset in this process used the same file name, and its leftover lines would
    // count against this one.
    std::filesystem::remove(_validationLog);
    setenv("XR_RUNTIME_JSON", XR_RUNTIME_MANIFEST, 1);
    setenv("XR_ENABLE_API_LAYERS", "XR_APILAYER_LUNARG_core_validation", 1);
    setenv("XR_CORE_VALIDATION_EXPORT_TYPE", "text", 1);
    setenv("XR_CORE_VALIDATION_FILE_NAME", _validationLog.c_str(), 1);
}

TestHeadset::~TestHeadset() {
    for (const char* name : {"XR_RUNTIME_JSON", "XR_ENABLE_API_LAYERS", "XR_CORE_VALIDATION_EXPORT_TYPE",
                             "XR_CORE_VALIDATION_FILE_NAME"}) {
        unsetenv(name);
    }
    std::error_code ignored;
    // The overload with an error code does not throw when the removal fails, which a destructor
    // must not do.
    std::filesystem::remove(_validationLog, ignored);
    current = nullptr;
}

std::vector<std::string> TestHeadset::Complaints() const {
    std::vector<std::string> complaints = Refusals;
    std::ifstream log(_validationLog);
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with("[VALID_")) complaints.push_back(line);
    }
    return complaints;
}

bool TestHeadset::SaveEyes(const std::filesystem::path& file) const {
    const auto& [left, right] = Eyes;
    // The rows are joined side by side, so the heights must match, while the widths may differ.
    if (left.Pixels.empty() || left.Height != right.Height) return false;

    std::vector<glm::u8vec3> pair;
    for (int y = 0; y < left.Height; ++y) {
        for (const EyeImage& eye : Eyes) {
            // Alpha is dropped here, matching the 3 channels written below.
            for (int x = 0; x < eye.Width; ++x) pair.emplace_back(eye.At(x, y));
        }
    }
    return stbi_write_png(file.c_str(), left.Width + right.Width, left.Height, 3, pair.data(), 0) != 0;
}

}  // namespace XrRuntime
