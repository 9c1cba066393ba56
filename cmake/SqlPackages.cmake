# Gives an embedded-SQL program its package: the bind file in bnd/ and the identifier in the header
# NAME_package.h, both made from the program's SOURCE (a bind file without its token).
function(vyr_sql_package target source)
  cmake_path(GET source STEM name)
  set(bind_file ${PROJECT_BINARY_DIR}/bnd/${name}.bnd)
  set(header ${CMAKE_CURRENT_BINARY_DIR}/generated/${name}_package.h)
  add_custom_command(
    OUTPUT ${bind_file} ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
    COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/sql_package.py
            ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${bind_file} ${header}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/sql_package.py ${source}
    COMMENT "Making the package of ${name}")
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
  install(FILES ${bind_file} DESTINATION bnd)
endfunction()
