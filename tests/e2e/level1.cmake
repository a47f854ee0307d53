# End-to-end runs of level 1 through the script driver. The second launch reuses the main
# road's documents folder, so it sees what a restart of the game would.
if(TARGET tiptoe_driver)
  set(LEVEL1_E2E_DIR ${CMAKE_BINARY_DIR}/e2e/level1)
  set(LEVEL1_E2E_ENV "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  add_test(NAME e2e_level1_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${LEVEL1_E2E_DIR}/docs)
  set_tests_properties(e2e_level1_clean PROPERTIES FIXTURES_SETUP e2e_level1_fresh)
  add_test(NAME e2e_level1_main
    COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/level1_main.txt --docs ${LEVEL1_E2E_DIR}/docs
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  set_tests_properties(e2e_level1_main PROPERTIES ENVIRONMENT "${LEVEL1_E2E_ENV}" TIMEOUT 300
    FIXTURES_REQUIRED e2e_level1_fresh FIXTURES_SETUP e2e_level1_saved)
  add_test(NAME e2e_level1_second_launch
    COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/level1_second_launch.txt --docs ${LEVEL1_E2E_DIR}/docs
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  set_tests_properties(e2e_level1_second_launch PROPERTIES ENVIRONMENT "${LEVEL1_E2E_ENV}" TIMEOUT 120
    FIXTURES_REQUIRED e2e_level1_saved)
endif()
# The other roads of level 1, each run in a launch of its own on a fresh documents folder.
if(TARGET tiptoe_driver)
  foreach(road roads summary)
    add_test(NAME e2e_level1_${road}
      COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/level1_${road}.txt
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
    set_tests_properties(e2e_level1_${road} PROPERTIES ENVIRONMENT "${LEVEL1_E2E_ENV}" TIMEOUT 300)
  endforeach()
endif()
