# Run by CTest through rostrix_add_suite_tests (RostrixTestSuites.cmake):
# lists the suites of a GoogleTest program and writes one add_test per suite
# into tests_file, named "<program name>:<suite>" (programs may share a
# suite's name). Arguments: program, tests_file, emulator (may be empty),
# labels (a list, may be empty), working_directory.
execute_process(COMMAND "${program}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${program} --gtest_list_tests failed (${result}):\n${errors}")
endif()

# A suite's line starts in the first column and ends with "."; parameterised
# and typed suites add a comment after it. Test lines are indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(command "[==[${program}]==]")
if(emulator)
  set(command "[==[${emulator}]==] ${command}")
endif()
get_filename_component(program_name "${program}" NAME)
set(content "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${program_name}:${suite}")
    string(APPEND content "add_test([==[${name}]==] ${command} [==[--gtest_filter=${suite}.*]==])\n"
                          "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${working_directory}]==]")
    if(labels)
      string(APPEND content " LABELS [==[${labels}]==]")
    endif()
    string(APPEND content ")\n")
  endif()
endforeach()
file(WRITE "${tests_file}" "${content}")
