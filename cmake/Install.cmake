# What `cmake --install` lays out beside the programs and libraries: the front ends' headers and
# the manual pages. The stand-in installs into a component of its own, so that the tool set can
# be installed alone (`--component toolset`) over a product that is already there.

# A front end includes cfgapi/cfgapi.h, and so every header of ours that it reaches. The compiler
# lists them when the tree is installed, so that a header added to the interface is never missed.
set(install_headers [[
  execute_process(COMMAND "@CMAKE_CXX_COMPILER@" -std=c++20 -MM -I. cfgapi/cfgapi.h
                  WORKING_DIRECTORY "@PROJECT_SOURCE_DIR@"
                  OUTPUT_VARIABLE rule COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "^[^:]*:|\\\\\n" " " rule "${rule}")
  separate_arguments(headers UNIX_COMMAND "${rule}")
  foreach(header IN LISTS headers)
    cmake_path(GET header PARENT_PATH folder)
    file(INSTALL "@PROJECT_SOURCE_DIR@/${header}"
         DESTINATION "${CMAKE_INSTALL_PREFIX}/include/${folder}")
  endforeach()
]])
string(CONFIGURE "${install_headers}" install_headers @ONLY)
install(CODE "${install_headers}")

# Every page of docs/man goes to the section that its suffix names.
file(GLOB manual_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/*.[1-8])
foreach(page IN LISTS manual_pages)
  cmake_path(GET page EXTENSION LAST_ONLY suffix)
  string(SUBSTRING ${suffix} 1 1 section)
  install(FILES ${page} DESTINATION share/man/man${section})
endforeach()
