# Included into the project as CMAKE_PROJECT_burimora_INCLUDE by tools/package-windows: writes
# what the Windows packages take from the build into package_info.txt in the build folder, once
# the top CMakeLists.txt has been read, so that the version and the list of example quizzes
# have one home each (project(VERSION) and BURIMORA_EXAMPLE_QUIZZES).
function(burimora_write_package_info)
    set(info "version=${PROJECT_VERSION}\n")
    foreach(example IN LISTS BURIMORA_EXAMPLE_QUIZZES)
        string(APPEND info "example=${example}\n")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/package_info.txt "${info}")
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL burimora_write_package_info)
