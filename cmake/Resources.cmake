# Assembles the run-time resource folder ${TIPTOE_RESOURCE_DIR}:
#   - everything under assets/ is copied as it is;
#   - every SVG under art/pictures/ is rasterised to the same relative path
#     (name.svg -> name.png, name.jpg.svg -> name.jpg as JPEG quality 90);
#   - characters under art/characters/<folder>/ become an atlas page, its atlas text and a skeleton;
#   - sound recipes under art/sounds/ are rendered to the .wav / .mp3 paths they name;
#   - the two game fonts are copied from Debian's font packages with their licences;
#   - the sizes the game logic depends on are checked and a wrong size fails the build.
# Every step depends on its own sources only, so a rebuild with nothing changed does nothing.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
find_program(PNGTOPNM pngtopnm REQUIRED)
find_program(PNMTOJPEG pnmtojpeg REQUIRED)

set(RES ${TIPTOE_RESOURCE_DIR})
set(ART ${CMAKE_SOURCE_DIR}/art)
set(ART_TOOLS ${CMAKE_SOURCE_DIR}/tools/art)
set(SOUND_TOOLS ${CMAKE_SOURCE_DIR}/tools/sound)
set(RESOURCE_OUTPUTS)

# ---------------------------------------------------------------- plain assets
file(GLOB_RECURSE TIPTOE_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/res.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${RES}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/res.stamp
  DEPENDS ${TIPTOE_ASSET_FILES}
  COMMENT "Assembling the resource folder")
list(APPEND RESOURCE_OUTPUTS ${CMAKE_BINARY_DIR}/res.stamp)

# ---------------------------------------------------------------- pictures
set(RASTER ${ART_TOOLS}/raster.py)
file(GLOB_RECURSE TIPTOE_PICTURE_SOURCES CONFIGURE_DEPENDS ${ART}/pictures/*.svg)
set(PICTURE_OUTPUTS)
foreach(svg ${TIPTOE_PICTURE_SOURCES})
  file(RELATIVE_PATH rel ${ART}/pictures ${svg})
  string(REGEX REPLACE "\\.svg$" "" out ${rel})
  if(NOT out MATCHES "\\.(jpg|png)$")
    set(out ${out}.png)
  endif()
  add_custom_command(
    OUTPUT ${RES}/${out}
    COMMAND ${Python3_EXECUTABLE} ${RASTER} ${svg} ${RES}/${out}
    DEPENDS ${svg} ${RASTER}
    COMMENT "Picture ${out}")
  list(APPEND PICTURE_OUTPUTS ${RES}/${out})
endforeach()
list(APPEND RESOURCE_OUTPUTS ${PICTURE_OUTPUTS})

# ---------------------------------------------------------------- the suitcase lock
# Its pictures are drawn from the lock's number in the C++ header, so what the hat shows and what
# the lock opens on cannot part; the digits each picture shows go to lock-drawn.json beside the
# resource folder, for the tests.
set(LOCK_TOOL ${ART_TOOLS}/make_lock.py)
set(LOCK_HEADER ${CMAKE_SOURCE_DIR}/sources/ui/minigames/CombinationLock/Combination.h)
set(LOCK_PICTURES images/new_scene5/numerek.png images/new_scene5/case/numerki.png
    images/new_scene5/case/case.png images/new_scene5/case/1.png images/new_scene5/case/2.png
    images/new_scene5/case/3.png)
list(TRANSFORM LOCK_PICTURES PREPEND ${RES}/ OUTPUT_VARIABLE LOCK_OUTPUTS)
add_custom_command(
  OUTPUT ${LOCK_OUTPUTS} ${CMAKE_BINARY_DIR}/lock-drawn.json
  COMMAND ${Python3_EXECUTABLE} ${LOCK_TOOL} ${LOCK_HEADER} ${CMAKE_BINARY_DIR}/lock-art ${RES}
          ${CMAKE_BINARY_DIR}/lock-drawn.json
  DEPENDS ${LOCK_HEADER} ${LOCK_TOOL} ${ART_TOOLS}/svgkit.py ${ART_TOOLS}/ttfpath.py ${RASTER} ${ART}/palette.json
  COMMENT "Lock pictures from the lock's number")
list(APPEND PICTURE_OUTPUTS ${LOCK_OUTPUTS})
list(APPEND RESOURCE_OUTPUTS ${LOCK_OUTPUTS} ${CMAKE_BINARY_DIR}/lock-drawn.json)

# ---------------------------------------------------------------- the mouse trap and the painting
# Drawn by their own tools from the places the panels put the parts (the C++ headers), so the
# pictures meet where the code shows them.
set(TRAP_TOOL ${ART_TOOLS}/make_mousetrap.py)
set(TRAP_HEADER ${CMAKE_SOURCE_DIR}/sources/ui/minigames/mouseTrap/Layout.h)
set(TRAP_PICTURES hak podstawka_ser ser sprzezyna_tyl zacisk sprzezyna_przod podstawka)
list(TRANSFORM TRAP_PICTURES REPLACE "^(.+)$" "${RES}/images/mouse_trap/\\1.png" OUTPUT_VARIABLE TRAP_OUTPUTS)
add_custom_command(
  OUTPUT ${TRAP_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${TRAP_TOOL} ${TRAP_HEADER} ${CMAKE_BINARY_DIR}/mousetrap-art ${RES}
  DEPENDS ${TRAP_HEADER} ${TRAP_TOOL} ${ART_TOOLS}/svgkit.py ${RASTER} ${ART}/palette.json
  COMMENT "Mouse-trap pictures")
set(PAINTING_TOOL ${ART_TOOLS}/make_painting.py)
set(PAINTING_HEADER ${CMAKE_SOURCE_DIR}/sources/ui/minigames/paintingTool/Figure.h)
set(PAINTING_PARTS ogon pasek_dolny pasek_srodkowy pasek_gorny tulow brzuch lewa_stopa prawa_stopa glowa maska
    pyszczek pasek_na_glowie lewe_ucho prawe_ucho srodek_prawego_ucha srodek_lewego_ucha oczy ramie_lewe
    przedramie_lewe dlon_lewa ramie_prawe przedramie_prawe dlon_prawa)
list(TRANSFORM PAINTING_PARTS REPLACE "^(.+)$" "${RES}/images/scene10/szop/\\1.png" OUTPUT_VARIABLE PAINTING_OUTPUTS)
list(APPEND PAINTING_OUTPUTS ${RES}/images/UI/painting/yes.png)
add_custom_command(
  OUTPUT ${PAINTING_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${PAINTING_TOOL} ${PAINTING_HEADER} ${CMAKE_BINARY_DIR}/painting-art ${RES}
  DEPENDS ${PAINTING_HEADER} ${PAINTING_TOOL} ${ART_TOOLS}/svgkit.py ${ART_TOOLS}/ttfpath.py ${RASTER}
          ${ART}/palette.json
  COMMENT "Painting pictures")
list(APPEND PICTURE_OUTPUTS ${TRAP_OUTPUTS} ${PAINTING_OUTPUTS})
list(APPEND RESOURCE_OUTPUTS ${TRAP_OUTPUTS} ${PAINTING_OUTPUTS})

# ---------------------------------------------------------------- the lock-picking panel, glass case
# The pins, channels, cylinder and gears are drawn to the places in the panel's Layout.h.
set(PICKLOCK_TOOL ${ART_TOOLS}/make_picklock.py)
set(PICKLOCK_LAYOUT ${CMAKE_SOURCE_DIR}/sources/ui/minigames/PickLock/Layout.h)
set(PICKLOCK_PICTURES images/picklock/MECHANIZM.png images/picklock/ZAMEK.png images/picklock/KOLKO1.png
    images/picklock/KOLKO2.png images/picklock/KOLKO3.png images/picklock/WYTRYCH.png images/picklock/sprezyna.png
    images/new_scene21/zamek/up1.png images/new_scene21/zamek/left.png images/new_scene21/zamek/right.png
    images/scene21/gablota_zamknieta.png images/scene21/gablota_otwarta.png)
foreach(n 1 2 3 4 5)
  list(APPEND PICKLOCK_PICTURES images/picklock/${n}-1.png images/picklock/${n}-2.png)
endforeach()
list(TRANSFORM PICKLOCK_PICTURES PREPEND ${RES}/ OUTPUT_VARIABLE PICKLOCK_OUTPUTS)
add_custom_command(
  OUTPUT ${PICKLOCK_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${PICKLOCK_TOOL} ${PICKLOCK_LAYOUT} ${CMAKE_BINARY_DIR}/picklock-art ${RES}
  DEPENDS ${PICKLOCK_LAYOUT} ${PICKLOCK_TOOL} ${ART_TOOLS}/svgkit.py ${RASTER} ${ART}/palette.json
  COMMENT "Lock-picking and glass case pictures")
list(APPEND PICTURE_OUTPUTS ${PICKLOCK_OUTPUTS})
list(APPEND RESOURCE_OUTPUTS ${PICKLOCK_OUTPUTS})

# ---------------------------------------------------------------- the sliding puzzle, star bag
set(SLIDE_TOOL ${ART_TOOLS}/make_slide.py)
set(SLIDE_PICTURES images/UI/minigames/slide/tlo.png images/UI/minigames/slide/gradnient.png
    images/UI/minigames/slide/bok.png images/UI/minigames/slide/1.jpg images/UI/minigames/slide/2.jpg
    images/UI/minigames/slide/3.jpg images/new_scene21/skrzynka.png)
list(TRANSFORM SLIDE_PICTURES PREPEND ${RES}/ OUTPUT_VARIABLE SLIDE_OUTPUTS)
add_custom_command(
  OUTPUT ${SLIDE_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${SLIDE_TOOL} ${CMAKE_BINARY_DIR}/slide-art ${RES}
  DEPENDS ${SLIDE_TOOL} ${ART_TOOLS}/svgkit.py ${RASTER} ${ART}/palette.json
  COMMENT "Sliding puzzle and star bag pictures")
list(APPEND PICTURE_OUTPUTS ${SLIDE_OUTPUTS})
list(APPEND RESOURCE_OUTPUTS ${SLIDE_OUTPUTS})

# ---------------------------------------------------------------- the old forest and the parallax test scene
# The parallax test scene's four layers and the old level-1 forest's own pictures and polygon
# sheets, drawn by one script.
set(OLDFOREST_TOOL ${ART_TOOLS}/make_oldforest.py)
set(OLDFOREST_FILES "images/tlo-88024.png" "images/drzewa tyl-97990.png"
    "images/drzewa - pierwszy plan-78968.png" "images/krzaki przód-85737.png"
    images/scene1/llllas.png images/scene1/drzewa_przod.png images/scene1/tlo_2.jpg
    images/scene1/paprotka.png images/scene1/trapBottom.png images/scene1/trapTop.png
    images/UI/dialog/scene1/1.png images/UI/dialog/scene1/2.png
    images/scene1/llllas.plist images/scene1/ramka.plist)
list(TRANSFORM OLDFOREST_FILES PREPEND ${RES}/ OUTPUT_VARIABLE OLDFOREST_OUTPUTS)
add_custom_command(
  OUTPUT ${OLDFOREST_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${OLDFOREST_TOOL} ${CMAKE_BINARY_DIR}/oldforest-art ${RES}
  DEPENDS ${OLDFOREST_TOOL} ${ART_TOOLS}/svgkit.py ${ART_TOOLS}/make_scenes.py ${RASTER} ${ART}/palette.json
  COMMENT "Old forest and parallax test scene pictures")
list(APPEND PICTURE_OUTPUTS ${OLDFOREST_OUTPUTS})
list(APPEND RESOURCE_OUTPUTS ${OLDFOREST_OUTPUTS})

# ---------------------------------------------------------------- the planets board and its balls
# Drawn from the board's layout header, so the holes on the board are where the game snaps the
# planets and each planet fits its own hole; the tank, the rod ball, the poker, the net and the
# planet panel on the wall come from the same script.
set(PLANETS_TOOL ${ART_TOOLS}/make_planets.py)
set(PLANETS_HEADER ${CMAKE_SOURCE_DIR}/sources/ui/minigames/Planets/Layout.h)
set(PLANETS_PICTURES images/planety/panel.png images/planety/button_off.png images/planety/button_on.png
    images/planety/slonce.png images/planety/merkury.png images/planety/mars.png images/planety/jowisz.png
    images/new_scene21/plan.png images/new_scene21/kulka_przy_karniszu.png images/scene21/akwarium.png
    images/scene21/zamek_w_akwarium.png images/scene21/bila_w_akwarium.png images/scene21/rybka.png
    images/scene21/pogrzebacz_do_ekwipunku.png images/UI/INV/siatka.png
    images/UI/INV/pogrzebacz.png)
list(TRANSFORM PLANETS_PICTURES PREPEND ${RES}/ OUTPUT_VARIABLE PLANETS_OUTPUTS)
add_custom_command(
  OUTPUT ${PLANETS_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${PLANETS_TOOL} ${PLANETS_HEADER} ${CMAKE_BINARY_DIR}/planets-art ${RES}
  DEPENDS ${PLANETS_HEADER} ${PLANETS_TOOL} ${ART_TOOLS}/svgkit.py ${RASTER} ${ART}/palette.json
  COMMENT "Planets board pictures from its layout")
list(APPEND PICTURE_OUTPUTS ${PLANETS_OUTPUTS})
list(APPEND RESOURCE_OUTPUTS ${PLANETS_OUTPUTS})

# ---------------------------------------------------------------- the memory board
set(MEMORY_TOOL ${ART_TOOLS}/make_memory.py)
set(MEMORY_PICTURES memory zakryty_tlo klocek niebieski_bl zielone_bl czerwone_bl 1 2 3 4 5 6 7 8)
list(TRANSFORM MEMORY_PICTURES PREPEND ${RES}/images/new_scene22/game/ OUTPUT_VARIABLE MEMORY_OUTPUTS)
list(TRANSFORM MEMORY_OUTPUTS APPEND .png)
add_custom_command(
  OUTPUT ${MEMORY_OUTPUTS}
  COMMAND ${Python3_EXECUTABLE} ${MEMORY_TOOL} ${CMAKE_BINARY_DIR}/memory-art ${RES}
  DEPENDS ${MEMORY_TOOL} ${ART_TOOLS}/svgkit.py ${RASTER} ${ART}/palette.json
  COMMENT "Memory board pictures")
list(APPEND PICTURE_OUTPUTS ${MEMORY_OUTPUTS})
list(APPEND RESOURCE_OUTPUTS ${MEMORY_OUTPUTS})

# ---------------------------------------------------------------- characters
# art/characters/<name>/character.json says where the atlas and skeleton go.
set(CHARACTER_TOOL ${ART_TOOLS}/character.py)
file(GLOB TIPTOE_CHARACTERS CONFIGURE_DEPENDS ${ART}/characters/*/character.json)
set(CHARACTER_OUTPUTS)
foreach(desc ${TIPTOE_CHARACTERS})
  get_filename_component(dir ${desc} DIRECTORY)
  get_filename_component(name ${dir} NAME)
  # a view may draw its parts from a shared folder of art/characters (its "partsDir")
  file(GLOB parts CONFIGURE_DEPENDS ${dir}/*.json ${ART}/characters/*/*.svg)
  set(stamp ${CMAKE_BINARY_DIR}/character-${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${CHARACTER_TOOL} ${dir} ${RES} --rsvg ${RSVG_CONVERT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${parts} ${CHARACTER_TOOL} ${RASTER}
    COMMENT "Character ${name}")
  list(APPEND CHARACTER_OUTPUTS ${stamp})
endforeach()
list(APPEND RESOURCE_OUTPUTS ${CHARACTER_OUTPUTS})

# ---------------------------------------------------------------- sounds
# art/sounds/<path under sounds/>.json -> sounds/<path> (the recipe's own name ends .wav.json / .mp3.json).
set(SYNTH ${SOUND_TOOLS}/synth.py)
file(GLOB_RECURSE TIPTOE_SOUND_RECIPES CONFIGURE_DEPENDS ${ART}/sounds/*.json)
set(SOUND_OUTPUTS)
foreach(recipe ${TIPTOE_SOUND_RECIPES})
  file(RELATIVE_PATH rel ${ART}/sounds ${recipe})
  string(REGEX REPLACE "\\.json$" "" out ${rel})
  add_custom_command(
    OUTPUT ${RES}/sounds/${out}
    COMMAND ${Python3_EXECUTABLE} ${SYNTH} ${recipe} ${RES}/sounds/${out} --sox ${SOX}
    DEPENDS ${recipe} ${SYNTH}
    COMMENT "Sound ${out}")
  list(APPEND SOUND_OUTPUTS ${RES}/sounds/${out})
endforeach()
list(APPEND RESOURCE_OUTPUTS ${SOUND_OUTPUTS})

# ---------------------------------------------------------------- fonts
# Game path | packaged font | licence files of its package.
set(TIPTOE_FONTS
  "images/UI/fonts/Titan_One/TitanOne-Regular.ttf|/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf|fonts-comfortaa"
  "images/UI/WDialog/font/constani.ttf|/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf|fonts-quicksand")
set(FONT_TOOL ${ART_TOOLS}/install_font.py)
foreach(entry ${TIPTOE_FONTS})
  string(REPLACE "|" ";" f "${entry}")
  list(GET f 0 dest)
  list(GET f 1 src)
  list(GET f 2 pkg)
  if(NOT EXISTS ${src})
    message(FATAL_ERROR "Font ${src} missing: run scripts/install-deps (package ${pkg})")
  endif()
  add_custom_command(
    OUTPUT ${RES}/${dest}
    COMMAND ${Python3_EXECUTABLE} ${FONT_TOOL} ${src} ${RES}/${dest} /usr/share/doc/${pkg}
    DEPENDS ${src} ${FONT_TOOL}
    COMMENT "Font ${dest}")
  list(APPEND RESOURCE_OUTPUTS ${RES}/${dest})
endforeach()

# ---------------------------------------------------------------- size checks
set(SIZE_CHECK ${ART_TOOLS}/check_sizes.py)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/res-sizes.stamp
  COMMAND ${Python3_EXECUTABLE} ${SIZE_CHECK} ${ART}/sizes.tsv ${ART}/pictures ${RES}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/res-sizes.stamp
  DEPENDS ${PICTURE_OUTPUTS} ${CHARACTER_OUTPUTS} ${SIZE_CHECK} ${ART}/sizes.tsv
  COMMENT "Checking picture sizes")
list(APPEND RESOURCE_OUTPUTS ${CMAKE_BINARY_DIR}/res-sizes.stamp)

add_custom_target(resources ALL DEPENDS ${RESOURCE_OUTPUTS})
