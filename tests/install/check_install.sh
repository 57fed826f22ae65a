#!/usr/bin/env bash
# Installs a build into a DESTDIR and packages it as cpack does, then checks what a desktop and
# apt see: the files, the desktop entry, the metainfo and the package's dependencies.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
installed=(
    usr/bin/stadovar
    usr/share/applications/cz.stadovar.Stadovar.desktop
    usr/share/metainfo/cz.stadovar.Stadovar.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/cz.stadovar.Stadovar.svg
    usr/share/man/man1/stadovar.1.gz
    usr/share/man/cs/man1/stadovar.1.gz
    usr/share/doc/stadovar/copyright
    usr/share/doc/stadovar/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
    installed+=("usr/share/icons/hicolor/${size}x${size}/apps/cz.stadovar.Stadovar.png")
done
for file in "${installed[@]}"; do
    [ -f "$work/root/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$work/root/usr/share/applications/cz.stadovar.Stadovar.desktop" ||
    fail "desktop entry"
grep -qx 'Categories=Office;Finance;' "$work/root/usr/share/applications/cz.stadovar.Stadovar.desktop" ||
    fail "desktop entry categories"
# The launcher finds its window by the window's class on X11, which is the executable's name.
grep -qx 'StartupWMClass=stadovar' "$work/root/usr/share/applications/cz.stadovar.Stadovar.desktop" ||
    fail "desktop entry's window class"
# Wayland's app id: the program names its desktop entry.
texts=$(strings "$work/root/usr/bin/stadovar"; strings -el "$work/root/usr/bin/stadovar")
grep -qx 'cz.stadovar.Stadovar' <<<"$texts" ||
    fail "the program does not name its desktop entry"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/cz.stadovar.Stadovar.metainfo.xml" ||
    fail "metainfo"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null) ||
    fail "cpack"
package=$(ls "$work"/package/stadovar_*.deb)
listing=$(dpkg-deb -c "$package")
for file in "${installed[@]}"; do
    grep -q "\./$file\$" <<<"$listing" || fail "not in the package: $file"
done
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6charts6 libsqlite3-0 libxlsxwriter4 libmdb3 qt6-qpa-plugins \
    qt6-translations-l10n fonts-liberation; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# The manual page reads without a warning of man's own.
for page in man1 cs/man1; do
    man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$work/root/usr/share/man/$page/stadovar.1.gz" 2>&1 >/dev/null) ||
        fail "man page $page"
    [ -z "$man_warnings" ] || fail "man page $page: $man_warnings"
done
# Debian's own checker of packages, when it is installed: no error.
if command -v lintian >/dev/null; then
    findings=$(lintian --tag-display-limit 0 "$package" 2>&1 || true)
    ! grep -q '^E:' <<<"$findings" || fail "lintian: $findings"
else
    echo "SKIP: lintian is not installed"
fi
echo "install and package: 1 passed, 0 failed"
