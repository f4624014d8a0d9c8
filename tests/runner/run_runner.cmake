# Runs zc-scenario on FILES (separated by "|") in DIR and compares its exit code with EXIT and
# its whole output with the text of EXPECTED.
string(REPLACE "|" ";" files "${FILES}")
execute_process(COMMAND "${RUNNER}" ${files} WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE code OUTPUT_VARIABLE output)
file(READ "${EXPECTED}" expected)
if(NOT code STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT}; output:\n${output}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output:\n${output}\nexpected:\n${expected}")
endif()
