# The parallax test scene and the old level-1 forest, entered by the driver's scene step (no
# menu reaches them). The forest's second launch reuses the first one's documents folder, so it
# sees the story progress saved on the way out.
tiptoe_e2e(parallax_roads SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/parallax_roads.txt TIMEOUT 240)
tiptoe_e2e(oldforest_main SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/oldforest_main.txt TIMEOUT 180)
tiptoe_e2e(oldforest_edge SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/oldforest_edge.txt TIMEOUT 180)
if(TARGET tiptoe_driver)
  set_tests_properties(e2e_oldforest_edge PROPERTIES FIXTURES_SETUP e2e_oldforest_saved)
  add_test(NAME e2e_oldforest_second_launch
    COMMAND tiptoe_driver ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/oldforest_second_launch.txt
            --docs ${CMAKE_BINARY_DIR}/e2e/oldforest_edge/docs
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  set_tests_properties(e2e_oldforest_second_launch PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 120
    FIXTURES_REQUIRED e2e_oldforest_saved)
endif()
