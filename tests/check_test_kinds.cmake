# Fails when a test of the tree has none of the kinds the README names, listing each such test:
# every test folder gives its tests their kind, so `ctest -L KIND` leaves none out.
# Usage: cmake -DCTEST=ctest -DBUILD=dir -DKINDS="unit;scenario;..." -P check_test_kinds.cmake
list(JOIN KINDS "|" alternatives)
execute_process(COMMAND ${CTEST} --test-dir ${BUILD} -N -LE "^(${alternatives})$"
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" unlabelled "${listing}")
list(LENGTH unlabelled count)
if(count GREATER 0)
  list(JOIN unlabelled "\n" lines)
  message(FATAL_ERROR "${lines}\n${count} tests have none of the kinds ${KINDS}")
endif()
message(STATUS "every test has one of the kinds ${KINDS}")
