# Runs a layering check on a fixture of bad code and fails unless the check fails with
# exactly the faults the fixture expects, in any order: each kind of fault is caught, and
# nothing of the fixture's sound code is taken for one.
# -DWORKDIR=<fixture folder> -DEXPECTED=<file of expected lines> -DCHECK=<command;args...>
execute_process(COMMAND ${CHECK} WORKING_DIRECTORY "${WORKDIR}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the check answered ${rc}, not 1 (faults found):\n${out}${err}")
endif()
file(STRINGS "${EXPECTED}" expected)
string(REPLACE "\n" ";" found "${out}")
list(FILTER found EXCLUDE REGEX "^$")
list(SORT expected)
list(SORT found)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n" found "${found}")
  string(REPLACE ";" "\n" expected "${expected}")
  message(FATAL_ERROR "the check found:\n${found}\n\nthe fixture expects:\n${expected}")
endif()
