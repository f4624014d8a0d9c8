# The Debian package of the desktop program: `cpack -G DEB` in a build tree makes
# zintra-calculator_<version>_<arch>.deb. Its documentation files, user guide and man page are
# installed here; the program, desktop entry, metainfo and icons by src/platform/qt.
set(data ${PROJECT_SOURCE_DIR}/data)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zintra-calculator)

# The man page carries the version and the date of its release in the metainfo.
file(READ ${data}/${ZC_APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${PROJECT_VERSION}\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "The metainfo names no release ${PROJECT_VERSION}")
endif()
set(ZC_RELEASE_DATE ${CMAKE_MATCH_1})
configure_file(${data}/zintra-calculator.1.in ${CMAKE_CURRENT_BINARY_DIR}/package/zintra-calculator.1 @ONLY)

# Debian keeps man pages and changelogs compressed at the highest level, with no time stamp.
set(compressed)
foreach(source ${CMAKE_CURRENT_BINARY_DIR}/package/zintra-calculator.1 ${data}/debian/changelog)
  get_filename_component(name ${source} NAME)
  set(target ${CMAKE_CURRENT_BINARY_DIR}/package/${name}.gz)
  add_custom_command(OUTPUT ${target} COMMAND gzip -9nc ${source} > ${target} DEPENDS ${source} VERBATIM)
  list(APPEND compressed ${target})
endforeach()
add_custom_target(zc_package_docs ALL DEPENDS ${compressed})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/zintra-calculator.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/package/changelog.gz ${data}/debian/copyright DESTINATION ${doc_dir})
# The user guide that F1 shows, with its pictures, for reading without the program.
install(FILES ${ZC_GUIDE_FILES} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zintra-calculator)
set(CPACK_PACKAGE_VENDOR Zintra)
set(CPACK_PACKAGE_CONTACT "Zintra <zintra@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# Lines of at most 80 characters, as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A small desktop calculator for people who build 3-D models from plain x, y, z"
  "points and measure in LDU, millimetres and inches. It solves a right triangle"
  "from two known values, finds where a line meets the plane of a triangle and"
  "where two lines cross in a coordinate plane, and converts lengths between"
  "inches, LDU and millimetres as you type.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without it Qt finds no platform plugin in a Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
