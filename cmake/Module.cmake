# jb_precompile(NAME HEADERS...): the headers nearly every file of a target parses (the type registry pulls in
# the JSON library, the heaviest of them) compiled once per target; a clean build on two cores takes half as long.
function(jb_precompile name)
  if(JB_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE <string> <vector> <memory> <functional> <unordered_map>
      ${CMAKE_SOURCE_DIR}/engine/core/TypeRegistry.h ${ARGN})
  endif()
endfunction()

# jb_module(NAME DEPS...): a library of every .cpp below the calling folder, or an interface library while
# the folder holds only headers. Modules link their dependencies publicly so their headers can be used.
function(jb_module name)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_link_libraries(${name} PUBLIC jb_options ${ARGN})
    jb_precompile(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE jb_options ${ARGN})
  endif()
endfunction()

# jb_test_suite(NAME DIR LIBS...): one GoogleTest program of every .cpp in DIR (recursively), run by ctest.
function(jb_test_suite name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  jb_precompile(${name} <gtest/gtest.h> <gmock/gmock.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "JB_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()

# jb_private_deps(NAME DEPS...): libraries only a module's .cpp files see (Bullet, GL, FreeType stay inside).
function(jb_private_deps name)
  get_target_property(_type ${name} TYPE)
  if(_type STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${name} PRIVATE ${ARGN})
  else()
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
