# Installing the game: its folder with the files beside it, a launcher on the PATH, the menu entry,
# the icons and the software-centre description.
include(GNUInstallDirs)

# The game reads its font, rules and music from its own folder and opens its sound module from there,
# so all of them share one private folder. It is lib/plendor on every system, not the multiarch
# library folder: the module is the game's own, not a library for others, and one fixed place keeps
# the launcher and the instructions simple. Packagers may move it (Debian: lib/games/plendor).
set(PLENDOR_INSTALL_GAMEDIR lib/plendor CACHE STRING
    "Folder of the game and the files beside it, relative to the prefix")
set(plendor_dist ${PROJECT_SOURCE_DIR}/dist)

install(TARGETS plendor RUNTIME DESTINATION ${PLENDOR_INSTALL_GAMEDIR})
install(TARGETS plendor_audio LIBRARY DESTINATION ${PLENDOR_INSTALL_GAMEDIR})
# Exactly the files the build laid beside the game (not a debug switch or log left there).
install(DIRECTORY ${PLENDOR_GAME_DIR}/ DESTINATION ${PLENDOR_INSTALL_GAMEDIR}
    FILES_MATCHING PATTERN plen.ttf PATTERN plen.ttf-LICENSE PATTERN plen.chm PATTERN *.mid
    PATTERN plen.sf2)

install(CODE "
    set(PLENDOR_DIST_DIR [[${plendor_dist}]])
    set(PLENDOR_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
    set(PLENDOR_GAMEDIR [[${PLENDOR_INSTALL_GAMEDIR}]])
    set(PLENDOR_APPSDIR [[${CMAKE_INSTALL_DATADIR}/applications]])
    include([[${plendor_dist}/install-launch.cmake]])
")
install(DIRECTORY ${plendor_dist}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${plendor_dist}/io.github.plendor.Plendor.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
