# tiptoe_e2e(<name> SCRIPT <script> [SEED <n>] [TIMEOUT <seconds>] [DEV])
# One driver run, test e2e_<name>, on a documents folder of its own (build/e2e/<name>/docs),
# made afresh before each run. With SEED the folder starts with the save of a player who
# finished levels 1 to n (written by the game's own save code, tiptoe_seed_save), so a run can
# start at tile n + 1 of the level menu. DEV runs the developer's build (the driver's --dev).
# Screenshots land in build/e2e.
function(tiptoe_e2e name)
  cmake_parse_arguments(E "DEV" "SCRIPT;SEED;TIMEOUT" "" ${ARGN})
  if(NOT TARGET tiptoe_driver)
    return()
  endif()
  if(NOT E_TIMEOUT)
    set(E_TIMEOUT 300)
  endif()
  set(docs ${CMAKE_BINARY_DIR}/e2e/${name}/docs)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  set(seed "")
  if(DEFINED E_SEED)
    set(seed " && \"$<TARGET_FILE:tiptoe_seed_save>\" \"${docs}\" ${E_SEED}")
  endif()
  add_test(NAME e2e_${name}_docs
    COMMAND sh -c "rm -rf \"${docs}\" && mkdir -p \"${docs}\"${seed}")
  set_tests_properties(e2e_${name}_docs PROPERTIES FIXTURES_SETUP e2e_${name}_docs
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  set(dev "")
  if(E_DEV)
    set(dev --dev)
  endif()
  add_test(NAME e2e_${name}
    COMMAND tiptoe_driver ${E_SCRIPT} --docs ${docs} ${dev}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
  set_tests_properties(e2e_${name} PROPERTIES FIXTURES_REQUIRED e2e_${name}_docs
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT ${E_TIMEOUT})
endfunction()
