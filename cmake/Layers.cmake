# Makes the current folder a static library of its sources, less Main.cpp and those matching EXCLUDE. Its headers are
# reached as "<folder name>/...", and only by what links to it: an include against the layering does not build.
function(isles_add_layer target)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    add_library(${target} STATIC ${sources})

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(headers ${CMAKE_BINARY_DIR}/layers/${target})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${headers}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${headers})
endfunction()
