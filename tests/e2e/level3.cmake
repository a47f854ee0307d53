# End-to-end runs of level 3 (the bird-cage room), each from tile 3 of the level menu after a save
# with levels 1 and 2 finished, on a documents folder of its own.
foreach(road main caught roads)
  tiptoe_e2e(level3_${road} SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/level3_${road}.txt SEED 2 TIMEOUT 300)
endforeach()
