# A short random-input soak through the script driver (make soak runs long ones across seeds).
if(TARGET tiptoe_driver)
  set(SOAK_E2E_DIR ${CMAKE_BINARY_DIR}/e2e/soak)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  add_test(NAME e2e_soak_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${SOAK_E2E_DIR})
  set_tests_properties(e2e_soak_clean PROPERTIES FIXTURES_SETUP e2e_soak_fresh)
  add_test(NAME e2e_soak_short
    COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/soak_short.txt --docs ${SOAK_E2E_DIR}/docs
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  set_tests_properties(e2e_soak_short PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    TIMEOUT 300 FIXTURES_REQUIRED e2e_soak_fresh)
endif()
