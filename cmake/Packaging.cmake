# cpack -G DEB: a Debian package whose dependencies bring, on a fresh Debian, everything the
# program needs: the libraries it links (found by dpkg-shlibdeps), Qt's platform plugins, Qt's
# Czech texts and the fonts that its windows are laid out in.
set(CPACK_PACKAGE_NAME stadovar)
set(CPACK_PACKAGE_VENDOR Hora)
set(CPACK_PACKAGE_CONTACT "Hora <${STADOVAR_AUTHOR_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ledger of a small-scale animal breeder (in Czech)")
set(CPACK_PACKAGE_DESCRIPTION "Purchases and sales of each kind of animal filed by year, \
material expenses, an address book with a printed contact list, and profit statistics.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
# dpkg-shlibdeps sees only the linked libraries: the packages of those loaded by name when first
# needed are named as the building system has them.
foreach(soname IN ITEMS "${XLSXWRITER_SONAME}" "${MDB_SONAME}")
    execute_process(COMMAND dpkg-query -S "*/${soname}" OUTPUT_VARIABLE owner
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT owner MATCHES "^([^:,]+)")
        message(WARNING "No installed package holds ${soname}: the Debian package will not depend on it")
        continue()
    endif()
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
endforeach()
include(CPack)
