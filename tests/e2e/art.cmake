# Checks of the built resources and of the tools that make them.
add_test(NAME art_sounds_not_silent
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/tools/check_sounds.py
          ${CMAKE_SOURCE_DIR}/assets/assets.tsv ${TIPTOE_RESOURCE_DIR} ${SOX})
add_test(NAME art_picture_sizes
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/check_sizes.py
          ${CMAKE_SOURCE_DIR}/art/sizes.tsv ${CMAKE_SOURCE_DIR}/art/pictures ${TIPTOE_RESOURCE_DIR})
add_test(NAME art_tools
  COMMAND ${Python3_EXECUTABLE} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/tools -p "test_*.py")
