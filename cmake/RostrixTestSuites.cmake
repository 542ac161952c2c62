# rostrix_add_suite_tests(target [EMULATOR program] [LABELS label...]):
# one CTest entry per GoogleTest suite of the target, named
# "<target>:<suite>" and running all its tests in one process (--gtest_filter=Suite.*). A
# process start under the sanitizers, with a wx application and an X server
# of its own, costs far more than most tests, so the tests of a suite share
# one. A failed entry's output names each failed test.
#
# The suites are listed when CTest runs, as gtest_discover_tests does, from
# the built program (listing needs no display); the list is kept beside it
# until the program is built again.
set(rostrix_suite_script ${CMAKE_CURRENT_LIST_DIR}/RostrixTestSuitesList.cmake)

function(rostrix_add_suite_tests target)
  cmake_parse_arguments(ARG "" "EMULATOR" "LABELS" ${ARGN})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(tests_file [==[${tests_file}]==])
if(NOT EXISTS \"\${tests_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${tests_file}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -D \"program=\${program}\" -D \"tests_file=\${tests_file}\"
                          -D [==[emulator=${ARG_EMULATOR}]==] -D [==[labels=${ARG_LABELS}]==]
                          -D [==[working_directory=${CMAKE_CURRENT_BINARY_DIR}]==] -P [==[${rostrix_suite_script}]==]
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE \"\${tests_file}\")
    add_test([==[${target}_NOT_LISTED]==] \"\${program}\" --gtest_list_tests)
  endif()
endif()
if(EXISTS \"\${tests_file}\")
  include(\"\${tests_file}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
