#!/usr/bin/env bash
# Sets up a Debian machine for Stadovar, builds it, then starts it (run) or runs every test (test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
          libsqlite3-dev sqlite3 libssl-dev libbenchmark-dev poppler-utils fonts-liberation fonts-dejavu-core
          desktop-file-utils appstream dpkg-dev file libxlsxwriter-dev unzip qt6-charts-dev libqt6opengl6-dev
          mdbtools-dev mdbtools lintian man-db locales)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)
case "${1:-}" in
run)
    install_missing
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build build/release -j "$jobs"
    exec build/release/stadovar
    ;;
test)
    install_missing
    # The benchmarks are built (not run), so that they cannot rot unseen.
    cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DSTADOVAR_SANITIZE=ON \
        -DSTADOVAR_BENCHMARKS=ON -DSTADOVAR_WERROR=ON
    cmake --build build/test -j "$jobs"
    cd build/test
    ctest --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
