# cmake -DROOT=<tree> -P check_detail_includes.cmake
#
# Fails, naming each file and line, when game, library or app code includes an
# engine internal (a header under some module's detail/ folder). Engine code
# and its own tests may include detail headers; everything above the engine
# goes through the modules' public headers, so internals can change
# without touching the game.
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "Pass -DROOT=<source tree>")
endif()

set(leaks "")
foreach(area IN ITEMS game core app)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${area}/*.h ${ROOT}/${area}/*.cpp)
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/detail/[^\">]*)[\">]")
        string(APPEND leaks "${source}:${number}: includes ${CMAKE_MATCH_1}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(leaks)
  message(FATAL_ERROR "Engine internals included from game, library or app code "
                      "(include a public header of the module instead):\n${leaks}")
endif()
message(STATUS "No engine internals included from game, library or app code")
