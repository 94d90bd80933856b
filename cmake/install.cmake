# The uninstaller, the install rules and the Debian package.
#
# Two layouts from one build:
#   component "user" (only with `cmake --install BUILD --component user
#     --prefix DIR`, which scripts/install runs): one program folder holding
#     the game, the uninstaller and Troubleshooting.txt; the game runs in that
#     folder, so its high scores are kept there too.
#   component "deb" (a plain `cmake --install`, and `cpack -G DEB`): a
#     system-wide install under /usr with the game in /usr/games.  The package
#     manager removes it, so the uninstaller is not part of it.

if(NOT SANDMERE_SDL)
    return()
endif()

# --- the uninstaller: a program of its own, sharing no source with the game ----
file(GLOB UNINSTALL_SOURCES CONFIGURE_DEPENDS uninstall/*.cpp)
add_executable(sandmere-uninstall ${UNINSTALL_SOURCES})
target_link_libraries(sandmere-uninstall PRIVATE PkgConfig::SDL2)
target_compile_options(sandmere-uninstall PRIVATE ${SANDMERE_WARNINGS})

# Both programs resolve every symbol at start and then make the relocations
# read-only, as Debian builds its packages (lintian: hardening-no-bindnow).
target_link_options(sandmere PRIVATE LINKER:-z,relro,-z,now)
target_link_options(sandmere-uninstall PRIVATE LINKER:-z,relro,-z,now)

set(SANDMERE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(SANDMERE_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

# --- the per-user program folder ---------------------------------------------------
install(TARGETS sandmere RUNTIME DESTINATION . COMPONENT user EXCLUDE_FROM_ALL)
install(PROGRAMS $<TARGET_FILE:sandmere-uninstall> DESTINATION . RENAME uninstall
    COMPONENT user EXCLUDE_FROM_ALL)
install(FILES ${SANDMERE_PACKAGING}/Troubleshooting.txt DESTINATION . COMPONENT user EXCLUDE_FROM_ALL)

# --- the Debian layout ----------------------------------------------------------------
# /usr/games/sandmere is a small wrapper that starts the game in a folder of
# the player's own, since /usr/games is not writable.
install(TARGETS sandmere RUNTIME DESTINATION lib/games/sandmere COMPONENT deb)
# A stripped program keeps the compilers' notes in .comment and .note unless
# they are named (Debian's own stripping removes them too; lintian:
# binary-has-unneeded-section).
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/games/sandmere/sandmere\" COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT deb)
# The wrapper answers --version with the project's version.
configure_file(${SANDMERE_PACKAGING}/sandmere.sh ${CMAKE_BINARY_DIR}/packaging/sandmere @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/sandmere DESTINATION games COMPONENT deb)
install(FILES ${SANDMERE_PACKAGING}/sandmere.desktop DESTINATION share/applications COMPONENT deb)
install(FILES ${SANDMERE_PACKAGING}/example.sandmere.Sandmere.metainfo.xml DESTINATION share/metainfo COMPONENT deb)
foreach(size IN LISTS SANDMERE_ICON_SIZES)
    install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/sandmere.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT deb)
endforeach()
install(FILES ${SANDMERE_PACKAGING}/Troubleshooting.txt ${SANDMERE_PACKAGING}/copyright
    DESTINATION share/doc/sandmere COMPONENT deb)
# Debian keeps the manual page and the changelog compressed (-n: the same
# bytes on every build).
foreach(doc sandmere.6 changelog)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${doc}.gz
        COMMAND gzip -9 -n -c ${SANDMERE_PACKAGING}/${doc} > ${CMAKE_BINARY_DIR}/${doc}.gz
        DEPENDS ${SANDMERE_PACKAGING}/${doc} VERBATIM)
endforeach()
add_custom_target(sandmere-package-docs ALL
    DEPENDS ${CMAKE_BINARY_DIR}/sandmere.6.gz ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/sandmere.6.gz DESTINATION share/man/man6 COMPONENT deb)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION share/doc/sandmere COMPONENT deb)

# --- cpack -G DEB -------------------------------------------------------------------
set(CPACK_PACKAGE_NAME sandmere)
set(CPACK_PACKAGE_VENDOR "Lumenfold")
set(CPACK_PACKAGE_CONTACT "Sandmere developers <sandmere@sandmere.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Egyptian tile-matching puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Clear the board of picture tiles by removing matching pairs that
can be joined by a line with at most two right angles. Walls block the way,
flowers pull tiles towards themselves, the owl finds a pair and a curse
removes any single tile. Fifty levels in eight dynasties, solitaire, relay
and battle games for several players, a level editor, in English, Spanish,
German and French.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL deb)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://sandmere.example/")
# Dependencies come from the shared libraries the game links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
