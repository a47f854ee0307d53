# End-to-end runs of level 4, the cloakroom, each from the level menu's tile 4 after a save with
# levels 1 to 3 finished (written by tiptoe_progress into the run's own documents folder).
if(TARGET tiptoe_driver AND TARGET tiptoe_progress)
  set(LEVEL4_E2E_ENV "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  foreach(road main fight noise cage)
    set(docs ${CMAKE_BINARY_DIR}/e2e/level4/${road}/docs)
    add_test(NAME e2e_level4_${road}_save
      COMMAND ${CMAKE_COMMAND} -E env ${LEVEL4_E2E_ENV}
        sh -c "rm -rf '${docs}' && '$<TARGET_FILE:tiptoe_progress>' '${docs}' 3")
    set_tests_properties(e2e_level4_${road}_save PROPERTIES FIXTURES_SETUP e2e_level4_${road}_saved)
    add_test(NAME e2e_level4_${road}
      COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/level4_${road}.txt --docs ${docs}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
    set_tests_properties(e2e_level4_${road} PROPERTIES ENVIRONMENT "${LEVEL4_E2E_ENV}" TIMEOUT 300
      FIXTURES_REQUIRED e2e_level4_${road}_saved)
  endforeach()
endif()
