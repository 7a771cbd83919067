# cmake -DGAME=<zorvane> -DTEMPLATE=<zorvane.6.in> -DVERSION=<v> -DOUTPUT=<zorvane.6> -P ManPage.cmake
# Writes the man page with the game's own --help text as its option list,
# so the two cannot drift apart.
execute_process(COMMAND "${GAME}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GAME} --help failed (${status})")
endif()
string(REGEX REPLACE "^Usage:[^\n]*\n\n?" "" help "${help}")
string(REGEX REPLACE "\n$" "" help "${help}")
# roff: a backslash is written \e, a minus \-, and a line must not start
# with a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
set(ZORVANE_HELP "${help}")
set(ZORVANE_VERSION "${VERSION}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
