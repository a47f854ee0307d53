# Assembles the run-time resource folder: everything under assets/ that the game loads.
# The art pipeline adds the pictures, sounds and fonts it generates from their sources.
file(GLOB_RECURSE TIPTOE_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/res.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${TIPTOE_RESOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/res.stamp
  DEPENDS ${TIPTOE_ASSET_FILES}
  COMMENT "Assembling the resource folder")
add_custom_target(resources ALL DEPENDS ${CMAKE_BINARY_DIR}/res.stamp)
