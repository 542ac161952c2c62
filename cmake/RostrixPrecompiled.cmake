# Precompiled headers: the standard, Boost, wxWidgets and GoogleTest headers
# that most sources include are parsed once per target instead of once per
# source, which is most of the compile time of a source.
option(ROSTRIX_PCH "Precompile the common system headers of each target" ON)

set(rostrix_pch_std <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string>
                    <vector>)
set(rostrix_pch_boost <boost/date_time/gregorian/gregorian_types.hpp>
                      <boost/date_time/posix_time/posix_time_types.hpp>)
set(rostrix_pch_wx <wx/wx.h>)
set(rostrix_pch_gtest <gtest/gtest.h>)

# rostrix_precompile_headers(target SET...): SET is std, boost, wx or gtest;
# a target gets only the sets whose headers its links provide.
function(rostrix_precompile_headers target)
  if(NOT ROSTRIX_PCH)
    return()
  endif()
  set(headers)
  foreach(set IN LISTS ARGN)
    list(APPEND headers ${rostrix_pch_${set}})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
