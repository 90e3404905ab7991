find_package(GTest REQUIRED)
include(GoogleTest)

# project_add_test(<target> [SERIAL] SOURCES <files...> LIBS <targets...>)
#
# Builds one GoogleTest program and registers each of its cases with CTest.
# The label is the test folder's place under tests/ with dots for slashes
# (tests/engine/scene -> engine.scene, tests/levels -> levels), so
# `ctest -L engine.scene` runs one area. SERIAL runs each case alone, for
# cases that keep real time.
function(project_add_test target)
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  file(RELATIVE_PATH area ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "." label "${area}")
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES LABELS "${label}" ENVIRONMENT "PROJECT_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
               RUN_SERIAL ${T_SERIAL})
endfunction()
