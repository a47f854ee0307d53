# The closing screen after level 4, and the ending entered the way the final level enters it.
tiptoe_e2e(closing_screen SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/closing_screen.txt SEED 4 TIMEOUT 180)
tiptoe_e2e(ending SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/ending.txt TIMEOUT 180)
tiptoe_e2e(finale SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/finale.txt TIMEOUT 240)
