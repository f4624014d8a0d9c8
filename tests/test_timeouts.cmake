# How long a test may run before ctest stops it as hung, by the kind of test: well over ten times
# the slowest of its kind seen on a loaded 15-core machine, normal and sanitized builds alike.
# The sanitized tree gets three times as long, as it may run on two cores where every test is
# several times slower. A test's own bounded waits stay inside these, so a hang fails by its own
# message first where it has one.
if(ZC_SANITIZE OR ZC_FUZZ)
  set(zc_timeout_scale 3)
else()
  set(zc_timeout_scale 1)
endif()

#   kind                seconds  what it is                                                  slowest seen
set(zc_timeout_case       5) # a GoogleTest case, a scenario file, a runner fixture           0.2 s
set(zc_timeout_check     30) # a tool over files: localedef, validators, the suite's checks   1.8 s
set(zc_timeout_offscreen 30) # a QtTest file of the widgets on the offscreen platform          2.8 s
set(zc_timeout_window    60) # the program started on a display of its own                    5.4 s
set(zc_timeout_atspi    120) # the window driven over AT-SPI (its own bound: 90 s + 10 s)     4 s
set(zc_timeout_package  180) # the Debian package made with CPack and checked with lintian    9.6 s
foreach(kind case check offscreen window atspi package)
  math(EXPR zc_timeout_${kind} "${zc_timeout_${kind}} * ${zc_timeout_scale}")
endforeach()

# zc_timeout_seconds(KIND VAR): VAR = the seconds a test of KIND may run.
function(zc_timeout_seconds kind var)
  if(NOT DEFINED zc_timeout_${kind})
    message(FATAL_ERROR "no timeout for the kind of test '${kind}'")
  endif()
  set(${var} ${zc_timeout_${kind}} PARENT_SCOPE)
endfunction()

# zc_test_timeout(KIND TEST...): these tests take KIND's timeout.
function(zc_test_timeout kind)
  zc_timeout_seconds(${kind} seconds)
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${seconds})
endfunction()

# zc_default_timeout(KIND): once the calling directory is read, every test it registered, before
# the call or after it, that has no timeout of its own takes KIND's. Tests that GoogleTest
# discovers are not known then: their TIMEOUT goes in gtest_discover_tests' PROPERTIES.
function(zc_default_timeout kind)
  zc_timeout_seconds(${kind} seconds)
  # A deferred call reads its arguments when it runs: the seconds go in as a literal now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL zc_apply_default_timeout ${seconds})")
endfunction()

function(zc_apply_default_timeout seconds)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${seconds})
    endif()
  endforeach()
endfunction()
