# Writes the build-info file that the game's build-info label reads from its streaming assets:
# {"CommitId": the source revision, "LoadTime": the build time in UTC as "dd-MM-yyyy HH:mm"}.
# A tree outside git gets the revision "unknown". SOURCE_DATE_EPOCH, when set, fixes the time.
#   cmake -DSOURCE_DIR=<checkout> -DOUTPUT=<file> -P WriteVcsInfo.cmake
if(NOT SOURCE_DIR OR NOT OUTPUT)
    message(FATAL_ERROR "WriteVcsInfo.cmake needs SOURCE_DIR and OUTPUT")
endif()
set(commit "")
find_program(GIT git)
if(GIT)
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse HEAD OUTPUT_VARIABLE commit
                    RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT result EQUAL 0)
        set(commit "")
    endif()
endif()
if(NOT commit MATCHES "^[0-9a-f]+$")
    set(commit "unknown")
endif()
string(TIMESTAMP now "%d-%m-%Y %H:%M" UTC)
set(text "{\"CommitId\":\"${commit}\",\"LoadTime\":\"${now}\"}\n")
# Rewritten only when it changes, so an unchanged build leaves the file alone.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    get_filename_component(folder "${OUTPUT}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(WRITE "${OUTPUT}" "${text}")
endif()
