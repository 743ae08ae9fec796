include_guard(GLOBAL)

# house_library(NAME FOLDER [RECURSE] [DEPS lib...] [EXTERNAL target...])
# One library per leaf folder, built from every .cpp in it: static, or shared with HOUSE_SHARED_LIBS.
# With RECURSE the leaf is the folder and all its sub-folders (one leaf with a folder per subsystem),
# and its test program gathers the tests of the mirrored sub-folders too.
# DEPS names project libraries, which must already exist, so a wrong-way dependency fails at
# configure time.
# A folder without sources yet becomes an interface library, so later layers can already name it.
function(house_library name folder)
    cmake_parse_arguments(ARG "RECURSE" "" "DEPS;EXTERNAL" ${ARGN})
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    else()
        file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    endif()
    foreach(dep IN LISTS ARG_DEPS)
        if(NOT TARGET ${dep})
            message(FATAL_ERROR "${name}: dependency ${dep} is not declared below it")
        endif()
    endforeach()
    if(sources)
        if(HOUSE_SHARED_LIBS)
            add_library(${name} SHARED ${sources})
        else()
            add_library(${name} STATIC ${sources})
        endif()
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_EXTERNAL})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_EXTERNAL})
    endif()
    # The closure of project libraries, for whole-archive linking of executables.
    set(closure ${name})
    foreach(dep IN LISTS ARG_DEPS)
        get_property(depClosure GLOBAL PROPERTY HOUSE_CLOSURE_${dep})
        list(APPEND closure ${depClosure})
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set_property(GLOBAL PROPERTY HOUSE_CLOSURE_${name} "${closure}")
    set_property(GLOBAL PROPERTY HOUSE_DEPS_${name} "${ARG_DEPS}")
    set_property(GLOBAL APPEND PROPERTY HOUSE_FOLDER_OF_${name} "${folder}")
    set_property(GLOBAL PROPERTY HOUSE_RECURSE_${name} ${ARG_RECURSE})
    set_property(GLOBAL APPEND PROPERTY HOUSE_LIBRARIES ${name})
endfunction()

# Links an executable against project libraries. Every object of every static library in the
# closure is linked (whole archive) so that types registering themselves from static initialisers,
# and named only in scene or template files, are always present. Shared libraries are loaded whole
# anyway; they are kept as needed even where the program names none of their symbols.
function(house_link_executable exe)
    set(closure)
    foreach(lib IN LISTS ARGN)
        get_property(libClosure GLOBAL PROPERTY HOUSE_CLOSURE_${lib})
        list(APPEND closure ${libClosure})
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set(archives)
    foreach(lib IN LISTS closure)
        get_target_property(kind ${lib} TYPE)
        if(kind STREQUAL "STATIC_LIBRARY")
            list(APPEND archives "$<TARGET_FILE:${lib}>")
        endif()
    endforeach()
    if(archives)
        target_link_options(${exe} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
    endif()
    if(HOUSE_SHARED_LIBS)
        target_link_options(${exe} PRIVATE "LINKER:--no-as-needed")
    endif()
    target_link_libraries(${exe} PRIVATE ${ARGN})
endfunction()

# house_runtime_inside(EXE): the program carries the C++ runtime in itself, for the programs a
# player starts (SQLite it carries already, as every program of static leaves does through
# HOUSE_SQLITE). Loading libstdc++ and libsqlite3 at each start, and binding the program's nine
# thousand references to the runtime's type information, took about a millisecond of the game's
# eleven to its cover page. The shared test build keeps the shared runtime, which its leaves
# share, and so do the sanitizers, whose runtime replaces the allocation functions the C++
# runtime would bring in.
function(house_runtime_inside exe)
    if(NOT HOUSE_SHARED_LIBS AND NOT HOUSE_SANITIZE)
        target_link_options(${exe} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
endfunction()

# house_write_leaf_table(KIND OUTPUT): every leaf from the bottom up, in declaration order, one a
# line: "folder: ..." with the folders of the libraries its HOUSE_<KIND>_<lib> property names (a
# library without a folder, such as `engine`, by its name). KIND is DEPS (the direct DEPS) or
# CLOSURE (the whole link closure).
function(house_write_leaf_table kind output)
    get_property(libraries GLOBAL PROPERTY HOUSE_LIBRARIES)
    set(table "")
    foreach(lib IN LISTS libraries)
        get_property(folder GLOBAL PROPERTY HOUSE_FOLDER_OF_${lib})
        get_property(names GLOBAL PROPERTY HOUSE_${kind}_${lib})
        set(folders)
        foreach(name IN LISTS names)
            get_property(nameFolder GLOBAL PROPERTY HOUSE_FOLDER_OF_${name})
            if(nameFolder)
                list(APPEND folders ${nameFolder})
            else()
                list(APPEND folders ${name})
            endif()
        endforeach()
        list(JOIN folders " " foldersText)
        string(APPEND table "${folder}: ${foldersText}\n")
    endforeach()
    file(GENERATE OUTPUT "${output}" CONTENT "${table}")
endfunction()

# The floors, each leaf with its direct DEPS, written to Floors.txt at the top of the build tree once
# every leaf is declared; scripts/floors.sh prints it.
cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL house_write_leaf_table DEPS [[${CMAKE_BINARY_DIR}/Floors.txt]])")

# house_linked_folders(TARGET OUT): the leaf folders whose headers TARGET may include, those of
# every leaf it links, directly or through the usage requirements of the project libraries it links
# (test_support, say). Imported targets, link-only items and plain flags add nothing.
function(house_linked_folders target out)
    get_target_property(items ${target} LINK_LIBRARIES)
    if(NOT items)
        set(items)
    endif()
    set(seen)
    set(folders)
    while(items)
        list(POP_FRONT items item)
        if(item IN_LIST seen OR item MATCHES "^(\\$<|::@|-)")
            continue()
        endif()
        list(APPEND seen ${item})
        get_property(closure GLOBAL PROPERTY HOUSE_CLOSURE_${item})
        if(closure)
            foreach(lib IN LISTS closure)
                get_property(folder GLOBAL PROPERTY HOUSE_FOLDER_OF_${lib})
                list(APPEND folders ${folder})
            endforeach()
        elseif(TARGET ${item})
            get_target_property(imported ${item} IMPORTED)
            get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
            if(NOT imported AND more)
                list(APPEND items ${more})
            endif()
        endif()
    endwhile()
    list(REMOVE_DUPLICATES folders)
    set(${out} "${folders}" PARENT_SCOPE)
endfunction()

# house_write_program_closures(OUTPUT): for every source file of the tree that a target other than
# a leaf library compiles (programs, tests, benchmarks, fuzz targets, test_support), one line
# "file: folders..." with the leaf folders that target links (house_linked_folders). A file that
# several targets compile has a line for each. Called once every target is declared (deferred to the
# end of the top directory), so that the benchmarks declared after the tests are in it too.
function(house_write_program_closures output)
    set(directories "${PROJECT_SOURCE_DIR}")
    set(table "")
    while(directories)
        list(POP_FRONT directories dir)
        get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${subdirectories})
        get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            get_property(leafFolder GLOBAL PROPERTY HOUSE_FOLDER_OF_${target})
            if(leafFolder OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
                continue()
            endif()
            get_target_property(sources ${target} SOURCES)
            get_target_property(sourceDir ${target} SOURCE_DIR)
            house_linked_folders(${target} folders)
            list(JOIN folders " " foldersText)
            foreach(source IN LISTS sources)
                if(source MATCHES "^\\$<")
                    continue()
                endif()
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${sourceDir}" NORMALIZE OUTPUT_VARIABLE path)
                cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE inTree)
                cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${path}" NORMALIZE inBuild)
                if(inTree AND NOT inBuild)
                    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
                    string(APPEND table "${relative}: ${foldersText}\n")
                endif()
            endforeach()
        endforeach()
    endwhile()
    file(GENERATE OUTPUT "${output}" CONTENT "${table}")
endfunction()
