# End-to-end runs of level 4, the cloakroom, each from the level menu's tile 4 after a save with
# levels 1 to 3 finished, on a documents folder of its own.
foreach(road main fight noise cage)
  tiptoe_e2e(level4_${road} SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/level4_${road}.txt SEED 3 TIMEOUT 300)
endforeach()
