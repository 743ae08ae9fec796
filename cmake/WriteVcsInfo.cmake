# Writes the build-info file that the game's build-info label reads from its streaming assets:
# {"CommitId": the source revision (its first 12 hexadecimal digits, so that the label fits an
# upright screen), "LoadTime": the build time in UTC as "dd-MM-yyyy HH:mm"}.
# A tree outside git gets the revision "unknown". SOURCE_DATE_EPOCH, when set, fixes the time.
#   cmake -DSOURCE_DIR=<checkout> -DOUTPUT=<file> -P WriteVcsInfo.cmake
if(NOT SOURCE_DIR OR NOT OUTPUT)
    message(FATAL_ERROR "WriteVcsInfo.cmake needs SOURCE_DIR and OUTPUT")
endif()
set(commit "")
find_program(GIT git)
if(GIT)
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD OUTPUT_VARIABLE commit
                    RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT result EQUAL 0)
        set(commit "")
    endif()
endif()
if(NOT commit MATCHES "^[0-9a-f]+$")
    set(commit "unknown")
endif()
# The time is the build time of the revision: a build of the revision the file already names
# leaves the file alone, so a build with nothing to do changes nothing beside the game.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
    if(old MATCHES "\"CommitId\":\"([^\"]*)\"" AND CMAKE_MATCH_1 STREQUAL commit
       AND old MATCHES "\"LoadTime\":\"[0-9][0-9]-[0-9][0-9]-[0-9][0-9][0-9][0-9] [0-9][0-9]:[0-9][0-9]\"")
        return()
    endif()
endif()
string(TIMESTAMP now "%d-%m-%Y %H:%M" UTC)
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${OUTPUT}" "{\"CommitId\":\"${commit}\",\"LoadTime\":\"${now}\"}\n")
