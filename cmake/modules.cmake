# Adds every immediate subfolder of `parent` that holds a CMakeLists.txt.
# Modules join the build by existing; the order does not matter because
# target links are resolved when the build is generated.
function(project_add_modules parent)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/${parent}
       ${CMAKE_SOURCE_DIR}/${parent}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    set(dir ${CMAKE_SOURCE_DIR}/${parent}/${child})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/${parent}/${child})
    endif()
  endforeach()
endfunction()
