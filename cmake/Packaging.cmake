# cpack -G DEB: a Debian package whose dependencies bring, on a fresh Debian, everything the
# program needs: the libraries it links (found by dpkg-shlibdeps), Qt's platform plugins, Qt's
# Czech texts and the fonts that its windows are laid out in.
set(CPACK_PACKAGE_NAME stadovar)
set(CPACK_PACKAGE_VENDOR Hora)
set(CPACK_PACKAGE_CONTACT "Hora <${STADOVAR_AUTHOR_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ledger of a small-scale animal breeder (in Czech)")
# Debian's description: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Purchases and sales of each kind of animal filed by year,
material expenses, an address book with a printed contact list, and profit
statistics. The windows speak Czech.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
include(CPack)
