# What nearly every source file includes, compiled once for each target.
set(QUORVIL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Collects the source files under the given folders, leaving out programs' entry points.
function(quorvil_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Component and asset types register themselves from their own source files, which nothing else may refer to, so a
# layer is linked whole.
function(quorvil_add_layer name)
    add_library(${name}_objects OBJECT ${ARGN})
    target_precompile_headers(${name}_objects PRIVATE ${QUORVIL_COMMON_HEADERS})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${name}_objects)
    target_sources(${name} INTERFACE "$<FILTER:$<TARGET_OBJECTS:${name}_objects>,INCLUDE,\\.o$>")
endfunction()
