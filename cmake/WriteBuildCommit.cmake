# Writes OUT, the source file that tells the binary its version and the commit
# it was built from ("+changes" when the tree differed from that commit,
# "unknown" outside a git checkout). Runs at every build; OUT is rewritten only
# when its text changes, so nothing else is rebuilt.
#   cmake -DSOURCE_DIR=... -DOUT=... -DVERSION=... -P WriteBuildCommit.cmake
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed ERROR_QUIET)
if(failed OR commit STREQUAL "")
  set(commit "unknown")
else()
  execute_process(COMMAND git -C "${SOURCE_DIR}" diff --quiet HEAD --
                  RESULT_VARIABLE changed ERROR_QUIET)
  if(changed)
    string(APPEND commit "+changes")
  endif()
endif()
string(CONCAT text "// Written at every build by cmake/WriteBuildCommit.cmake.\n#include \"app/BuildInfo.h\"\n\n"
         "const char* app::BuildVersion() {\n    return \"${VERSION}\";\n}\n\n"
         "const char* app::BuildCommit() {\n    return \"${commit}\";\n}\n")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
