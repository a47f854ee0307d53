# The intro skipped at every frame of its first second (one launch, sixty passes).
if(TARGET tiptoe_driver)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  add_test(NAME e2e_intro_skip
    COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/intro_skip.txt
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  set_tests_properties(e2e_intro_skip PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 600)
endif()
