# Installs the build into the prefix, saying nothing unless it fails: run at
# every build, it mostly finds every file up to date.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix} OUTPUT_VARIABLE output
                ERROR_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${output}")
endif()
