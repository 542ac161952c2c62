# Every subsystem folder is one static library made of the sources it holds,
# so that new files need no edit here. A folder without sources yet gives an
# interface library that carries its links, so the layers above can already
# name it. PRECOMPILE names the precompiled header sets (RostrixPrecompiled);
# by default those of a library on wxWidgets and Boost.
function(rostrix_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;PRECOMPILE" ${ARGN})
  if(NOT ARG_PRECOMPILE)
    set(ARG_PRECOMPILE std boost wx)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    rostrix_precompile_headers(${name} ${ARG_PRECOMPILE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()
