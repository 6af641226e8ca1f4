# Copies the files shipped with the system into the distribution directory.
file(GLOB_RECURSE QS_DATA_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
list(FILTER QS_DATA_FILES EXCLUDE REGEX "(^|/)(CMakeLists\\.txt|[^/]*\\.cmake|README\\.md)$")
set(_qs_data_outputs)
foreach(_qs_file IN LISTS QS_DATA_FILES)
  add_custom_command(OUTPUT ${QS_DIST_DIR}/${_qs_file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/${_qs_file} ${QS_DIST_DIR}/${_qs_file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_qs_file}
    COMMENT "dist: ${_qs_file}" VERBATIM)
  list(APPEND _qs_data_outputs ${QS_DIST_DIR}/${_qs_file})
endforeach()
add_custom_target(qs_data ALL DEPENDS ${_qs_data_outputs})
