# house_header_check(TARGET)
# Compiles every project header alone (syntax only, no sanitizers), so a header that leans on
# what its includers happened to include first fails the build. One small source per header, each
# checked again only when it or something it includes changes; the compiler launcher (ccache)
# applies when one is set.
function(house_header_check target)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}"
         "${PROJECT_SOURCE_DIR}/engine/*.h" "${PROJECT_SOURCE_DIR}/platform/*.h"
         "${PROJECT_SOURCE_DIR}/framework/*.h" "${PROJECT_SOURCE_DIR}/studio/*.h"
         "${PROJECT_SOURCE_DIR}/game/*.h" "${PROJECT_SOURCE_DIR}/publishing/*.h"
         "${PROJECT_SOURCE_DIR}/online/*.h" "${PROJECT_SOURCE_DIR}/app/*.h" "${PROJECT_SOURCE_DIR}/tests/*.h" "${PROJECT_SOURCE_DIR}/bench/*.h")
    set(flags -std=c++${CMAKE_CXX_STANDARD} -Wall -Wextra -Wpedantic -I${PROJECT_SOURCE_DIR} ${STB_CFLAGS}
              ${HTTPLIB_CFLAGS} -DHOUSE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    set(dir "${CMAKE_BINARY_DIR}/header_check")
    set(stamps)
    foreach(header IN LISTS headers)
        string(MAKE_C_IDENTIFIER "${header}" name)
        set(source "${dir}/${name}.cpp")
        set(stamp "${dir}/${name}.ok")
        file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n")
        add_custom_command(
            OUTPUT "${stamp}"
            COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} ${flags} -fsyntax-only -MD -MF
                    "${stamp}.d" -MT "${stamp}" -c "${source}"
            COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
            DEPENDS "${source}"
            DEPFILE "${stamp}.d"
            COMMENT "Header alone: ${header}"
            VERBATIM)
        list(APPEND stamps "${stamp}")
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${stamps})
endfunction()
