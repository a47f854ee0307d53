# The developer's build: the console, its commands and the developer menus.
tiptoe_e2e(console SCRIPT ${CMAKE_SOURCE_DIR}/tests/e2e/scripts/console.txt DEV TIMEOUT 180)
