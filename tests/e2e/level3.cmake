# End-to-end runs of level 3 (the bird-cage room) through the script driver. Each starts from a
# save with levels 1 and 2 finished, written by tiptoe_savefile into a documents folder of its
# own, and plays from tile 3 of the level menu.
if(TARGET tiptoe_driver AND TARGET tiptoe_savefile)
  set(LEVEL3_E2E_DIR ${CMAKE_BINARY_DIR}/e2e/level3)
  set(LEVEL3_E2E_ENV "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  foreach(road main caught roads)
    set(docs ${LEVEL3_E2E_DIR}/docs_${road})
    add_test(NAME e2e_level3_${road}_save
      COMMAND ${CMAKE_COMMAND} -E env ${LEVEL3_E2E_ENV}
        sh -c "rm -rf '${docs}' && '$<TARGET_FILE:tiptoe_savefile>' '${docs}' 1 2")
    set_tests_properties(e2e_level3_${road}_save PROPERTIES FIXTURES_SETUP e2e_level3_${road}_saved)
    add_test(NAME e2e_level3_${road}
      COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/level3_${road}.txt --docs ${docs}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
    set_tests_properties(e2e_level3_${road} PROPERTIES ENVIRONMENT "${LEVEL3_E2E_ENV}" TIMEOUT 300
      FIXTURES_REQUIRED e2e_level3_${road}_saved)
  endforeach()
endif()
