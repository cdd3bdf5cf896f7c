# `cpack -G DEB` in the build folder makes quillane_<version>_amd64.deb of everything
# `cmake --install` installs, under /usr. docs/packaging.md says how a release is made.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillane)
set(CPACK_PACKAGE_VENDOR "The Quillane developers")
set(CPACK_PACKAGE_CONTACT "The Quillane developers <quillane@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # quillane_3.5.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The summary is the project's description; CPack indents these lines below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillane keeps the marks of a class in one gradebook file: its terms,
weighted categories and assignments, the roster with parent contacts and
notes, every mark and day-by-day attendance.

It computes category, term and year averages, shown as numbers or letters,
prints class and student summaries, draws graphs, exports a term to CSV or an
xlsx workbook, and e-mails reports to parents. quillane-cli does the same
from scripts, and renovane installs signed updates.")
# Libraries from the programs themselves; the display plugins, fonts and desktop tools by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libxlsxwriter is loaded when a workbook is written, so the linker does not see it: its
# package is the one that holds the library the export loads (cmake/XlsxWriter.cmake).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, xdg-utils")
if(XLSXWRITER_PACKAGE_DEPENDENCY)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${XLSXWRITER_PACKAGE_DEPENDENCY}")
endif()
# Qt's own texts (its standard buttons and dialogs) in the teacher's language: qtbase_<lang>.qm.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Folders owned by other packages keep their usual modes.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
