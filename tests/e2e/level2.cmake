# End-to-end runs of level 2 from tile 2 of the level menu. Each run starts on its own copy of
# the documents folder that level 1's main road leaves (level 1 finished, tile 2 open).
if(TARGET tiptoe_driver)
  set(LEVEL2_E2E_DIR ${CMAKE_BINARY_DIR}/e2e/level2)
  set(LEVEL2_E2E_ENV "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  foreach(road main pot door)
    set(docs ${LEVEL2_E2E_DIR}/docs_${road})
    add_test(NAME e2e_level2_${road}_copy_save
      COMMAND ${CMAKE_COMMAND} -DFROM=${CMAKE_BINARY_DIR}/e2e/level1/docs -DTO=${docs}
              -P ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/copy_docs.cmake)
    set_tests_properties(e2e_level2_${road}_copy_save PROPERTIES
      FIXTURES_REQUIRED e2e_level1_saved FIXTURES_SETUP e2e_level2_${road}_docs
      # after the second launch of level 1, which writes to the folder being copied
      DEPENDS e2e_level1_second_launch)
    add_test(NAME e2e_level2_${road}
      COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/level2_${road}.txt --docs ${docs}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
    set_tests_properties(e2e_level2_${road} PROPERTIES ENVIRONMENT "${LEVEL2_E2E_ENV}" TIMEOUT 300
      FIXTURES_REQUIRED e2e_level2_${road}_docs)
  endforeach()
endif()
