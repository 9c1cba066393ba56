# The kinds of target. Each takes every .cpp file under FOLDERS (default: the current folder),
# or just the files named by SOURCES, and links what LINK names.

macro(_vyr_parse_target)
  cmake_parse_arguments(ARG "SANDBOX" "CORPUS" "FOLDERS;SOURCES;LINK" ${ARGN})
  if(NOT ARG_FOLDERS AND NOT ARG_SOURCES)
    set(ARG_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND ARG_SOURCES ${found})
  endforeach()
endmacro()

# Code that several targets share. It is linked into them and never installed.
function(vyr_static_library name)
  _vyr_parse_target(${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC common ${ARG_LINK})
endfunction()

# A library in lib/. It exports only what its headers mark as public.
function(vyr_shared_library name)
  _vyr_parse_target(${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE common ${ARG_LINK})
  target_link_options(${name} PRIVATE
                      LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map)
  if(NOT VYR_FUZZ)  # clang leaves the sanitizers' run time to the program.
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()
  install(TARGETS ${name} LIBRARY DESTINATION lib)
endfunction()

# A program in bin/.
function(vyr_program name)
  _vyr_parse_target(${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE common ${ARG_LINK})
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# A program for tests, benchmarks or examples. It goes to `directory` and is not installed.
function(vyr_private_program name directory)
  _vyr_parse_target(${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE common ${ARG_LINK})
  set_target_properties(${name} PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${directory})
endfunction()

# A GoogleTest program. With SANDBOX, each of its tests runs as root on a throwaway machine.
function(vyr_test name)
  _vyr_parse_target(${ARGN})
  vyr_private_program(${name} tests SOURCES ${ARG_SOURCES}
                      LINK test_support GTest::gmock_main ${ARG_LINK})
  target_compile_options(${name} PRIVATE -O0)
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)  # A test may interpose C symbols.
  if(ARG_SANDBOX)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
                          "${PROJECT_SOURCE_DIR}/tests/support/in-sandbox;${PROJECT_BINARY_DIR}")
  endif()
  gtest_discover_tests(${name} TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300)
endfunction()

# A libFuzzer target. Outside the fuzz preset it is a test that replays the inputs in CORPUS.
function(vyr_fuzzer name)
  _vyr_parse_target(${ARGN})
  vyr_private_program(${name} tests SOURCES ${ARG_SOURCES} LINK test_support ${ARG_LINK})
  if(VYR_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_link_libraries(${name} PRIVATE fuzz_replay)
    add_test(NAME ${name}.replay COMMAND ${name} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_CORPUS})
  endif()
endfunction()

# Adds each named folder that is a component, or with no names every such subfolder.
function(vyr_add_components)
  if(ARGN)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
  else()
    set(patterns */CMakeLists.txt)
  endif()
  foreach(pattern IN LISTS patterns)
    file(GLOB lists CONFIGURE_DEPENDS ${pattern})
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

# The product's libraries, installed under VYR_PRODUCT_DIR. The build tree links to the product,
# so that a scratch machine made from the build finds its programs and files there.
function(vyr_import_product_libraries)
  foreach(name IN LISTS ARGN)
    find_library(VYR_LIBRARY_${name} ${name} PATHS ${VYR_PRODUCT_DIR}/lib NO_DEFAULT_PATH REQUIRED)
    add_library(${name} SHARED IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${VYR_LIBRARY_${name}})
  endforeach()
  set(CMAKE_INSTALL_RPATH ${CMAKE_INSTALL_RPATH} ${VYR_PRODUCT_DIR}/lib PARENT_SCOPE)
  file(CREATE_LINK ${VYR_PRODUCT_DIR} ${PROJECT_BINARY_DIR}/product SYMBOLIC)
endfunction()
