# The unfinished forest level, entered by the driver (no menu leads there), played with taps and
# keys through its chain of exchanges as far as it goes: the mole, the umbrella from the right
# tree, the glasses, the fox, the resin, the acorns and the squirrel's line.
tiptoe_e2e(scene23 SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/scene23.txt TIMEOUT 240)
