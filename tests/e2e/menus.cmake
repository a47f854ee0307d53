# End-to-end runs of the menus through the script driver. The second run reuses the first run's
# documents folder, so it sees what a restart of the game would.
if(TARGET tiptoe_driver)
  set(MENUS_E2E_DIR ${CMAKE_BINARY_DIR}/e2e/menus)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  set(MENUS_E2E_ENV "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  add_test(NAME e2e_menus_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${MENUS_E2E_DIR})
  set_tests_properties(e2e_menus_clean PROPERTIES FIXTURES_SETUP e2e_menus_fresh)
  add_test(NAME e2e_menus_first_run
    COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/menus_first_run.txt --docs ${MENUS_E2E_DIR}/docs
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  set_tests_properties(e2e_menus_first_run PROPERTIES ENVIRONMENT "${MENUS_E2E_ENV}" TIMEOUT 300
    FIXTURES_REQUIRED e2e_menus_fresh FIXTURES_SETUP e2e_menus_saved)
  add_test(NAME e2e_menus_second_run
    COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/menus_second_run.txt --docs ${MENUS_E2E_DIR}/docs
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  set_tests_properties(e2e_menus_second_run PROPERTIES ENVIRONMENT "${MENUS_E2E_ENV}" TIMEOUT 300
    FIXTURES_REQUIRED e2e_menus_saved)
endif()
