# The Debian package: `cpack -G DEB` in the build directory writes
# ventaro_<version>_<architecture>.deb with everything `cmake --install` puts under /usr.
# Its dependencies come from the libraries the program links (dpkg-shlibdeps); the icon,
# desktop and MIME caches are refreshed by the triggers of hicolor-icon-theme,
# desktop-file-utils and shared-mime-info, so the package carries no maintainer scripts.
set(VENTARO_PACKAGE_MAINTAINER "Orvane <ventaro@orvane.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ventaro)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design loudspeaker enclosures")
# The long description as Debian shows it: lines under 80 columns, paragraphs apart.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Ventaro helps amateurs and professionals design loudspeaker enclosures."
    "Pick a driver, described by its Thiele-Small and electrical parameters,"
    "from the driver database, choose how many identical drivers share the box,"
    "and size a sealed, a ported and a fourth-order bandpass box side by side,"
    "each with its response curve from 10 Hz to 1 kHz and its -3 dB point, port"
    "sizing and the classic alignments."
    ""
    "Designs are saved as project files with undo and redo, and exported as"
    "Gnuplot data, OpenSCAD models and cutting plans, and a one-page PDF report.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VENTARO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VENTARO_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins, so no link line names them: the SVG icon engine for the window icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# The toolkit's own catalogues translate the standard buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
