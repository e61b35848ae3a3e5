# nlohmann/json is headers only, so a cross build can use the build machine's copy. Only its
# folder is put on the include path (through a link in the build folder), never the build
# machine's /usr/include, whose C library headers would hide the target's.
find_path(BURIMORA_HOST_JSON_INCLUDE nlohmann/json.hpp
    PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT BURIMORA_HOST_JSON_INCLUDE)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev (tools/setup)")
endif()
set(json_include ${PROJECT_BINARY_DIR}/host-json/include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK ${BURIMORA_HOST_JSON_INCLUDE}/nlohmann ${json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_include})
