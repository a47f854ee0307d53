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
# A short soak from every start point of the long ones: a fresh start, and every scene the build
# makes entered with a finished game's save.
if(TARGET tiptoe_driver)
  add_test(NAME e2e_soak_every_scene
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/soak 1500 1 all)
  get_filename_component(SOAK_PRESET ${CMAKE_BINARY_DIR} NAME)
  set_tests_properties(e2e_soak_every_scene PROPERTIES
    ENVIRONMENT "PRESET=${SOAK_PRESET};SOAK_JOBS=2;SOAK_WORK=${CMAKE_BINARY_DIR}/e2e/soak_every_scene"
    TIMEOUT 600)
endif()
# Resident memory says nothing under the sanitizers: freed blocks sit in their quarantine.
if(NOT TIPTOE_SANITIZE)
  tiptoe_e2e(memory_frames SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/memory_frames.txt TIMEOUT 120)
endif()
