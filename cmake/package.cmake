# The engine and the studio library as a package other games use with
# find_package(StealthRoute): every module that calls project_export_library
# joins it, and project_install_package writes the package once all modules
# have been added.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PROJECT_PACKAGE_NAME StealthRoute)
set(PROJECT_PACKAGE_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/${PROJECT_PACKAGE_NAME})

# project_export_library(<target> [BACK_END]
#                        [FIND_PACKAGE <package>...]
#                        [PKG_CONFIG <prefix> <module>...])
#
# Roots the target's includes at the repository in the build tree and at the
# package's include folder once installed, installs it, and adds it to the
# package as StealthRoute::<target>. A back end (a window, a GL renderer) is
# left out of the umbrella target: only programs that want it link it.
# FIND_PACKAGE and PKG_CONFIG repeat how the module found what it links, so
# the package finds the same for its users; PKG_CONFIG's prefix is the one the
# module gave pkg_check_modules, which names the PkgConfig:: target.
function(project_export_library target)
  cmake_parse_arguments(E "BACK_END" "" "FIND_PACKAGE;PKG_CONFIG" ${ARGN})
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  install(TARGETS ${target} EXPORT ${PROJECT_PACKAGE_NAME}Targets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

  set_property(GLOBAL APPEND PROPERTY PROJECT_EXPORTED_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT E_BACK_END)
    set_property(GLOBAL APPEND PROPERTY PROJECT_UMBRELLA_TARGETS ${target})
  endif()
  foreach(package IN LISTS E_FIND_PACKAGE)
    set_property(GLOBAL APPEND PROPERTY PROJECT_PACKAGE_DEPENDENCIES
                 "find_dependency(${package})")
  endforeach()
  if(E_PKG_CONFIG)
    list(POP_FRONT E_PKG_CONFIG prefix)
    list(JOIN E_PKG_CONFIG " " modules)
    set_property(GLOBAL APPEND PROPERTY PROJECT_PACKAGE_DEPENDENCIES
                 "find_dependency(PkgConfig)"
                 "project_package_pkg_config(${prefix} ${modules})")
  endif()
endfunction()

# The headers the package ships: every header beside an exported module's
# sources, and every header of the repository those include, directly or not.
# An internal header under detail/ ships only when a public one needs it to
# compile. A header reached outside the exported modules stops the configure,
# since the installed package could not compile it.
function(project_package_headers out)
  get_property(dirs GLOBAL PROPERTY PROJECT_EXPORTED_DIRS)
  list(REMOVE_DUPLICATES dirs)
  set(pending)
  foreach(dir IN LISTS dirs)
    file(GLOB headers ${dir}/*.h)
    list(APPEND pending ${headers})
  endforeach()
  set(shipped)
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST shipped)
      continue()
    endif()
    list(APPEND shipped ${header})
    file(STRINGS ${header} includes REGEX "^#include \"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
      set(path ${CMAKE_SOURCE_DIR}/${included})
      if(NOT EXISTS ${path})
        continue()
      endif()
      get_filename_component(folder ${path} DIRECTORY)
      string(REGEX REPLACE "/detail$" "" module ${folder})
      if(NOT module IN_LIST dirs)
        file(RELATIVE_PATH from ${CMAKE_SOURCE_DIR} ${header})
        message(FATAL_ERROR "${from} includes ${included}, which no exported module holds")
      endif()
      list(APPEND pending ${path})
    endforeach()
  endwhile()
  set(${out} ${shipped} PARENT_SCOPE)
endfunction()

# Writes the package: the headers, the umbrella target StealthRoute::StealthRoute
# (every module but the back ends), the exported targets, and the versioned
# configuration that finds what the modules link.
function(project_install_package)
  project_package_headers(headers)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${header})
    get_filename_component(folder ${relative} DIRECTORY)
    install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${folder})
  endforeach()

  get_property(modules GLOBAL PROPERTY PROJECT_UMBRELLA_TARGETS)
  add_library(stealth_route INTERFACE)
  set_target_properties(stealth_route PROPERTIES EXPORT_NAME ${PROJECT_PACKAGE_NAME})
  target_link_libraries(stealth_route INTERFACE ${modules})
  install(TARGETS stealth_route EXPORT ${PROJECT_PACKAGE_NAME}Targets)

  install(EXPORT ${PROJECT_PACKAGE_NAME}Targets NAMESPACE ${PROJECT_PACKAGE_NAME}::
          DESTINATION ${PROJECT_PACKAGE_CONFIG_DIR})
  get_property(dependencies GLOBAL PROPERTY PROJECT_PACKAGE_DEPENDENCIES)
  list(REMOVE_DUPLICATES dependencies)
  list(JOIN dependencies "\n" PROJECT_PACKAGE_DEPENDENCIES)
  set(config ${CMAKE_BINARY_DIR}/${PROJECT_PACKAGE_NAME}Config.cmake)
  set(version ${CMAKE_BINARY_DIR}/${PROJECT_PACKAGE_NAME}ConfigVersion.cmake)
  configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/package_config.cmake.in ${config}
                                INSTALL_DESTINATION ${PROJECT_PACKAGE_CONFIG_DIR})
  # Before 1.0 a minor release may change the interface.
  write_basic_package_version_file(${version} COMPATIBILITY SameMinorVersion)
  install(FILES ${config} ${version} DESTINATION ${PROJECT_PACKAGE_CONFIG_DIR})
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_PACKAGE_NAME})
endfunction()
