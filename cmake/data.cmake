# The game's data folder, beside the programs: links to the assets that ship as they are, and the
# atlases that are made from the drawings.

set(LOCHOS_DATA_DIR ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${LOCHOS_DATA_DIR})
foreach(folder audio blocks services TextAssets tuning)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${LOCHOS_DATA_DIR}/${folder} SYMBOLIC)
endforeach()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/assets/art/* ${PROJECT_SOURCE_DIR}/tools/art/*.py)
add_custom_command(
    OUTPUT ${LOCHOS_DATA_DIR}/art/atlas.json
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/art/build.py ${LOCHOS_DATA_DIR}/art
    COMMAND ${CMAKE_COMMAND} -E touch ${LOCHOS_DATA_DIR}/art/atlas.json
    DEPENDS ${art_sources}
    COMMENT "Rasterising and packing the art")

add_custom_target(lochos-data DEPENDS ${LOCHOS_DATA_DIR}/art/atlas.json)
