# The three fonts and their licence texts come from Debian's font packages and are copied
# into bin/assets/fonts at build time, so the repository carries no font binaries.
set(TAGFORGE_FONT_SOURCES
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
set(TAGFORGE_FONT_LICENSES
  "/usr/share/doc/fonts-dejavu-core/copyright|LICENSE-DejaVu.txt"
  "/usr/share/doc/fonts-noto-color-emoji/copyright|LICENSE-NotoColorEmoji.txt")

foreach(font IN LISTS TAGFORGE_FONT_SOURCES)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: run scripts/install-deps.sh")
  endif()
endforeach()

set(TAGFORGE_ASSET_DIR "${TAGFORGE_BIN_DIR}/assets/fonts")
set(TAGFORGE_FONT_OUTPUTS "")
set(TAGFORGE_FONT_COMMANDS "")
foreach(font IN LISTS TAGFORGE_FONT_SOURCES)
  get_filename_component(name "${font}" NAME)
  list(APPEND TAGFORGE_FONT_OUTPUTS "${TAGFORGE_ASSET_DIR}/${name}")
  list(APPEND TAGFORGE_FONT_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy_if_different "${font}" "${TAGFORGE_ASSET_DIR}/${name}")
endforeach()
foreach(entry IN LISTS TAGFORGE_FONT_LICENSES)
  string(REPLACE "|" ";" pair "${entry}")
  list(GET pair 0 src)
  list(GET pair 1 name)
  list(APPEND TAGFORGE_FONT_OUTPUTS "${TAGFORGE_ASSET_DIR}/${name}")
  list(APPEND TAGFORGE_FONT_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy_if_different "${src}" "${TAGFORGE_ASSET_DIR}/${name}")
endforeach()

add_custom_command(
  OUTPUT ${TAGFORGE_FONT_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${TAGFORGE_ASSET_DIR}"
  ${TAGFORGE_FONT_COMMANDS}
  DEPENDS ${TAGFORGE_FONT_SOURCES}
  COMMENT "Copying fonts into ${TAGFORGE_ASSET_DIR}"
  VERBATIM)
add_custom_target(tagforge_fonts ALL DEPENDS ${TAGFORGE_FONT_OUTPUTS})
