# The game's data folder, beside the programs: links to the assets that ship as they are, and the
# atlases that are made from the drawings.

set(LOCHOS_DATA_DIR ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${LOCHOS_DATA_DIR})
set(LOCHOS_ASSET_FOLDERS audio blocks services TextAssets tuning)
foreach(folder ${LOCHOS_ASSET_FOLDERS})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${LOCHOS_DATA_DIR}/${folder} SYMBOLIC)
endforeach()

# A face is fonts/FAMILY-STYLE.ttf, copied from the system's fonts.
file(MAKE_DIRECTORY ${LOCHOS_DATA_DIR}/fonts)
function(lochos_font face file)
    find_file(LOCHOS_FONT_${face} ${file} REQUIRED
        PATHS /usr/share/fonts/truetype PATH_SUFFIXES paratype vollkorn)
    file(COPY_FILE ${LOCHOS_FONT_${face}} ${LOCHOS_DATA_DIR}/fonts/${face}.ttf ONLY_IF_DIFFERENT)
endfunction()
lochos_font(text-regular PTF55F.ttf)
lochos_font(text-bold PTF75F.ttf)
lochos_font(text-italic PTF56F.ttf)
lochos_font(text-bold-italic PTF76F.ttf)
lochos_font(heading-regular Vollkorn-Medium.ttf)
lochos_font(heading-bold Vollkorn-Bold.ttf)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/assets/art/* ${PROJECT_SOURCE_DIR}/tools/art/*.py)
# Written only when the list changes, so that a removed picture also leads to new atlases.
list(JOIN art_sources "\n" art_list)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/art-sources.txt CONTENT "${art_list}")
add_custom_command(
    OUTPUT ${LOCHOS_DATA_DIR}/art/atlas.json
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/art/build.py ${LOCHOS_DATA_DIR}/art
    COMMAND ${CMAKE_COMMAND} -E touch ${LOCHOS_DATA_DIR}/art/atlas.json
    DEPENDS ${art_sources} ${PROJECT_BINARY_DIR}/art-sources.txt
    COMMENT "Rasterising and packing the art")

add_custom_target(lochos-data DEPENDS ${LOCHOS_DATA_DIR}/art/atlas.json)
