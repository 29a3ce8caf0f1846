# The Debian package: `cpack -G DEB` in a Release build (scripts/build-deb.sh does it all)
# gives tagforge_{version}_amd64.deb. Its library dependencies are read from the binaries by
# dpkg-shlibdeps; the fonts come from Debian's font packages instead of being shipped.

set(CPACK_PACKAGE_NAME "tagforge")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Tagforge developers")
set(CPACK_PACKAGE_CONTACT "${TAGFORGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "label designer for small thermal label printers")
set(CPACK_PACKAGE_DESCRIPTION [=[
Tagforge Designer lays out labels from text and emoji for Niimbot thermal
label printers (B1, B18, B21, D11, D101 and D110) and prints them over
Bluetooth or a USB serial cable. The canvas shows the exact dots that will
print, at 8 dots per millimetre. Designs are saved and opened as JSON files,
and a label can be exported as a 1-bit PNG image.

The tagforge-cli command renders designs to PNG and prints them from scripts.]=])
set(CPACK_PACKAGE_FILE_NAME "tagforge_${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAGFORGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Font lookup finds these in /usr/share/fonts/truetype; Qt's own translations give the
# standard buttons (Cancel, Save, Discard) in the window's language. libcurl is opened at run
# time (dlopen), where dpkg-shlibdeps cannot see it, so it is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-color-emoji, qt6-translations-l10n, libcurl4")
# bluetoothctl lists the paired printers in the printer search.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bluez")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")

include(CPack)
