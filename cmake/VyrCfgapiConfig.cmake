# The configuration library for a front end's build. find_package(VyrCfgapi) gives the target
# Vyr::cfgapi: the library, its headers (a front end includes cfgapi/cfgapi.h) and C++20.
#
# libcfgapi needs two libraries of the product, libvyr and libprotoif, which lie in the product's
# install path under lib/. VYR_PRODUCT_LIBRARY_DIR names that folder where the product is not in
# its usual place. The front end links them too, with no --as-needed: when it runs, its own run
# path finds them, and libcfgapi then uses the copies already loaded.
get_filename_component(_vyr_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(VYR_PRODUCT_LIBRARY_DIR "/opt/RIVave/V7.1/lib" CACHE PATH
    "The folder of the product's libraries, libvyr.so and libprotoif.so")

foreach(_vyr_library IN ITEMS vyr protoif)
  if(NOT TARGET Vyr::${_vyr_library})
    find_library(VYR_${_vyr_library}_LIBRARY ${_vyr_library}
                 PATHS "${VYR_PRODUCT_LIBRARY_DIR}" NO_DEFAULT_PATH)
    if(NOT VYR_${_vyr_library}_LIBRARY)
      set(VyrCfgapi_FOUND FALSE)
      set(VyrCfgapi_NOT_FOUND_MESSAGE
          "lib${_vyr_library}.so is not in ${VYR_PRODUCT_LIBRARY_DIR}; set VYR_PRODUCT_LIBRARY_DIR")
      return()
    endif()
    add_library(Vyr::${_vyr_library} SHARED IMPORTED)
    set_target_properties(Vyr::${_vyr_library} PROPERTIES
                          IMPORTED_LOCATION "${VYR_${_vyr_library}_LIBRARY}")
  endif()
endforeach()

if(NOT TARGET Vyr::cfgapi)
  add_library(Vyr::cfgapi SHARED IMPORTED)
  set_target_properties(Vyr::cfgapi PROPERTIES
                        IMPORTED_LOCATION "${_vyr_prefix}/lib/libcfgapi.so"
                        INTERFACE_INCLUDE_DIRECTORIES "${_vyr_prefix}/include"
                        INTERFACE_COMPILE_FEATURES cxx_std_20
                        INTERFACE_LINK_OPTIONS "LINKER:--no-as-needed"
                        INTERFACE_LINK_LIBRARIES "Vyr::vyr;Vyr::protoif")
endif()
unset(_vyr_prefix)
