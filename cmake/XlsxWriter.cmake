# libxlsxwriter, which the .xlsx export loads when it writes its first workbook: the name it
# is loaded by and the Debian package that brings it both come from the library found here,
# so that neither is written by hand.
#   XLSXWRITER_SONAME              the library's SONAME (libxlsxwriter.so.4), which the export
#                                  loads (quillane_xlsx's QUILLANE_XLSXWRITER_SONAME)
#   XLSXWRITER_PACKAGE_DEPENDENCY  "<package> (>= <version>)": the package that holds that file
#                                  and its upstream version, built against, for the Depends
#                                  (empty where dpkg does not know the file)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)

find_library(XLSXWRITER_LIBRARY_FILE NAMES xlsxwriter
    HINTS ${XLSXWRITER_LIBRARY_DIRS} NO_CACHE REQUIRED)
if(CMAKE_OBJDUMP)
    set(xlsxwriter_objdump ${CMAKE_OBJDUMP})
else()
    find_program(xlsxwriter_objdump NAMES objdump REQUIRED)
endif()
execute_process(COMMAND ${xlsxwriter_objdump} -p ${XLSXWRITER_LIBRARY_FILE}
    OUTPUT_VARIABLE xlsxwriter_headers RESULT_VARIABLE xlsxwriter_status)
if(NOT xlsxwriter_status EQUAL 0
        OR NOT xlsxwriter_headers MATCHES "SONAME[ \t]+([^ \t\r\n]+)")
    message(FATAL_ERROR "cannot read the SONAME of ${XLSXWRITER_LIBRARY_FILE}")
endif()
set(XLSXWRITER_SONAME ${CMAKE_MATCH_1})

# The file the loader finds by that name, and the package that installed it.
get_filename_component(xlsxwriter_folder ${XLSXWRITER_LIBRARY_FILE} DIRECTORY)
set(xlsxwriter_loaded ${xlsxwriter_folder}/${XLSXWRITER_SONAME})
set(XLSXWRITER_PACKAGE_DEPENDENCY "")
find_program(xlsxwriter_dpkg NAMES dpkg)
if(xlsxwriter_dpkg AND EXISTS ${xlsxwriter_loaded})
    execute_process(COMMAND ${xlsxwriter_dpkg} -S ${xlsxwriter_loaded}
        OUTPUT_VARIABLE xlsxwriter_owner RESULT_VARIABLE xlsxwriter_status ERROR_QUIET)
    # "libxlsxwriter4:amd64: /usr/lib/x86_64-linux-gnu/libxlsxwriter.so.4"
    if(xlsxwriter_status EQUAL 0 AND xlsxwriter_owner MATCHES "^([a-z0-9][a-z0-9.+-]*)[:,]")
        set(xlsxwriter_package ${CMAKE_MATCH_1})
        # Its upstream version ("1.1.4" of "1.1.4-2+b1"): the one this build was made against.
        # (The library's pkg-config file gives its SONAME's number there, not its version.)
        execute_process(COMMAND dpkg-query -W -f=\${Version} ${xlsxwriter_package}
            OUTPUT_VARIABLE xlsxwriter_version RESULT_VARIABLE xlsxwriter_status ERROR_QUIET)
        if(xlsxwriter_status EQUAL 0 AND xlsxwriter_version MATCHES "^([0-9]+:)?([0-9][^-]*)")
            set(XLSXWRITER_PACKAGE_DEPENDENCY "${xlsxwriter_package} (>= ${CMAKE_MATCH_2})")
        endif()
    endif()
endif()
if(XLSXWRITER_PACKAGE_DEPENDENCY STREQUAL "")
    message(WARNING "no package holds ${xlsxwriter_loaded}: the Debian package will not depend "
                    "on libxlsxwriter, and its .xlsx export will fail where it is missing")
endif()
message(STATUS "libxlsxwriter: loads ${XLSXWRITER_SONAME}, from ${XLSXWRITER_PACKAGE_DEPENDENCY}")
